/*
 * Recolours a bar from its current fill; colora picks a steady colour, while lampeggia alternates
 * two from a timer the caller keeps between frames.
 */
#include "play/player/BandeBarra.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/ui/Image.hpp"

namespace zv::bandeBarra {

bool inBandaMedia(float riempimento) {
    return riempimento >= kSogliaMediaMin && riempimento <= kSogliaMediaMax;
}

void colora(Image& barra, Color alto, Color medio) {
    const float f = barra.fillAmount();
    if (f >= kSogliaAlta)
        barra.color = alto;
    else if (inBandaMedia(f))
        barra.color = medio;
}

void lampeggia(Image& barra, float& timer, Color basso) {
    timer += Time::deltaTime();
    if (timer < kPeriodoLampeggio || barra.fillAmount() > kSogliaBassa) return;
    // Keeps the part past the last whole period: a timer of 0.30 leaves 0.04 and gives one flip.
    timer = std::fmod(timer, kPeriodoLampeggio);
    barra.color = barra.color == basso ? Color::black() : basso;
}

}  // namespace zv::bandeBarra
