// The world rectangle the main camera shows, in world units. A plain value: each computation makes a
// new one for the caller to keep; the camera scrolls, so nobody caches it across frames.
#pragma once
#include <optional>

namespace zv {

class Camera;

struct LimitiSchermo {
    float sinistra = 0;  // x of the left screen edge
    float destra = 0;    // x of the right screen edge
    float alto = 0;      // y of the top screen edge
    float basso = 0;     // y of the bottom screen edge

    // The whole logical screen as `camera` shows it: its bottom-left and top-right pixels in world units.
    static LimitiSchermo daCamera(const Camera& camera);
    // The same for the main camera; nullopt when the scene has none.
    static std::optional<LimitiSchermo> dellaCameraPrincipale();

    bool operator==(const LimitiSchermo&) const = default;
};

}  // namespace zv
