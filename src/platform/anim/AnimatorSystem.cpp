/*
 * Keeps a list of weak references to animators and advances each usable one per frame, by scaled
 * or unscaled time.
 */
#include "platform/anim/AnimatorSystem.hpp"

#include "platform/anim/Animator.hpp"

namespace zv {

void AnimatorSystem::add(Animator* a) {
    for (auto& r : animators_)
        if (r == a) return;
    animators_.push_back(a);
}

void AnimatorSystem::remove(Animator* a) {
    // Also sweeps out references whose animator is gone.
    std::erase_if(animators_, [a](const Ref<Animator>& r) { return !r || r == a; });
}

void AnimatorSystem::afterUpdate() {
    // Events may enable, disable or destroy animators: walk a copy.
    std::vector<Ref<Animator>> list = animators_;
    for (auto& r : list) {
        Animator* a = r.get();
        // Tested per animator, as an earlier one's events may have disabled or destroyed this one.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

void installAnim(Engine& engine) {
    if (!engine.system<AnimatorSystem>()) engine.addSystem(std::make_unique<AnimatorSystem>());
}

}  // namespace zv
