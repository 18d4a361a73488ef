/*
 * Copies the camera's position onto the object in each update through a reference taken once in
 * start, so a camera created or renamed after that is not picked up.
 */
#include "fx/SincroConCamera.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void SincroConCamera::start() {
    camera_ = gameObject().scene().find("Main Camera");
    if (!camera_)
        Log::error("SincroConCamera on \"" + name() + "\": no \"Main Camera\" in the scene; the object stays put");
}

void SincroConCamera::update() {
    GameObject* cam = camera_.get();
    if (!cam) return;
    const Vec3 c = cam->transform().position();
    const Vec3 p = transform().position();
    transform().setPosition(Vec3{bloccaX ? p.x : c.x, c.y, p.z});
}

}  // namespace zv
