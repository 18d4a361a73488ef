// Ties a particle effect to its own object: on every enabling `particellare` comes on and its
// particle system restarts from the beginning; on disabling the system stops and `particellare`
// goes off. A target without a particle system is only switched on and off.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class AttivaQuandoEnable : public Component {
public:
    Ref<GameObject> particellare;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace zv
