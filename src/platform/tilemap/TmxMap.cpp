/*
 * Lookups over a loaded map: properties by name, layers by name, and tiles by gid. A gid leads
 * first to its tileset and then, less firstGid, to a tile's description, from which an object
 * inherits properties. The searches are linear and return pointers into the map's own vectors, so
 * changing those vectors can invalidate them.
 */
#include "platform/tilemap/TmxMap.hpp"

namespace zv {

const TmxProperty* TmxProperties::find(std::string_view name) const {
    for (const TmxProperty& p : list_)
        if (p.name == name) return &p;
    return nullptr;
}

std::string TmxProperties::text(std::string_view name, std::string_view fallback) const {
    const TmxProperty* p = find(name);
    return p ? p->text : std::string(fallback);
}

void TmxProperties::set(TmxProperty property) {
    for (TmxProperty& p : list_) {
        if (p.name == property.name) {
            p = std::move(property);
            return;
        }
    }
    list_.push_back(std::move(property));
}

void TmxProperties::overlay(const TmxProperties& over) {
    for (const TmxProperty& p : over.list_) set(p);
}

const TmxTile* TmxTileset::tile(std::uint32_t localId) const {
    for (const TmxTile& t : tiles)
        if (t.id == localId) return &t;
    return nullptr;
}

// An image collection can have gaps in its ids, so the tile itself must exist. Otherwise the range
// decides: with firstGid 101 and tileCount 50, gid 150 is held and 151 is not. A tileCount of 0
// sets no upper end.
bool TmxTileset::holds(std::uint32_t gid) const {
    gid &= kTmxGidMask;
    if (gid < firstGid) return false;
    const std::uint32_t local = gid - firstGid;
    if (image.empty() && !tiles.empty()) return tile(local) != nullptr;
    return tileCount <= 0 || local < static_cast<std::uint32_t>(tileCount);
}

std::uint32_t TmxTileLayer::gidAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    return i < gids.size() ? gids[i] : 0;
}

const TmxObjectGroup* TmxMap::objectGroup(std::string_view name) const {
    for (const TmxObjectGroup& g : objectGroups)
        if (g.name == name) return &g;
    return nullptr;
}

const TmxTileLayer* TmxMap::tileLayer(std::string_view name) const {
    for (const TmxTileLayer& l : tileLayers)
        if (l.name == name) return &l;
    return nullptr;
}

// Picks the highest firstGid not above the gid: with tilesets at 1 and 101, gid 100 gives the
// first and 101 the second. It does not check the tileset's end; holds() does.
const TmxTileset* TmxMap::tilesetFor(std::uint32_t gid) const {
    gid &= kTmxGidMask;
    if (gid == 0) return nullptr;
    const TmxTileset* found = nullptr;
    for (const TmxTileset& t : tilesets)
        if (t.firstGid <= gid && (!found || t.firstGid > found->firstGid)) found = &t;
    return found;
}

const TmxTile* TmxMap::tileFor(std::uint32_t gid) const {
    const TmxTileset* set = tilesetFor(gid);
    return set ? set->tile((gid & kTmxGidMask) - set->firstGid) : nullptr;
}

TmxProperties TmxMap::objectProperties(const TmxObject& object) const {
    TmxProperties merged;
    if (const TmxTile* tile = tileFor(object.gid)) merged = tile->properties;
    // Laid over last, so the object's own value wins where both have the name.
    merged.overlay(object.properties);
    return merged;
}

}  // namespace zv
