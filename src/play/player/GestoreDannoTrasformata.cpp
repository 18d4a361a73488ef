#include "play/player/GestoreDannoTrasformata.hpp"

#include "platform/core/GameObject.hpp"
#include "play/player/GestoreDanno.hpp"

namespace zv {

void GestoreDannoTrasformata::onTriggerEnter2D(Collider2D& altro) {
    GameObject* n = nave.get();
    if (auto* g = n ? n->getComponent<GestoreDanno>() : nullptr) g->inoltraTrigger(altro);
}

}  // namespace zv
