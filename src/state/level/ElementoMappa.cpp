#include "state/level/ElementoMappa.hpp"
