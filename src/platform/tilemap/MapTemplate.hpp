// Tiled maps as templates: a map becomes a dormant object tree in Resources::templateStore(), which
// the game instantiates like any other template.
//
// Units and axes. One local unit of the template is one pixel of the map, and y points up: a point
// (px, py) of the map file (y down) is at local (px, -py). Whoever instantiates the map scales its
// root into world units (the level scenes use 0.01199, about 83.4 map pixels per world unit).
//
// Tree:
//   <map name>                TileMapInfo (tile width and height, map size in tiles)
//     <tile layer>            inactive when hidden in the editor
//       Tile_<col>_<row>      SpriteRenderer of the cell's tile, placed at the tile's centre; the
//                             editor's flips become flips and a quarter turn
//     <object layer>          ("Nemici", "Oggetti", "Ostacoli", ...), in file order after the tile layers
//       <object name>         local position: the object's top-left corner (a tile object's turned
//                             with it); rotation: the editor's clockwise degrees as a z turn;
//                             BoxCollider2D of the object's size covering it; property holder
// An object without a name is called "RectangleObject" (a shape) or "TileObject" (a tile object).
// The property holder is MapProperties (every property as text, the tile's under the object's own),
// unless the map has the custom property "propertiesComponent" naming a registered component: then
// each property's text is written to that component's field of the same name, and a property it has
// no field for is a fault of the map.
//
// Bad maps (see TmxLoader, plus an unknown property component or field) log an error naming the file
// and give no template. A tileset image that cannot be read is logged and its tiles draw nothing.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/tilemap/TmxMap.hpp"

namespace zv {

class GameObject;
class Scene;

// Builds the tree of `map` into `store` (callbacks are not run; the store is meant to be dormant).
// `name` names the root. Null, logged, when the map's data does not fit the tree.
GameObject* buildMapTemplate(const TmxMap& map, Scene& store, const std::string& name);

// The template of "<assets>/Maps/<path>" (".tmx" may be left out), built once and cached while it
// lives; its root is named after the file ("Mappa_1"). Null, logged, for a missing or bad map.
GameObject* loadMapTemplate(std::string_view path);

// The folder loadMapTemplate reads: "Maps" beside the Resources root.
std::filesystem::path mapsRoot();

}  // namespace zv
