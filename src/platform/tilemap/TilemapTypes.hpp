#pragma once

namespace zv {

// Registers TileMapInfo and MapProperties (idempotent). Map templates also need the physics and
// render types (BoxCollider2D, SpriteRenderer).
void registerTilemapTypes();

}  // namespace zv
