// Aiming: turns its object about z toward `bersaglio` (the player ship unless told otherwise) at
// most `velocitaRotazione` degrees per second of game time, so that its up axis (its facing) points
// at the target; optionally held inside [`angoloMin`, `angoloMax`]. Used by turrets, boss guns,
// homing missiles and collectibles flying to the ship.
//
// A target that has been destroyed leaves the object where it points: the turn is skipped until a
// new target is given. A homing missile whose target was parked at the world origin by the removal
// helper is removed itself, its missile given back to the launcher's stock. `segnaBersagli` on a non-enemy marks an enemy target for the missiles.
// The turn speed is multiplied once, at start, by the level's `Gestore.scalaTempo`.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class GuardaPlayer : public Component {
public:
    Ref<GameObject> bersaglio;
    float velocitaRotazione = 90;    // degrees per second
    bool fermo = false;              // no turning at all
    bool mantieniRotazione = false;  // Reset keeps the rotation
    bool segnaBersagli = false;
    float angoloMin = 0;  // degrees, 0..360; 0 = no limit
    float angoloMax = 0;

    // Sets the target; a non-enemy with `segnaBersagli` marks an enemy target (layer 9).
    void impostaBersaglio(GameObject* nuovo);
    // Takes the marker off an enemy target.
    void togliSegno();
    // No target: the level's player ship. Then, unless kept, faces down (z 180, x and y as they were).
    void Reset();

    void start() override;
    void update() override;

private:
    bool missileSenzaBersaglio(const GameObject& b);
    void ruotaVerso(Vec3 punto);
    void limitaAngolo();
};

}  // namespace zv
