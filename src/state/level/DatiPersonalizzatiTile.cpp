#include "state/level/DatiPersonalizzatiTile.hpp"
