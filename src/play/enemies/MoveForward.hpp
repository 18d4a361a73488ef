// The forward mover of shots, missiles, enemies and map elements: moves its object along its own up
// axis at a speed drawn once at start (between `velocitaMin` and `velocitaMax`, both included) times
// the level's `Gestore.scalaTempo`, after an optional delay, optionally holding still while the
// camera is stopped, and optionally glued to a target's x and/or y.
//
// Speed and target are taken once in the component's life (start): a pooled object spawned again
// keeps them. The target is held as a Ref: once destroyed, the mover goes on straight. An object
// turned about z ignores its target; one on layer 11 (fixed objects) never moves.
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class CameraMovement;
class Gestore;

class MoveForward : public Component {
public:
    bool fermaConCamera = false;  // no movement (nor delay) while the camera's scroll speed is 0
    float velocitaMin = 5;        // units per second
    float velocitaMax = 5;
    float velocita = 0;  // in use, drawn at start
    float ritardo = 0;   // seconds before the first movement; consumed once
    float tempoAtteso = 0;
    bool seguiNave = false;     // the target is the level's player ship
    std::string nomeBersaglio;  // otherwise the scene object of this name
    bool bloccaX = false;       // x taken from the target every frame
    bool bloccaY = false;
    Ref<Gestore> gestore;
    Ref<CameraMovement> camera;
    Ref<GameObject> bersaglio;

    void start() override;
    void update() override;

private:
    Vec3 seguiBersaglio(Vec3 nuova) const;
};

}  // namespace zv
