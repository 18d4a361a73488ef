// Easing curves for tweens: each maps the linear progress 0..1 to an eased progress, 0 -> 0 and 1 -> 1.
#pragma once
#include <optional>
#include <string_view>

namespace zv {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// `t` is clamped to [0, 1] first.
float applyEase(Ease ease, float t);

// By the enumerator's name ("Linear", "InOutQuad", ...), for data files; nullopt when unknown.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace zv
