#include "play/player/GestisciSparoSubito.hpp"

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/Collider2D.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv {

namespace {
// How close a bounced particle still sits to the point where it met the shield.
constexpr float kRaggioRimbalzo = 0.05f;
}  // namespace

void GestisciSparoSubito::onEnable() {
    bloccati = 0;
}

void GestisciSparoSubito::start() {
    inventario_ = Inventario::diScena();
}

void GestisciSparoSubito::onTriggerEnter2D(Collider2D& altro) {
    GameObject& go = altro.gameObject();
    if (go.layer() != kStratoSparoNemico || !annulla()) return;
    if (auto* sparo = go.getComponent<GestoreDannoSparo>()) sparo->danno = 0;
}

void GestisciSparoSubito::onParticleCollision(GameObject& altro) {
    if (altro.layer() == kStratoSparoNemico && annulla()) fermaParticelle(altro);
}

bool GestisciSparoSubito::annulla() {
    if (Random::range(1, probabilita + 1) == 1) return false;
    if (bloccati >= soglia) {
        bloccati = 0;
        if (Inventario* inv = inventario_.get()) inv->rimuoviElemento(nomeElemento);
    }
    ++bloccati;
    return true;
}

// One call is one particle: a particle that dies at a hit is already gone, one that bounces still
// sits at the shield's edge and is taken out there.
void GestisciSparoSubito::fermaParticelle(GameObject& emettitore) {
    auto* ps = emettitore.getComponent<ParticleSystem>();
    if (!ps) return;
    auto& particelle = ps->particles();
    for (const ParticleCollisionEvent& e : ps->collisionEvents(gameObject())) {
        const auto vicina = [&](const Particle& p) {
            const Vec3 w = ps->worldPosition(p);
            return (Vec2{w.x, w.y} - e.intersection).length() <= kRaggioRimbalzo;
        };
        if (auto it = std::find_if(particelle.begin(), particelle.end(), vicina); it != particelle.end()) {
            particelle.erase(it);
            return;
        }
    }
}

}  // namespace zv
