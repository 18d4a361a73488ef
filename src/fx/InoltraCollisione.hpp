// On a child collider of an enemy: particle hits on this object count as hits on the enemy above
// (its parent's GestoreDannoNemici), found at start.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class InoltraCollisione : public Component {
public:
    bool attivo = true;  // kept for the data; forwarding does not depend on it
    Ref<GameObject> padre;

    void start() override;
    void onParticleCollision(GameObject& altro) override;
};

}  // namespace zv
