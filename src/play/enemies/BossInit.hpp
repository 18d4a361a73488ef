// A boss's set-up: at start, points the aiming of each of its turrets (`torrette`, set on the boss
// template) at the player ship "PlayerShip". Turrets without a GuardaPlayer are skipped; without a
// ship they keep the target their own Reset gives them.
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class BossInit : public Component {
public:
    std::vector<Ref<GameObject>> torrette;

    void start() override;
};

}  // namespace zv
