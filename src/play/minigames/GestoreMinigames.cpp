/*
 * Opens the slot machine panel when the ship touches the trigger. Start and contact share
 * trovaPannello, which keeps the panel once found and searches again while it has none.
 */
#include "play/minigames/GestoreMinigames.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "play/minigames/AvvioMiniGame.hpp"

namespace zv {

void GestoreMinigames::start() {
    trovaPannello();
}

GameObject* GestoreMinigames::trovaPannello() {
    if (GameObject* p = pannello.get()) return p;
    if (GameObject* canvas = GameObject::find("CanvasScreen"))
        if (Transform* t = canvas->transform().find("SlotMain")) pannello = &t->gameObject();
    // The flag limits the message to one, although each ship contact repeats the search.
    if (!pannello && !segnalato_) {
        segnalato_ = true;
        Log::error("GestoreMinigames: no \"SlotMain\" under \"CanvasScreen\"; the slot machine cannot open");
    }
    return pannello.get();
}

bool GestoreMinigames::eNave(const Collider2D& altro) {
    if (altro.gameObject().name() == "PlayerShip") return true;
    // A collider on a child object has another name, so the body it is attached to is checked too.
    const Rigidbody2D* corpo = altro.attachedRigidbody();
    return corpo && corpo->gameObject().name() == "PlayerShip";
}

void GestoreMinigames::onTriggerEnter2D(Collider2D& altro) {
    if (!eNave(altro)) return;
    GameObject* p = trovaPannello();
    if (!p) return;
    // The panel is switched on before apriSlot runs on it.
    p->setActive(true);
    if (auto* avvio = p->getComponent<AvvioMiniGame>())
        avvio->apriSlot();
    else
        Log::error("GestoreMinigames: \"SlotMain\" has no AvvioMiniGame");
}

}  // namespace zv
