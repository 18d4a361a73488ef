// Keeps a particle trail on its owner: every frame the trail object takes the owner's position and
// rotation. `creaScia` asks the element generator to make the trail when `scia` is empty.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class AggiungiScia : public Component {
public:
    Ref<GameObject> scia;
    bool creaScia = false;

    void update() override;
};

}  // namespace zv
