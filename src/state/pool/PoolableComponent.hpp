// A component that hears its pooled object's spawn and return; both do nothing unless overridden.
#pragma once
#include "platform/core/Component.hpp"
#include "state/pool/IPoolable.hpp"

namespace zv {

class PoolableComponent : public Component, public IPoolable {
public:
    void OnSpawn() override;
    void OnDespawn() override;
};

}  // namespace zv
