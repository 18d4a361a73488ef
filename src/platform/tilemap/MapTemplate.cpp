/*
 * Builds a tree of game objects from a parsed Tiled map and caches finished trees by file.
 * loadMapTemplate finds or loads the map and hands it to buildMapTemplate, which creates the root,
 * then the tile layers, then the object layers, with the store's callbacks suspended throughout.
 * Tile layers share one TileSprites, so equal tiles use the same sprite and texture. A fault in an
 * object's properties does not stop the build at once: the remaining objects are still built so
 * their faults are logged too, and then the whole tree is destroyed.
 */
#include "platform/tilemap/MapTemplate.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Object.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Texture.hpp"
#include "platform/tilemap/MapProperties.hpp"
#include "platform/tilemap/TileMapInfo.hpp"
#include "platform/tilemap/TmxLoader.hpp"

namespace zv {

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

// Tileset pictures of one build, read once each; a picture that cannot be read stays null.
class TileSprites {
public:
    explicit TileSprites(const TmxMap& map) : map_(map) {}

    // Null results are cached as well, so a gid without a usable picture is worked out once and
    // not again for every cell that uses it.
    std::shared_ptr<Sprite> sprite(std::uint32_t gid) {
        if (auto it = sprites_.find(gid); it != sprites_.end()) return it->second;
        auto s = make(gid);
        sprites_[gid] = s;
        return s;
    }

private:
    std::shared_ptr<Texture> texture(const std::filesystem::path& file) {
        if (auto it = textures_.find(file); it != textures_.end()) return it->second;
        auto t = Texture::load(file);
        if (!t)
            Log::error(map_.file.string() + ": tileset image " + file.string() +
                       " cannot be read; its tiles draw nothing");
        // Storing a failed load keeps its error to one line per build, however many tiles use the
        // picture.
        textures_[file] = t;
        return t;
    }

    std::shared_ptr<Sprite> make(std::uint32_t gid) {
        const TmxTileset* ts = map_.tilesetFor(gid);
        if (!ts) return nullptr;
        // Tile ids count from the tileset's first gid: gid 105 in a tileset starting at 101 is
        // local tile 4.
        const std::uint32_t local = gid - ts->firstGid;
        std::filesystem::path folder = map_.file.parent_path();
        // Picture paths are resolved from the folder of the tileset's own file when it has one,
        // otherwise from the map's folder.
        if (!ts->source.empty()) folder /= std::filesystem::path(ts->source).parent_path();
        auto s = std::make_shared<Sprite>();
        s->name = ts->name + "_" + std::to_string(local);
        // One picture pixel is one local unit, matching the pixel positions given to the tiles.
        s->pixelsPerUnit = 1;
        if (!ts->image.empty()) {
            // Guards the remainder and division below against zero columns.
            if (ts->columns <= 0) return nullptr;
            s->texture = texture(folder / ts->image);
            // In doubles: a tile id past a tileset without a tile count would overflow an int.
            const double col = local % static_cast<std::uint32_t>(ts->columns),
                         row = local / static_cast<std::uint32_t>(ts->columns);
            // With 8 columns, 32 by 32 tiles, margin 1 and spacing 2, local tile 10 is column 2,
            // row 1, so its rect starts at x = 1 + 2 * 34 = 69 and y = 1 + 34 = 35.
            s->rect = Rect{float(ts->margin + col * (ts->tileWidth + ts->spacing)),
                           float(ts->margin + row * (ts->tileHeight + ts->spacing)), float(ts->tileWidth),
                           float(ts->tileHeight)};
        } else {
            // A tileset without a common image has one picture per tile, used whole.
            const TmxTile* tile = ts->tile(local);
            if (!tile || tile->image.empty()) return nullptr;
            s->texture = texture(folder / tile->image);
            s->rect = Rect{0, 0, float(tile->imageWidth), float(tile->imageHeight)};
        }
        if (!s->texture) return nullptr;
        return s;
    }

