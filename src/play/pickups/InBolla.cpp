/*
 * Takes one bubble from the pool when the collectible starts, puts it at the collectible's
 * position, and sizes and tints it before hanging it under the collectible's transform.
 */
#include "play/pickups/InBolla.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void InBolla::start() {
    if (!attiva) return;
    GameObject* modello = Resources::load<GameObject>(modelloBolla);
    GameObject* bolla = modello ? ObjectPoolSystem::Spawn(modello, transform().position(), Quat{}) : nullptr;
    if (!bolla) {
        Log::error(std::string("InBolla: no bubble template \"") + modelloBolla + "\" for \"" + gameObject().name() +
                   "\"");
        return;
    }
    bolla->transform().setLocalScale({scala, scala, 0});
    if (auto* sr = bolla->getComponent<SpriteRenderer>()) {
        sr->color = colore;
        // `alfa` replaces the opacity held in `colore`: white with a = 1 and the default `alfa`
        // shows at 0.5.
        sr->color.a = alfa;
    }
    bolla->transform().setParent(&transform(), true);
}

}  // namespace zv
