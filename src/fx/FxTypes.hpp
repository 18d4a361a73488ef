#pragma once

namespace zv {

// Registers the presentation behaviours and markers (idempotent).
void registerFxTypes();

}  // namespace zv
