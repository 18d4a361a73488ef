// A headless engine with the types the presentation behaviours touch (sprites, materials, UI,
// colliders, audio sources), and small builders for the objects they act on.
#pragma once
#include <gtest/gtest.h>

#include "fx/FxTypes.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/UiTypes.hpp"
#include "state/StateTypes.hpp"
#include "support/Harness.hpp"

namespace zv::test {

class Presentazione : public ::testing::Test {
protected:
    Presentazione()
        : h(repoAssets(), [] {
              registerRenderTypes();
              registerUiTypes();
              registerPhysicsTypes();
              registerAudioTypes();
              registerStateTypes();
              registerFxTypes();
          }) {}

    // An active object with a sprite renderer of colour `colore`.
    SpriteRenderer* conSprite(const char* nome, Color colore = Color(1, 1, 1, 1)) {
        auto* sr = h.create(nome)->addComponent<SpriteRenderer>();
        sr->color = colore;
        return sr;
    }

    Harness h;
};

inline bool coloriVicini(Color a, Color b, float tolleranza = 1e-5f) {
    return std::fabs(a.r - b.r) <= tolleranza && std::fabs(a.g - b.g) <= tolleranza &&
           std::fabs(a.b - b.b) <= tolleranza && std::fabs(a.a - b.a) <= tolleranza;
}

}  // namespace zv::test
