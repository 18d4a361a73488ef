/*
 * Builds one inactive template at start and later spawns pooled instances of it. The renderer copy
 * goes through the type registry, so it depends on the renderer's type being registered with a
 * create function. update counts down and lasciaScia places an image and starts its fade.
 */
#include "fx/Ghost.hpp"

#include "fx/GhostLive.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

Component* Ghost::copiaComponente(const Component& sorgente, GameObject& destinazione) {
    const TypeInfo* tipo = TypeRegistry::instance().typeOf(sorgente);
    if (!tipo || !tipo->create) return nullptr;
    Component* copia = destinazione.attach(tipo->create());
    TypeRegistry::instance().copyFields(sorgente, *copia);
    return copia;
}

void Ghost::start() {
    tempoRimasto = intervallo;
    creaStampo();
}

void Ghost::creaStampo() {
    const SpriteRenderer* proprio = componenteDaCopiare.get();
    if (!proprio) {
        Log::error("Ghost: \"" + name() + "\" has no sprite renderer to copy; no after-images");
        return;
    }
    GameObject* s = gameObject().scene().createObject("GhostStampoScia");
    auto* sr = dynamic_cast<SpriteRenderer*>(copiaComponente(*proprio, *s));
    if (sr) {
        sr->sprite = spriteScia;
        // One step lower than the original, so at order 5 the images draw at 4, behind the object.
        sr->sortingOrder = proprio->sortingOrder - 1;
        sr->sortingLayerName = proprio->sortingLayerName;
    }
    s->addComponent<GhostLive>()->velocitaDissolvenza = velocitaDissolvenza;
    // Done before pre-warming, so the template itself is never seen; lasciaScia switches each
    // spawned image on.
    s->setActive(false);
    stampo = s;
    CaricamentoLivello::precarica(s, precarica);
}

void Ghost::update() {
    if (fermo) return;
    tempoRimasto -= Time::deltaTime();
    if (tempoRimasto > 0) return;
    // Starts afresh without carrying the overshoot: with interval 0.1, a frame of 0.25 s leaves
    // one image, not two.
    tempoRimasto = intervallo;
    lasciaScia();
}

void Ghost::lasciaScia() {
    GameObject* s = stampo.get();
    if (!s) return;
    GameObject* scia = ObjectPoolSystem::Spawn(s, transform().position(), transform().rotation());
    if (!scia) return;
    scia->setActive(true);
    scia->setName("GhostScia");
    scia->transform().setLocalScale(transform().localScale());
    ultimaScia = scia;
    if (auto* live = scia->getComponent<GhostLive>()) live->avviaDissolvenza();
}

void Ghost::onDestroy() {
    if (GameObject* s = stampo.get()) destroy(s);
}

}  // namespace zv
