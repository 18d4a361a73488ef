#include "state/DatiPersonalizzatiTile.hpp"
