// Marks a collider that keeps hurting while a contact lasts (read by the player's and the enemies'
// damage handlers); `attiva` switches that on.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class CollisionePermanente : public Component {
public:
    bool attiva = false;
};

}  // namespace zv
