// An engine with input, the UI system and a renderer (offscreen 540 x 960 by default, so a screen
// overlay canvas is 1080 x 1920 units at half a pixel each), and helpers that build UI objects.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "support/Harness.hpp"

namespace zv {
class InputSystem;
class UiSystem;
}  // namespace zv

namespace zv::test {

class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(RenderBackend backend = RenderBackend::Null);

    GameObject* canvas(int sortingOrder = 0);
    // A child with a RectTransform: anchors, size delta, anchored position and pivot.
    GameObject* rectObject(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta,
                           Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f});
    // A press and, one frame later, a release at a screen point.
    void tap(Vec2 screen);
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release(Vec2 screen);
    void frame() { h_->frames(1); }

    std::unique_ptr<Harness> h_;
    RenderSystem* render_ = nullptr;
    InputSystem* input_ = nullptr;
    UiSystem* ui_ = nullptr;
};

}  // namespace zv::test
