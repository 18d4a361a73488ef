/*
 * Computes the position afresh from the game clock in each update instead of adding steps, so no
 * rounding error builds up in the position.
 */
#include "fx/RepeatingBackground.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void RepeatingBackground::start() {
    velocita = kVelocita;
    lunghezza = kLunghezza;
    const Vec3 p = transform().position();
    posizioneIniziale = {p.x, p.y};
}

void RepeatingBackground::update() {
    if (lunghezza <= 0) return;
    const double percorso = static_cast<double>(Time::time()) * velocita;
    // Remainder of the distance by the loop length: at 5 s, 80 * 5 = 400 and 400 - 346 * 1 = 54
    // units.
    const double scarto = percorso - lunghezza * std::floor(percorso / lunghezza);
    const float d = std::clamp(static_cast<float>(scarto), 0.f, lunghezza);
    transform().setPosition(Vec3{posizioneIniziale.x + d, posizioneIniziale.y, 0});
}

}  // namespace zv
