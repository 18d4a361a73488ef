/*
 * Makes the tilemap data types known to the registry and lets map files serve as templates. The
 * template source hands each reference to loadMapTemplate.
 */
#include "platform/tilemap/TilemapTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "platform/tilemap/MapProperties.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "platform/tilemap/TileMapInfo.hpp"

namespace zv {

void registerTilemapTypes() {
    // This sits before the guard, so it runs on each call.
    Resources::addTemplateSource("Maps/", [](std::string_view map) { return loadMapTemplate(map); });
    auto& r = TypeRegistry::instance();
    // TileMapInfo stands for both types, which are added together below.
    if (r.find<TileMapInfo>()) return;
    r.add<TileMapInfo>("TileMapInfo")
        .field("tileWidth", &TileMapInfo::tileWidth)
        .field("tileHeight", &TileMapInfo::tileHeight)
        .field("width", &TileMapInfo::width)
        .field("height", &TileMapInfo::height);
    r.add<MapProperties>("MapProperties").field("names", &MapProperties::names).field("values", &MapProperties::values);
}

}  // namespace zv