    // Held by reference, so the map must outlive this object.
    const TmxMap& map_;
    std::map<std::filesystem::path, std::shared_ptr<Texture>> textures_;
    std::map<std::uint32_t, std::shared_ptr<Sprite>> sprites_;
};

// The editor's cell flips (diagonal first, then horizontal, then vertical, in y-down pixels) as the
// renderer's horizontal flip followed by a z turn in y-up units.
struct CellTurn {
    bool flipX = false;
    float degrees = 0;
};

CellTurn cellTurn(std::uint8_t flags) {
    const bool h = flags & (kTmxFlipHorizontal >> 28), v = flags & (kTmxFlipVertical >> 28),
               d = flags & (kTmxFlipDiagonal >> 28);
    // m = V·H·D, row-major 2×2, in y-down pixels.
    int m[4] = {1, 0, 0, 1};
    // Each step multiplies from the left: D swaps the rows, H negates the x row, V the y row. D
    // has to come first, since H after D is a clockwise quarter turn and D after H a
    // counterclockwise one.
    if (d) m[0] = 0, m[1] = 1, m[2] = 1, m[3] = 0;
    if (h) m[0] = -m[0], m[1] = -m[1];
    if (v) m[2] = -m[2], m[3] = -m[3];
    // The same map with y up: S·m·S, S = diag(1, -1).
    int u[4] = {m[0], -m[1], -m[2], m[3]};
    CellTurn t;
    // A negative determinant means a mirror, which no turn can express, so the x flip is split off
    // first. V alone gives u = (1, 0, 0, -1), becomes flipX with (-1, 0, 0, -1), and so a turn of
    // 180 degrees. D with H gives u = (0, 1, -1, 0), no flip and -90 degrees.
    if (u[0] * u[3] - u[1] * u[2] < 0) {  // a mirror: u = R·Fx, Fx = diag(-1, 1)
        t.flipX = true;
        u[0] = -u[0];
        u[2] = -u[2];
    }
    t.degrees = static_cast<float>(std::atan2(u[2], u[0]) / kDegToRad);
    return t;
}

void buildTileLayer(const TmxMap& map, const TmxTileLayer& layer, GameObject& parent, Scene& store,
                    TileSprites& sprites) {
    GameObject* node = store.createObject(layer.name, &parent);
    for (int row = 0; row < layer.height; ++row)
        for (int col = 0; col < layer.width; ++col) {
            const std::uint32_t gid = layer.gidAt(col, row);
            // Gid 0 marks an empty cell, so no object is made for it.
            if (gid == 0) continue;
            const std::size_t cell = static_cast<std::size_t>(row) * layer.width + col;
            // A flips list shorter than the layer means the remaining cells are not flipped.
            const std::uint8_t flags = cell < layer.flips.size() ? layer.flips[cell] : 0;
            auto sprite = sprites.sprite(gid);
            // Without a sprite the cell size is used, so the tile object still gets a sensible
            // position and a renderer with nothing to draw.
            Vec2 size{float(map.tileWidth), float(map.tileHeight)};
            if (sprite) size = {sprite->rect.width, sprite->rect.height};
            // Taller tiles rise above their cell. With 32 by 32 cells, a 32 by 64 tile at column
            // 2, row 1 is centred at x = 64 + 16 = 80 and y = -64 + 32 = -32, so its bottom edge
            // is at -64, the bottom of row 1.
            GameObject* tile = store.createObject("Tile_" + std::to_string(col) + "_" + std::to_string(row), node);
            // The editor stands a tile on its cell's bottom-left corner.
            tile->transform().setLocalPosition({float(double(col) * map.tileWidth) + size.x / 2,
                                                -float(double(row + 1) * map.tileHeight) + size.y / 2, 0});
            const CellTurn turn = cellTurn(flags);
            if (turn.degrees != 0) tile->transform().setLocalRotation(Quat::euler(0, 0, turn.degrees));
            auto* r = tile->addComponent<SpriteRenderer>();
            r->sprite = sprite;
            r->flipX = turn.flipX;
            r->color.a = layer.opacity;
        }
    if (!layer.visible) node->setActive(false);
}

// Writes the properties to the map's chosen holder; false (logged with the object) on a fault.
bool addProperties(const TmxMap& map, const TmxProperties& props, GameObject& object, const std::string& holder,
                   const std::string& objectPath) {
    if (holder.empty()) {
        auto* p = object.addComponent<MapProperties>();
        for (const auto& prop : props.all()) p->set(prop.name, prop.text);
        return true;
    }
    const TypeInfo* info = TypeRegistry::instance().find(holder);
    if (!info || !info->create) {
        Log::error(map.file.string() + ": propertiesComponent \"" + holder + "\" is not a component type");
        return false;
    }
    // The component stays attached even if a field fails; the caller's false result leads
    // buildMapTemplate to destroy the tree.
    Component* c = object.attach(info->create());
    Json fields = Json::object();
    for (const auto& prop : props.all()) fields[prop.name] = prop.text;
    LoadContext ctx;
    ctx.file = map.file.string();
    ctx.objectPath = objectPath;
    data::readFields(*c, fields, ctx);
    return ctx.errors == 0;
}

bool buildObject(const TmxMap& map, const TmxObject& o, GameObject& layer, Scene& store, const std::string& holder) {
    std::string name = o.name;
    if (name.empty()) name = o.gid ? "TileObject" : "RectangleObject";
    GameObject* node = store.createObject(name, &layer);
    const double a = o.rotation * kDegToRad;
    double left = o.x, top = o.y;
    // The top-left corner is the pivot moved by the turned height. For a pivot at (100, 200) and
    // height 32, no rotation gives (100, 168), and 90 degrees clockwise gives (132, 200).
    if (o.gid) {  // a tile object hangs from its bottom-left corner and turns about it
        left += o.height * std::sin(a);
        top -= o.height * std::cos(a);
    }
    node->transform().setLocalPosition({float(left), float(-top), 0});
    // The sign changes because clockwise degrees in the map are negative turns with y up.
    if (o.rotation != 0) node->transform().setLocalRotation(Quat::euler(0, 0, -o.rotation));
    auto* box = node->addComponent<BoxCollider2D>();
    // Sizes are raised to at least 1 pixel, so a zero-sized object still has a box. The offset
    // places the box right of and below the node's corner: 40 by 20 gives (20, -10).
    const Vec2 size{std::max(o.width, 1.0f), std::max(o.height, 1.0f)};
    box->setSize(size);
    box->setOffset({size.x / 2, -size.y / 2});
    return addProperties(map, map.objectProperties(o), *node, holder, layer.name() + "/" + name);
}

}  // namespace

