// Registers the localization component types (idempotent).
#pragma once

namespace zv {

void registerLocalizationTypes();

}  // namespace zv
