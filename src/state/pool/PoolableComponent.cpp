/*
 * Gives both pool callbacks empty bodies, so subclasses override only what they need.
 */
#include "state/pool/PoolableComponent.hpp"

namespace zv {

void PoolableComponent::OnSpawn() {}

void PoolableComponent::OnDespawn() {}

}  // namespace zv
