/*
 * Projects a screen point onto a track's axis as a fraction of the handle centre's travel.
 */
#include "platform/ui/SliderTrack.hpp"

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace zv {

std::optional<float> SliderTrack::position(const RectTransform& track, Vec2 screen, SliderDirection direction,
                                           float handleSize) {
    const auto local = UiSystem::screenToLocal(track, screen);
    if (!local) return std::nullopt;
    const Rect r = track.rect();
    const bool v = vertical(direction);
    const float extent = v ? r.height : r.width;
    const float travel = extent * (1 - handleSize);
    // A track from -50 to 50 with handle 0.2 has travel 80 and start -40, so local x -20 gives
    // 0.25.
    const float start = (v ? r.y : r.x) + extent * handleSize / 2;
    const float t = travel > 0 ? ((v ? local->y : local->x) - start) / travel : 0;
    return reversed(direction) ? 1 - t : t;
}

}  // namespace zv
