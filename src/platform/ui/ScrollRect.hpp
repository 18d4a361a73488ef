// A scroll view: `content` (a child of `viewport`, by default this object) is dragged inside the
// viewport along the allowed axes and kept within it (no elastic overshoot, no inertia).
// normalizedPosition is (0, 0) with the content's bottom-left at the viewport's bottom-left and
// (1, 1) at its top-right; onValueChanged(normalizedPosition) runs synchronously on each change.
// Linked scrollbars follow the content, and moving them moves the content.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    UiEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);

    int pointerEvents() const override { return BeginDrag | Drag | EndDrag; }
    void onDrag(const PointerEventData& e) override;
    void start() override;
    void onDestroy() override;

private:
    RectTransform* view() const;
    // Content bounds in the viewport's local units.
    Rect contentBounds() const;
    void moveContent(Vec2 delta);
    void changed();
    int hListener_ = 0, vListener_ = 0;
    bool syncing_ = false;
};

}  // namespace zv
