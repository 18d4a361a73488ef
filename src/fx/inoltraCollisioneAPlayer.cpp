/*
 * Both trigger callbacks end in inoltra, which does nothing while attivo is off or the ship is
 * gone.
 */
#include "fx/inoltraCollisioneAPlayer.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "play/player/GestoreDanno.hpp"

namespace zv {

void inoltraCollisioneAPlayer::start() {
    nave = GameObject::find("PlayerShip");
}

void inoltraCollisioneAPlayer::inoltra(Collider2D& altro) {
    GameObject* n = nave.get();
    if (!attivo || !n) return;
    // Done at each contact, before the relay, and not when attivo changes.
    if (auto* poligono = n->getComponent<PolygonCollider2D>()) poligono->setEnabled(false);
    if (auto* danno = n->getComponent<GestoreDanno>()) danno->inoltraTrigger(altro);
}

}  // namespace zv
