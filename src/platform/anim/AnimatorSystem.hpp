// Advances every active and enabled Animator once per frame, right after the components' update
// (so what update set, parameters or play(), shows in the same frame, and lateUpdate sees the pose).
#pragma once
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void afterUpdate() override;
    // Animators register while active and enabled (Animator does this itself).
    void add(Animator* a);
    void remove(Animator* a);

private:
    std::vector<Ref<Animator>> animators_;
};

// Adds the system once.
void installAnim(Engine& engine);

}  // namespace zv
