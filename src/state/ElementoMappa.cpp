#include "state/ElementoMappa.hpp"
