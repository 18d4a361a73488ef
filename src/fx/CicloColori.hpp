// The colour stepping the UI cyclers share: which colour comes next, and how a cycle starts on a
// component's named timers. The components keep their own state and their own way of showing a
// colour; these only read and move what they are handed.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace zv {

class Component;

// The colour at `indice` in `colori`, moving `indice` on by one. An `indice` outside the list (the
// end reached, or set from outside) starts again from 0. Null for an empty list, `indice` then
// untouched. The pointer lives as long as `colori` is not changed.
const Color* coloreDelCiclo(const std::vector<Color>& colori, int& indice);

// Starts a cycle on `chi`'s timers: with two colours or more, the repeating method `passo` every
// `intervallo` seconds of game time, the first one interval from now; with `durata` > 0 (seconds),
// the method `ferma` once after `durata`. Timers already pending are left as they are.
// Returns the colour the caller shows at once when there is nothing to step through: the single
// colour, or `seVuoto` for an empty list; nothing when the timer runs.
std::optional<Color> avviaCicloColori(Component& chi, const std::vector<Color>& colori, float intervallo, float durata,
                                      Color seVuoto, std::string_view passo, std::string_view ferma);

}  // namespace zv
