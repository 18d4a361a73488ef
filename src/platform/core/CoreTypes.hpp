// Registration of the core's own component types.
#pragma once

namespace zv {
void registerCoreTypes();
}
