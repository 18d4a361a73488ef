/*
 * Fills the label once, at start; each label that starts overwrites the shared gestore, with null
 * if it finds no manager.
 */
#include "fx/aggiornaNomeBoss.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Gestore.hpp"

namespace zv {

void aggiornaNomeBoss::start() {
    GameObject* gc = GameObject::find("GameController");
    gestore = gc ? gc->getComponent<Gestore>() : nullptr;
    if (auto* t = getComponent<Text>()) t->text = gestore ? gestore->nomeBoss : std::string();
}

}  // namespace zv
