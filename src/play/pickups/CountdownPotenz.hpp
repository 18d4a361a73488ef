// The countdown of a timed power-up, on its inventory icon: a text named part name + "_CountDown"
// under "CanvasScreen", kept 3 units above the icon, showing the whole seconds left in white, then
// orange, then red; when the time is up the ship goes back to its base model keeping its parts, the
// shield bar empties when no other part is on, the part leaves the inventory and, for the paddle
// power-up, the bricks minigame ends (unless the paddle itself asked for the end).
//
// The text lives exactly as long as the countdown's icon: it goes when the countdown ends, when the
// icon is destroyed and when the icon goes back to its pool.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class GameObject;
class Gestore;

class CountdownPotenz : public PoolableComponent {
public:
    static constexpr float durataMinima = 3;  // below it a power-up has no countdown
    static constexpr float altezzaTesto = 3;

    Ref<GameObject> modelloTesto;  // set on the icon template
    Ref<GameObject> testoCountdown;
    std::string nomeElemento;
    float durata = 0;
    float trascorso = 0;
    float ultimoSecondo = 0;
    bool attivo = false;
    Vec3 posizioneIcona{0, 0, 0};
    Ref<GameObject> barraScudo;
    Ref<Gestore> gestore;
    Ref<GameObject> partePaletta;  // the bricks paddle, for the paddle power-up

    void start() override;
    void update() override;
    void onDestroy() override;
    void OnDespawn() override;

    void avviaCountdown(std::string_view nome, float secondi);
    // Ends the power-up; `daPaletta` when the bricks paddle ended its minigame itself.
    void terminaPotenziamento(bool daPaletta);
    // The whole seconds left of `totale` with `rimanente` to go, in their colour tag.
    static std::string testoColorato(float totale, float rimanente);

private:
    void chiudiTesto();
    void scriviTesto(const std::string& testo);
};

}  // namespace zv
