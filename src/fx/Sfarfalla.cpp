/*
 * Start keeps the renderer's material before update first replaces it; update then picks the
 * material from the time counted in the cycle.
 */
#include "fx/Sfarfalla.hpp"

#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

namespace {
// A cycle ends once more than this has been counted.
constexpr float kCiclo = 0.2f;
}  // namespace

void Sfarfalla::start() {
    if (auto* sr = getComponent<SpriteRenderer>()) {
        materialeIniziale = sr->material;
        materialeBianco = caricaMaterialeBianco(gameObject().name());
    } else {
        Log::error("Sfarfalla on \"" + gameObject().name() + "\" has no sprite renderer to flicker");
    }
}

void Sfarfalla::update() {
    auto* sr = getComponent<SpriteRenderer>();
    if (!sr) return;
    const float meta = periodo * 0.5f;
    float& t = tempoTrascorso;
    if (t <= meta) {
        // Without the white material the sprite keeps its own and never flashes.
        if (materialeBianco) sr->material = materialeBianco;
    } else if (t <= periodo) {
        // With the default 0.05 this runs from 0.025 to 0.05; from there to 0.2 no branch applies
        // and the material stays.
        sr->material = materialeIniziale;
    } else if (t > kCiclo) {
        t = 0;
    }
    t += Time::deltaTime();
}

}  // namespace zv
