// Receives pointer events from the UI system. A component implementing it gets the events of the
// raycast hits on its object or on the objects below it: each event goes to the nearest component
// up the hierarchy from the hit that asks for it (pointerEvents()). Events run inside the UI
// system's beginFrame, on real time: they work at time scale 0.
#pragma once
#include "platform/core/Math.hpp"

namespace zv {

class GameObject;

struct PointerEventData {
    Vec2 position;       // screen pixels, (0, 0) bottom-left
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last frame, screen pixels
};

class PointerHandler {
public:
    enum Kind { Enter = 1, Exit = 2, Down = 4, Up = 8, Click = 16, BeginDrag = 32, Drag = 64, EndDrag = 128 };
    virtual ~PointerHandler() = default;
    virtual int pointerEvents() const = 0;
    virtual void onPointerEnter(const PointerEventData&) {}
    virtual void onPointerExit(const PointerEventData&) {}
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace zv
