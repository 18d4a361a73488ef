/*
 * Builds materials from JSON files and hooks that loading into Resources. A file that cannot be
 * read or holds no JSON object gives null, while an unknown shader or blend costs only that
 * setting, because the values are written over a material that already has its defaults.
 */
#include "platform/render/Material.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/FieldTraits.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

// Built on the first call and shared by all callers, so a change made through the pointer shows
// wherever the default is used.
const std::shared_ptr<Material>& Material::defaultMaterial() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>();
    return m;
}

std::shared_ptr<Material> Material::load(const std::filesystem::path& file) {
    const std::string where = file.string();
    std::string error;
    auto text = fs::readText(file, &error);
    if (!text) {
        Log::error("Material cannot be read: " + error);
        return nullptr;
    }
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the check below.
    Json j = Json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::error("Material is not a JSON object: " + where);
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->name = file.stem().string();
    if (auto it = j.find("shader"); it != j.end()) {
        if (*it == "sprite")
            m->shader = MaterialShader::Sprite;
        else if (*it == "silhouette")
            m->shader = MaterialShader::Silhouette;
        else
            Log::error(where + ": unknown shader " + it->dump() + "; using \"sprite\"");
    }
    if (auto it = j.find("blend"); it != j.end()) {
        if (*it == "alpha")
            m->blend = BlendMode::Alpha;
        else if (*it == "additive")
            m->blend = BlendMode::Additive;
        else
            Log::error(where + ": unknown blend " + it->dump() + "; using \"alpha\"");
    }
    if (auto it = j.find("color"); it != j.end()) {
        LoadContext ctx;
        ctx.file = where;
        ctx.field = "color";
        FieldTraits<Color>::read(m->color, *it, ctx);
    }
    return m;
}

void registerMaterialLoader() {
    // Lets installRender and registerRenderTypes both call this without registering the loader
    // twice.
    static bool done = false;
    if (done) return;
    done = true;
    Resources::registerLoader<Material>(
        {".json"}, [](const std::filesystem::path& f, const std::string&) { return Material::load(f); });
}

}  // namespace zv
