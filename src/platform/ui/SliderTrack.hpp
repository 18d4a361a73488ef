// Track geometry shared by the controls dragged along a SliderDirection (sliders, scrollbars).
#pragma once
#include <optional>

#include "platform/core/Math.hpp"
#include "platform/ui/Slider.hpp"

namespace zv {

class RectTransform;

struct SliderTrack {
    static bool vertical(SliderDirection d) {
        return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
    }
    // Runs against its axis (right to left, top to bottom).
    static bool reversed(SliderDirection d) {
        return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
    }
    // Where the screen point `screen` falls along `track`: 0 at the direction's start, 1 at its end,
    // not clamped (a point beyond the track gives a value outside 0..1). `handleSize` (0..1 of the
    // track) is the part the handle covers; its centre travels the rest, so 0 and 1 lie half a handle
    // in from the ends. A track with no room to travel gives 0 before reversal. Empty when the point
    // cannot be mapped onto the track's plane.
    static std::optional<float> position(const RectTransform& track, Vec2 screen, SliderDirection direction,
                                         float handleSize = 0);
};

}  // namespace zv
