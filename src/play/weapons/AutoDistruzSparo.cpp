/*
 * Counts a shot's lifetime down and recycles the shot when it runs out.
 */
#include "play/weapons/AutoDistruzSparo.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

void AutoDistruzSparo::start() {
    // Remembers the configured lifetime, which reimpostaTempo() restores for a recycled shot.
    vitaIniziale = vita;
    scalaTempo = scalaTempoLivello(gestoreDelLivello());
}

void AutoDistruzSparo::update() {
    // The scale was read once at start, so a later change in the level does not affect this check.
    if (scalaTempo < 1) return;
    vita -= Time::deltaTime();
    if (vita <= 0) autodistruggi();
}

void AutoDistruzSparo::autodistruggi() {
    if (!effettoFinale.empty())
        GeneratoreElementi::istanziaParticellare(effettoFinale, transform().position(), Random::range(0.4f, 1.f));
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

}  // namespace zv