GameObject* buildMapTemplate(const TmxMap& map, Scene& store, const std::string& name) {
    if (map.tileWidth <= 0 || map.tileHeight <= 0) {
        Log::error(map.file.string() + ": the map has no tile size");
        return nullptr;
    }
    const std::string holder = map.properties.text("propertiesComponent");
    // Must be paired with resumeCallbacks below, so the code in between has no early return.
    store.suspendCallbacks();
    GameObject* root = store.createObject(name);
    auto* info = root->addComponent<TileMapInfo>();
    info->tileWidth = map.tileWidth;
    info->tileHeight = map.tileHeight;
    info->width = map.width;
    info->height = map.height;
    TileSprites sprites(map);
    for (const auto& layer : map.tileLayers) buildTileLayer(map, layer, *root, store, sprites);
    bool ok = true;
    for (const auto& group : map.objectGroups) {
        GameObject* layer = store.createObject(group.name, root);
        // buildObject stands before ok, because the other order would skip the call after the
        // first fault.
        for (const auto& o : group.objects) ok = buildObject(map, o, *layer, store, holder) && ok;
    }
    store.resumeCallbacks();
    if (!ok) {
        Log::error(map.file.string() + ": map template not made");
        store.destroyImmediate(root);
        return nullptr;
    }
    return root;
}

std::filesystem::path mapsRoot() {
    const auto& res = Resources::root();
    return res.empty() ? TmxLoader::defaultRoot() : res.parent_path() / "Maps";
}

GameObject* loadMapTemplate(std::string_view path) {
    static std::map<std::string, Ref<GameObject>> cache;
    std::filesystem::path file(path);
    // Appending rather than replacing the extension keeps dotted names whole: "a.b" becomes
    // "a.b.tmx". It also gives "Mappa_1" and "Mappa_1.tmx" the same cache key.
    if (file.extension() != ".tmx") file += ".tmx";
    const std::string key = file.generic_string();
    if (auto it = cache.find(key); it != cache.end()) {
        // The Ref gives null once the template has been destroyed; the stale entry is then erased
        // and the map built again.
        if (GameObject* g = it->second.get()) return g;
        cache.erase(it);
    }
    auto map = TmxLoader(mapsRoot()).load(file);
    if (!map) return nullptr;
    GameObject* root = buildMapTemplate(*map, Resources::templateStore(), file.stem().string());
    // Failures are not cached, so a later call reads the file again.
    if (root) cache[key] = root;
    return root;
}

}  // namespace zv
