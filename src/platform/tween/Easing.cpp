/*
 * Turns linear progress into eased progress with one formula per curve, and looks a curve up by
 * name in a fixed table. The two share only the enum, so a new curve needs both a case and a table
 * row.
 */
#include "platform/tween/Easing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace zv {

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5; t = 0.75 gives 1 - 2 * 0.0625 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1 - t;
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * pi)) / 2;
    }
    // Reached only by a value that is no enumerator, which then acts as linear.
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 10> names = {{
        {"Linear", Ease::Linear},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
    }};
    // The match is exact, including case.
    for (const auto& [n, e] : names)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace zv
