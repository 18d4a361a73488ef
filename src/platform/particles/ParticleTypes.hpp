// Registers the particle system and its field types (safe to call again).
#pragma once

namespace zv {
void registerParticleTypes();
}
