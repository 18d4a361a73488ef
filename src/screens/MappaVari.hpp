// Sits on the level's map beside its animator: `CameraBackgroundNero` is an animation event of the
// map that turns the main camera's background opaque black (nothing without a main camera).
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class MappaVari : public Component {
public:
    void CameraBackgroundNero();
};

}  // namespace zv
