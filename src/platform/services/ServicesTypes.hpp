// Registers the services' component types (the in-game screens). Idempotent.
#pragma once

namespace zv {

void registerServicesTypes();

}  // namespace zv
