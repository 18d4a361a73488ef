// What the drawing benchmarks share: the default camera and the sprites of the atlas "sprites".
#pragma once
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"

namespace zvbench {

// Adds the main camera where a scene has it and returns the atlas's sprites; empty (the benchmark
// skipped with the reason) when the atlas is missing.
inline std::vector<std::shared_ptr<zv::Sprite>> cameraAndSprites(zv::Engine& engine, benchmark::State& state) {
    zv::GameObject* cam = engine.scene().createObject("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<zv::Camera>();
    auto sheet = zv::Resources::loadAll<zv::Sprite>("sprites");
    if (sheet.empty()) state.SkipWithError("the atlas \"sprites\" is missing");
    return sheet;
}

}  // namespace zvbench
