// Keeps its object level with "Main Camera" every frame: y follows the camera, x too unless `bloccaX`
// is on, z stays the object's own. The camera object is looked up by name once, at start; without
// one the object stays where it is (an error is logged).
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class SincroConCamera : public Component {
public:
    bool bloccaX = false;

    void start() override;
    void update() override;

private:
    Ref<GameObject> camera_;
};

}  // namespace zv
