// Confines what its object and every object below it in the UI tree draw to the object's own
// rectangle, and the pointer hits they take to the same rectangle (a child scrolled out of a
// window neither shows nor catches touches). The clip is the rectangle's bounding box on screen,
// so a turned mask clips to the box around it; a mask inside a mask clips to their overlap.
// The UI system reads it while it draws and hit-tests; switching it off stops the clipping.
#pragma once
#include <optional>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Canvas;

class RectMask2D : public Component {
public:
    // The screen rectangle (pixels, (0, 0) bottom-left) this mask leaves visible inside `outer`
    // (none: unclipped so far), for its object drawn through `canvas`. Empty when the two do not
    // overlap or the rectangle cannot be placed on screen (a world canvas without a camera).
    Rect clip(const Canvas& canvas, std::optional<Rect> outer) const;
};

}  // namespace zv
