// Registers the render components and the sprite and material loaders (safe to call again).
#pragma once

namespace zv {
void registerRenderTypes();
}
