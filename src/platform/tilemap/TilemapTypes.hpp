#pragma once

namespace zv {

// Registers TileMapInfo and MapProperties (idempotent), and the template source "Maps/": a template
// reference {"template": "Maps/Mappa_1"} (any component field holding a Ref, or a node's "template")
// names the map template of <assets>/Maps/Mappa_1.tmx (loadMapTemplate). Map templates also need
// the physics and render types (BoxCollider2D, SpriteRenderer).
void registerTilemapTypes();

}  // namespace zv
