#pragma once

namespace zv {

// Registers the presentation behaviours and markers, and adds the reset of the song trigger's
// shared handle to resetProcessState (idempotent).
void registerFxTypes();

}  // namespace zv
