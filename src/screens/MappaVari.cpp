/*
 * Blackens the background of whichever camera is main at the call.
 */
#include "screens/MappaVari.hpp"

#include "platform/render/Camera.hpp"

namespace zv {

void MappaVari::CameraBackgroundNero() {
    if (Camera* c = Camera::main()) c->backgroundColor = Color(0, 0, 0, 1);
}

}  // namespace zv
