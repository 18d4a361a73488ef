// Surface of a collider: friction and bounciness. Loaded by path from a JSON file under
// assets/Resources ({"friction": 0.4, "bounciness": 0}); shared between the colliders that name it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace zv {

struct PhysicsMaterial2D {
    std::string name;
    float friction = 0.4f;    // Coulomb coefficient, >= 0; two surfaces mix as sqrt(a * b)
    float bounciness = 0.0f;  // 0 (no bounce) .. 1 (elastic); two surfaces take the larger
};

// Registers the loader with Resources (called by registerPhysicsTypes).
void registerPhysicsMaterialLoader();
// Reads a material file; a broken one logs an error and gives the defaults.
std::shared_ptr<PhysicsMaterial2D> loadPhysicsMaterial(const std::filesystem::path& file, const std::string& path);

}  // namespace zv
