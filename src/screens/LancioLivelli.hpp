// The main menu "Start": the full button set "Canvas"/"Menu", the slim one "Canvas"/"MenuSlim",
// the difficulty button, the language dropdown with its row of flags, the news panel and the
// version and year labels.
//
// A menu choice highlights its caption (colour cycling), may fade the music out, and loads its
// scene `ritardoCarica` seconds later with an immediate load (no fade, no loading scene); a later
// choice before that replaces the earlier one. The difficulty button opens "Settaggi" on the next
// frame without touching a pending choice. A target that is not in the build is refused by the
// engine with a logged error and the menu stays.
//
// Lives on "Canvas", beside the menu's animator, so that the animation's events reach it; the
// save manager comes from "GameController" and everything else is found by name at start. A
// caption is highlighted through the "RuotaColoriTesto" component on its text object, called by
// its registered methods "avviaRotazione" and "fermaRotazione"; a caption without one stays
// as it is. Everything runs on the main thread.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Dropdown;
class GameObject;
class GestoreSalvataggi;

class LancioLivelli : public Component {
public:
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    Ref<GameObject> canvas;
    Ref<Animator> animatoreMenu;  // on "Canvas": layers 1, 2 and 3
    Ref<GameObject> tendinaLingua;
    Ref<GameObject> bandierine;
    Ref<GameObject> testoDifficolta;
    Ref<GameObject> etichettaDifficolta;
    Ref<GameObject> etichettaLingua;
    Ref<GameObject> etichettaTendina;
    Ref<GameObject> news;
    bool mostraNews = false;  // set on the scene: compare the stored version with this build's
    Ref<GameObject> sorgenteMusica;
    bool pronto = false;
    std::string scenaScelta;
    float ritardoCarica = 0.5f;  // seconds of scaled time

    // Indices of the entries that can be highlighted.
    static constexpr int kStart = 0, kInfinito = 1, kSettaggi = 2, kCrediti = 3, kFeedback = 5, kPlayGames = 6,
                         kLingua = 8;

    void start() override;

    // Button handlers (added as click listeners at start).
    void avviaGioco();     // "Livelli", music fades, the scene-to-load string emptied
    void avviaInfinito();  // "Hangar", music fades, the scene-to-load string "inf-Liv"
    void apriSettaggi();
    void apriCrediti();
    void apriFeedback();
    void apriPlayGames();
    void apriDifficolta();  // "Settaggi" next frame
    void esci();            // quits the application
    void menuCompleto();    // the slim menu's list button: the full menu from now on, "Start" again

    // The language dropdown's value change (bound on the scene; reads the dropdown's value).
    void LingueSelezionata();
    void LingueSelezionata(int indice);
    // Animation events of the menu animation.
    void IniziaJump();
    void AttivaAnimator() {}
    // Timed call: loads `scenaScelta`.
    void caricaScenaScelta();

    void aggiornaEtichettaDifficolta();
    void evidenziaPulsante(int indice);
    // The text object whose colour cycles for entry `indice` (null for an unknown index or a
    // missing object).
    GameObject* testoPulsante(int indice) const;
    // No font record names `nome` (also when there are none).
    bool linguaSenzaFont(std::string_view nome) const;
    void creaBandierine();
    // The news panel after an update: shown when the stored version differs from this build's.
    void controllaNews();

private:
    // The steps of start, in order.
    bool trovaMenu();  // false, logged, without "Canvas" or the save manager: the menu stays as it is
    void trovaOggetti();
    void memorizzaVersione();  // this build's version into the record, saved
    void collegaPulsanti();
    void mostraLinguaMemorizzata();
    void avviaAnimazioneMenu();

    void scegli(int evidenzia, std::string scena);
    void sfumaMusica();
    Ref<GameObject> menu_, menuSlim_, anno_;
};

}  // namespace zv
