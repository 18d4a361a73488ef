// The colour bands and the low blink shared by the energy and shield bars: a fill of 0.647 or more
// shows the high colour, 0.384 to 0.646 the middle one; at 0.383 or less the bar blinks between the
// low colour and black every 0.13 s of game time.
#pragma once

#include "platform/core/Math.hpp"

namespace zv {

class Image;

namespace bandeBarra {

constexpr float kSogliaAlta = 0.647f;
constexpr float kSogliaMediaMin = 0.384f;
constexpr float kSogliaMediaMax = 0.646f;
constexpr float kSogliaBassa = 0.383f;
constexpr float kPeriodoLampeggio = 0.13f;

bool inBandaMedia(float riempimento);
// The high or middle colour by the fill; any other fill keeps the colour the blink gives it.
void colora(Image& barra, Color alto, Color medio);
// One frame of the blink: the clock runs; once it reaches the period at a low fill it wraps and the
// colour flips between `basso` and black.
void lampeggia(Image& barra, float& timer, Color basso);

}  // namespace bandeBarra
}  // namespace zv
