// On the root of a map template: the map's grid, which the level loader needs to centre records on
// their tiles. Pixels of the map file.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class TileMapInfo : public Component {
public:
    int tileWidth = 0;
    int tileHeight = 0;
    int width = 0;   // tiles
    int height = 0;  // tiles
};

}  // namespace zv
