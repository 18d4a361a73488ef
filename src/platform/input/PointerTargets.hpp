// What lies under the pointer, for onMouseDown/Drag/Up. The physics system provides it; the input
// system finds it among the engine's systems, so the two modules need not link each other.
#pragma once
#include "platform/core/Math.hpp"

namespace zv {

class GameObject;

class PointerTargets {
public:
    virtual ~PointerTargets() = default;
    // The object whose collider contains the world point (the one nearest the camera), or null.
    virtual GameObject* objectAt(Vec2 worldPoint) = 0;
};

}  // namespace zv
