// On a child collider of the ship: while `attivo`, every trigger contact, and every step of one
// that lasts, reaches the ship's damage handler as a new contact; the ship's own polygon collider
// is switched off meanwhile. "PlayerShip" is found at start.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class inoltraCollisioneAPlayer : public Component {
public:
    bool attivo = true;
    Ref<GameObject> nave;

    void start() override;
    void onTriggerEnter2D(Collider2D& altro) override { inoltra(altro); }
    void onTriggerStay2D(Collider2D& altro) override { inoltra(altro); }

private:
    void inoltra(Collider2D& altro);
};

}  // namespace zv
