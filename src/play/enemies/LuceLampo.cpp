/*
 * Keeps a copy of the light's colour, intensity and range, overwrites the light during a flash and
 * writes the copy back; an object without a light makes the later calls do nothing.
 */
#include "play/enemies/LuceLampo.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Light2D.hpp"

namespace zv {

namespace {
constexpr float kIntensitaFlash = 0.2f;
constexpr float kRaggioFlashMin = 2, kRaggioFlashMax = 6;
}  // namespace

// Must run while the light has its normal look: called between accendi and ripristina, it would
// store the white flash as the state to restore.
void LuceLampo::prendi(GameObject& go) {
    auto* l = go.getComponent<Light2D>();
    luce_ = l;
    if (!l) return;
    coloreLuce = l->color;
    intensitaLuce = l->intensity;
    raggioLuce = l->range;
}

void LuceLampo::accendi() {
    Light2D* l = luce_.get();
    if (!l) return;
    l->color = Color::white();
    l->intensity = kIntensitaFlash;
    l->range = Random::range(kRaggioFlashMin, kRaggioFlashMax);
}

void LuceLampo::ripristina() {
    Light2D* l = luce_.get();
    if (!l) return;
    l->color = coloreLuce;
    l->intensity = intensitaLuce;
    l->range = raggioLuce;
}

}  // namespace zv
