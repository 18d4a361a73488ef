// Small pieces the presentation behaviours share.
#pragma once
#include <memory>
#include <string_view>

#include "platform/render/Material.hpp"

namespace zv {

// The white silhouette material "Materiali/Bianco" (shared resource). Null, with an error naming
// `chi` (the object that asked), when it cannot be loaded: callers then leave the flash out.
std::shared_ptr<Material> caricaMaterialeBianco(std::string_view chi);

// Reseeds the engine's shared generator with the wall-clock millisecond (0 to 999), as the game
// does before its random picks.
void riseminaDaOrologio();

}  // namespace zv
