// Cheap off-screen removal of shots: every instance adds its frame time to one clock shared by all
// of them, and the instance that brings it to 0.15 s resets it and tests itself: a player or enemy
// shot (layer 12 or 14) whose position is outside the camera's viewport goes back to the pool. With
// many shots alive they take turns at the test.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class DistruggiSeVarcaConfini_Easy : public Component {
public:
    static constexpr float kIntervallo = 0.15f;
    // Shared by every instance; tests set it back to 0.
    static inline float tempoCondiviso = 0;

    void update() override;
};

}  // namespace zv
