// The hangar's carousel of ship cards, on the content object of a horizontal scroll view: its
// children are the cards, card i showing ship i of the `Hangar` catalogue. While the finger is
// down the target follows the scrollbar; once it lets go, the view eases onto the card that holds
// the target by a tenth of the way each frame, and that card becomes the chosen ship at once:
// stored in the record's `modelloAstronave` and saved, with the badge and the choice sound. The
// held card grows to full size and the others shrink to half, a tenth of the way each frame. The
// held card's name, energy, description and guns are typed out whenever the held card changes.
//
// A card holds the scrollbar values strictly within half a step of its snap value i / (n - 1);
// a value exactly between two cards is held by none, and then nothing is chosen or moved.
// The start position is a sixth of the scrollbar per stored model, which matches the snap values
// with the seven cards of the scene.
#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class AudioSource;
class GameObject;
class GestoreSalvataggi;
class Hangar;
class MacchinaDaScrivere;
class Scrollbar;

class HangarSwift : public Component {
public:
    Ref<Scrollbar> barraScorrimento;         // set on the scene: 0 the first card, 1 the last
    std::shared_ptr<AudioClip> suonoScelta;  // set on the scene
    float volumeScelta = 1;
    float obiettivo = 0;           // scrollbar value that decides the held card
    std::vector<float> posizioni;  // snap value of each card, rebuilt every frame
    Ref<GameObject> testoNome, testoEnergia, testoDescrizione, testoSparo;
    Ref<GameObject> frecciaSinistra, frecciaDestra;
    Ref<GameObject> okScelta;  // the badge shown on a new choice, with its EseguiAnimSettaggi
    Ref<Hangar> hangar;
    Ref<AudioSource> sorgenteSuoni;
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;
    void update() override;

    // Plays `clip` once on `sorgenteSuoni` when that source is enabled and the clip is set.
    void suonaClip(const std::shared_ptr<AudioClip>& clip, float volume);
    // Empties the four description texts unless all four are already empty.
    void svuotaTesti();
    // Cards from the third on get their available look (white image, child 0 shown, child 1 hidden).
    void mostraNaviDisponibili();

    // The card whose window holds `valore`, or -1 when it lies on a boundary or outside.
    int cartaCon(float valore) const;

private:
    void trovaOggetti();
    void impostaMargini();
    void aggiornaFrecce(int scelto, int carte);
    void scriviTesti(int carta);
    void scegli(int carta);
    void scala(int carta);
    bool nomeDaScrivere() const;
    std::vector<Ref<GameObject>> testi() const { return {testoNome, testoEnergia, testoDescrizione, testoSparo}; }
};

}  // namespace zv
