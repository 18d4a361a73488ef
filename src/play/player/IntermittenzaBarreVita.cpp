#include "play/player/IntermittenzaBarreVita.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace zv {

namespace {
constexpr float kSoglia = 0.1f;
constexpr float kRicarica = 0.2f;
}  // namespace

void IntermittenzaBarreVita::start() {
    GameObject* canvas = GameObject::find("CanvasScreen");
    Transform* t = canvas ? canvas->transform().find("BarraEnergia") : nullptr;
    if (!t) Log::error("IntermittenzaBarreVita: no \"CanvasScreen/BarraEnergia\"; nothing blinks");
    barra = t ? &t->gameObject() : nullptr;
}

void IntermittenzaBarreVita::update() {
    GameObject* b = barra.get();
    if (!b) return;
    if (!lampeggia) {
        if (!b->activeSelf()) b->setActive(true);
        return;
    }
    timer -= Time::unscaledDeltaTime();
    if (timer >= kSoglia) return;
    timer = kRicarica;
    b->setActive(!b->activeSelf());
}

}  // namespace zv
