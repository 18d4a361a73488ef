// Registers the physics component types and the physics material loader (safe to call twice).
#pragma once

namespace zv {

void registerPhysicsTypes();

}  // namespace zv
