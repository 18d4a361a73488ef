// The main camera's climb: every frame it moves up at `velocita` (units per second of game time),
// drifts sideways while the ship presses against a side of the play area, and ramps its speed (and
// the two moving map layers' speeds) down to 0 or back to the saved values on request, by 0.03
// every `intervallo` seconds. Map elements stop it before a fight, the player's death stops it
// until the respawn, the bricks minigame restarts it.
//
// At start it reads the layer speeds from the level manager on "GameController"; in a level whose
// manager has `scorrimentoAttivo` off the camera and the first layer stand still until a restart.
// Each frame it writes the layer speeds back to the manager, which moves the layers.
// A missing level manager or ship bounds is logged once; the climb goes on without them.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class Gestore;
class PlayerConfiniViewport;

class CameraMovement : public Component {
public:
    // One ramp per moving map layer: its speed steps toward 0 (arresto) or back to `salvata`.
    struct RampaStrato {
        bool arresto = false;
        bool ripartenza = false;
        float tempoPasso = 0;
    };

    static constexpr float passoVelocita = 0.03f;

    float velocita = 1;  // set on the camera; the current upward scroll speed
    float velocitaSalvata = 0;
    float velocitaStrato = 0;
    float velocitaStrato2 = 0;
    float velocitaStratoSalvata = 0;
    float velocitaStrato2Salvata = 0;
    float velocitaX = 1;      // sideways drift, units per second
    float intervallo = 0.2f;  // seconds between two ramp steps
    bool inArresto = false;
    bool inRipartenza = false;
    float tempoPasso = 0;  // shared by the camera's stop and restart
    RampaStrato strato1, strato2;
    // Stored by every request; nothing reads it.
    bool ultimaRichiesta = false;

    Ref<Gestore> gestore;
    Ref<PlayerConfiniViewport> confini;

    // Starts a gradual stop of the scroll and both layers. Every caller passes `ritardo` 0: no
    // automatic restart. Always false.
    bool Ferma(int ritardo, float intervalloPassi, bool flag);
    // Starts a gradual restart toward the saved speeds. Always false.
    bool Riparti(float intervalloPassi, bool flag);
    // The scroll stands still or is ramping down.
    bool InArresto() const;

    void start() override;
    void update() override;

private:
    void richiesta(float intervalloPassi, bool flag, bool arresto);
    void passoArresto(float dt);
    void passoRipartenza(float dt);
    void passoStrato(float& velocitaLayer, float salvata, RampaStrato& rampa, float dt) const;
    float derivaLaterale(float x, float dt);
    PlayerConfiniViewport* trovaConfini();
    bool confiniSegnalati_ = false;
};

}  // namespace zv
