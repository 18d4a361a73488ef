#include "platform/tilemap/TileMapInfo.hpp"
