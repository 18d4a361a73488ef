// How a renderer's pixels are coloured and blended.
//
// Files "assets/Resources/Materiali/<name>.json": {"shader": "sprite" | "silhouette",
// "color": [r, g, b, a], "blend": "alpha" | "additive"} (every key optional).
//   sprite:     texture x renderer colour x material colour (a tinted variant sets "color").
//   silhouette: the sprite's shape in the material's colour: rgb = material colour, alpha = texture
//               alpha x renderer alpha x material alpha ("Materiali/Bianco" is white: hit flashes).
// Materials are shared, mutable resources: two renderers showing the same material hold the same
// object, so `==` on the pointers is the identity test the game makes; clone() gives an own copy.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.hpp"

namespace zv {

enum class MaterialShader { Sprite, Silhouette };
enum class BlendMode { Alpha, Additive };

class Material {
public:
    std::string name = "Default";
    MaterialShader shader = MaterialShader::Sprite;
    Color color = Color::white();
    BlendMode blend = BlendMode::Alpha;

    // The one shared default (plain sprite, alpha blending); what a renderer without material shows.
    static const std::shared_ptr<Material>& defaultMaterial();
    // A new material with the same settings (the copy the game keeps to restore later).
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    // Null (logged) for an unreadable file; unknown values are logged and left at their defaults.
    static std::shared_ptr<Material> load(const std::filesystem::path& file);
};

// Registers the material loader with Resources (idempotent).
void registerMaterialLoader();

}  // namespace zv
