/*
 * Tests the main camera's aspect once and adds the offset to x and y on a match.
 */
#include "fx/ModifPosSeRatioSchermo.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"

namespace zv {

void ModifPosSeRatioSchermo::start() {
    const Camera* camera = Camera::main();
    if (!camera) {
        Log::error("ModifPosSeRatioSchermo on \"" + name() + "\": no main camera, placement left as it is");
        return;
    }
    const float aspetto = camera->aspect();
    // The upper end is excluded: with `rapporto` 1.5, an aspect of 1.55 moves the object and 1.65
    // does not.
    if (aspetto < rapporto || aspetto >= rapporto + kAmpiezzaFascia) return;
    const Vec3 p = transform().position();
    transform().setPosition(Vec3{p.x + spostamento.x, p.y + spostamento.y, p.z});
}

}  // namespace zv
