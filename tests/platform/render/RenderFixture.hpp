// A throwaway assets folder with a small atlas (10 pixels per unit) and the game's materials, an
// engine on it with the render types, and a camera at the origin on a small offscreen picture
// (108 x 192, so 19.2 pixels per world unit).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/Harness.hpp"

namespace zv::test {

// Sprites of the atlas "atlas": "Rosso" and "Verde" (10 x 10, solid red / green), "Freccia"
// (20 x 10: left half red, right half blue), "Buco" (10 x 10, transparent but for a white centre
// of 4 x 4 pixels).
void writeTestAtlas(const std::filesystem::path& resources);

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 108, kHeight = 192;

    explicit RenderFixture(RenderBackend backend = RenderBackend::Offscreen);

    GameObject* spriteObject(const std::string& sprite, Vec3 position = {}, int order = 0);
    // The colour of the last frame under a world point.
    Color at(Vec2 world) const;
    void frame() { h_->frames(1); }

    TempFolder folder_;
    std::unique_ptr<Harness> h_;
    RenderSystem* render_ = nullptr;
    Camera* camera_ = nullptr;
};

// Colours compared channel by channel within 2/255.
::testing::AssertionResult near(Color actual, Color expected);

}  // namespace zv::test
