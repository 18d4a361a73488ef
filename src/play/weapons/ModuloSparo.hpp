// The general timed gun: at its interval it spawns a pooled shot at a muzzle point in front of it
// and plays its sound on its own cadence. When its parent carries SparoAttivo (the ship's shot holder)
// it fires only while that flag is on; a gun whose parent has none fires all the time. No gun fires
// from an object on layer 20 (a ship part lying as a pick-up) or while the bricks minigame runs.
//
// Start-up (at start, or at the first enabling, so a ship part switched on for the first time starts
// at once): optionally 1 s late (then without a shot limit), optionally one interval late. With a shot
// limit it fires `colpiMassimi` shots and then switches itself off until something enables it again;
// over those shots the player gets the combo manager's `energiaRestituita` back through the energy bar.
#pragma once
#include <memory>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Sprite.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class AudioClip;
class AudioSource;
class Gestore;
class GestioneBarraEnergia;
class GestoreComboESpeciali;

class ModuloSparo : public PoolableComponent {
public:
    bool avvioRitardato = false;
    bool agganciaSparo = false;    // each new shot is re-parented (see sottoIlModulo)
    Ref<GameObject> modelloSparo;  // the shot template; without it nothing fires
    std::shared_ptr<AudioClip> suonoSparo;
    float volumeSuono = 0;
    bool attesaIniziale = false;
    bool pronto = false;
    float tempoSparo = 0;  // seconds to the next shot
    float tempoSuono = 0;
    Vec3 offsetSparo{};       // muzzle in the gun's frame: (0, altezzaBocca, 0) from the start-up on
    float velocitaSparo = 0;  // speed given to each shot's MoveForward; 0 keeps the template's
    float altezzaBocca = 0;
    float intervallo = 0.25f;  // also the last interval drawn from the list
    float intervalloSuono = 0.05f;
    Ref<GameObject> ultimoSparo;
    bool alternaSprite = false;
    std::shared_ptr<Sprite> secondoSprite;
    bool sottoIlModulo = false;  // re-parented shots go under the gun, otherwise under "CanvasWorld"
    Ref<GameObject> portatore;   // the gun's parent
    Vec3 offsetRuotato{};
    std::vector<float> intervalliCasuali;
    int colpiMassimi = 0;  // 0: no limit
    int colpiSparati = 0;
    std::shared_ptr<Sprite> primoSprite;
    bool spriteAlternato = false;

    void diventaPronto();
    void avvioDopoRitardo();

    void onEnable() override;
    void start() override;
    void update() override;
    // On a pooled object: its pending start-up timers end with the object's life in the level.
    void OnDespawn() override;

private:
    void avvio();
    bool puoSparare() const;
    float prossimoIntervallo();
    void spara();
    void aggancia(GameObject& sparo);
    void alterna(GameObject& sparo);
    void restituisciEnergia();

    bool avviato_ = false;
    bool inAttesa_ = false;  // the 1 s late start-up is pending
    Ref<Gestore> gestore_;
    Ref<AudioSource> sorgente_;
    Ref<GameObject> canvasWorld_;
    Ref<GestoreComboESpeciali> combo_;
    Ref<GestioneBarraEnergia> barraEnergia_;  // looked up at the first shot that gives energy back
};

}  // namespace zv
