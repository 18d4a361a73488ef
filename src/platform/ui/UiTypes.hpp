// Registers the UI component types with their data fields and the font loader (idempotent).
#pragma once

namespace zv {

void registerUiTypes();

}  // namespace zv
