// On a level's invisible slot-machine trigger: when the player's ship enters it, the panel
// "SlotMain" under "CanvasScreen" is switched on and opened (AvvioMiniGame::apriSlot). Other
// colliders that meet the trigger's layer (shots, enemies) are ignored.
//
// The panel is looked up at start and again at a contact while it is missing (the HUD canvas is
// built by the level manager); a level without one logs it once and the trigger does nothing.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Collider2D;
class GameObject;

class GestoreMinigames : public Component {
public:
    Ref<GameObject> pannello;  // "CanvasScreen/SlotMain"

    void start() override;
    void onTriggerEnter2D(Collider2D& altro) override;

    // Whether `altro` belongs to the player's ship (its own collider or a model's below it).
    static bool eNave(const Collider2D& altro);

private:
    GameObject* trovaPannello();
    bool segnalato_ = false;
};

}  // namespace zv
