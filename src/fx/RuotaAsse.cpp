#include "fx/RuotaAsse.hpp"

#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void RuotaAsse::start() {
    velocita = Random::range(velocitaMin, velocitaMax);
}

void RuotaAsse::update() {
    const float t = tempoNonScalato ? Time::unscaledDeltaTime() : Time::deltaTime();
    float gradi = velocita * t;
    if (inverso) gradi = -gradi;
    // The world axis seen from the object, so that the turn is about the world axis whatever the
    // object's own rotation is.
    const Quat rotazione = transform().rotation();
    const Vec3 locale = rotazione.inverse() * (asse_ * gradi);
    transform().setRotation(rotazione * Quat::euler(locale));
}

}  // namespace zv
