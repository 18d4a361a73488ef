/*
 * Turns image files and atlas descriptions into Sprite objects and plugs them into Resources. A
 * .png becomes one sprite over the whole image; any other file goes to loadAtlas, which loads the
 * image once and shares it between the sprites of its list. The load<Sprite> specialisation
 * registers the loader first, then decides whether a path names a sheet or a sprite inside one. A
 * sheet that cannot be read comes out as an empty list.
 */
#include "platform/render/Sprite.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/JsonReader.hpp"

namespace zv {
namespace {

const std::vector<std::string> kExtensions = {".json", ".png"};

// Keeps a sprite's rectangle inside its image; logs when it had to move it.
void clampRect(Sprite& s, const std::string& file) {
    const float w = static_cast<float>(s.texture->width()), h = static_cast<float>(s.texture->height());
    Rect r = s.rect;
    // The position is clamped first, then the size to what is left. In an image 256 wide, x 200
    // with width 96 is cut to width 56, and x 300 becomes 256 with width 0.
    r.x = std::clamp(r.x, 0.0f, w);
    r.y = std::clamp(r.y, 0.0f, h);
    r.width = std::clamp(r.width, 0.0f, w - r.x);
    r.height = std::clamp(r.height, 0.0f, h - r.y);
    if (!(r == s.rect)) Log::error(file + ": sprite \"" + s.name + "\" lies outside its image; clamped");
    s.rect = r;
}

std::shared_ptr<Sprite> wholeImage(const std::filesystem::path& png) {
    auto tex = Texture::load(png);
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = png.stem().string();
    s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    s->texture = std::move(tex);
    return s;
}

std::vector<std::shared_ptr<Sprite>> loadSheet(const std::filesystem::path& file) {
    if (file.extension() == ".png") {
        auto s = wholeImage(file);
        return s ? std::vector<std::shared_ptr<Sprite>>{s} : std::vector<std::shared_ptr<Sprite>>{};
    }
    return loadAtlas(file);
}

}  // namespace

std::vector<std::shared_ptr<Sprite>> loadAtlas(const std::filesystem::path& jsonFile) {
    const std::string where = jsonFile.string();
    std::string error;
    const auto text = fs::readText(jsonFile, &error);
    if (!text) {
        Log::error("Atlas cannot be read: " + error);
        return {};
    }
    // Text that does not parse becomes a null JSON value, which the next check refuses with the
    // same message as a wrong shape.
    const nlohmann::json j = parseJson(*text, &error).value_or(nlohmann::json());
    if (!j.is_object() || !j.contains("image") || !j["image"].is_string() || !j.contains("sprites") ||
        !j["sprites"].is_array()) {
        Log::error("Atlas is not valid (needs \"image\" and a \"sprites\" list): " + where);
        return {};
    }
    std::filesystem::path image = jsonFile.parent_path() / j["image"].get<std::string>();
    // The image name comes from the data, so it is checked against the atlas folder before the
    // image is loaded.
    if (!fs::isInside(jsonFile.parent_path(), image)) {
        Log::error(where + ": image path leaves the atlas folder");
        return {};
    }
    auto tex = Texture::load(image);
    if (!tex) {
        Log::error(where + ": its image " + image.string() + " cannot be read");
        return {};
    }
    LoadContext ctx;
    ctx.file = where;
    float ppu = Sprite::kDefaultPixelsPerUnit;
    JsonReader(j, ctx).read("pixelsPerUnit", ppu);
    std::vector<std::shared_ptr<Sprite>> out;
    for (const auto& e : j["sprites"]) {
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
            Log::error(where + ": a sprite entry without a name is skipped");
            continue;
        }
        auto s = std::make_shared<Sprite>();
        s->name = e["name"].get<std::string>();
        s->texture = tex;
        ctx.objectPath = s->name;
        JsonReader entry(e, ctx);
        s->rect = {};
        entry.read("x", s->rect.x);
        entry.read("y", s->rect.y);
        entry.read("w", s->rect.width);
        entry.read("h", s->rect.height);
        // Sprite::size divides by this, so zero or a negative value from the data gives way to the
        // default.
        s->pixelsPerUnit = ppu > 0 ? ppu : Sprite::kDefaultPixelsPerUnit;
        // A pivot of another shape is passed over without a message and leaves the centre.
        if (auto p = e.find("pivot");
            p != e.end() && p->is_array() && p->size() == 2 && (*p)[0].is_number() && (*p)[1].is_number())
            s->pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
        clampRect(*s, where);
        out.push_back(std::move(s));
    }
    return out;
}

void registerSpriteLoader() {
    // Lets each load<Sprite> call this without registering the loader twice.
    static bool done = false;
    if (done) return;
    done = true;
    Resources::registerLoader<Sprite>(
        kExtensions,
        [](const std::filesystem::path& f, const std::string& path) -> std::shared_ptr<Sprite> {
            auto all = loadSheet(f);
            if (all.empty()) {
                Log::error("Sprite sheet \"" + path + "\" holds no sprite");
                return nullptr;
            }
            return all.front();
        },
        [](const std::filesystem::path& f, const std::string&) { return loadSheet(f); });
}

template <>
ResourceTraits<Sprite>::Handle Resources::load<Sprite>(std::string_view path) {
    registerSpriteLoader();
    // A file of that name wins; otherwise the last part is a sprite's name inside the atlas before it.
    // Both go through the sheet's cache, so a sheet is read once and its sprites are the same objects
    // whichever way they are asked for.
    const std::size_t slash = path.rfind('/');
    // A path without a slash cannot name a sprite inside an atlas, so it is taken as a sheet.
    // "sprites/Nave1" splits into the atlas "sprites" and the name "Nave1" unless a file of that
    // path exists.
    if (slash == std::string_view::npos || resolve(path, kExtensions, false)) {
        auto all = loadAll<Sprite>(path);
        if (all.empty()) Log::error("Sprite sheet \"" + std::string(path) + "\" holds no sprite");
        return all.empty() ? nullptr : all.front();
    }
    const std::string_view atlas = path.substr(0, slash), name = path.substr(slash + 1);
    // When two entries share a name, the first in the list wins.
    for (auto& s : loadAll<Sprite>(atlas))
        if (s->name == name) return s;
    // Also reached when the atlas itself gave no sprites.
    Log::error("Sprite \"" + std::string(name) + "\" not found in atlas \"" + std::string(atlas) + "\"");
    return nullptr;
}

}  // namespace zv
