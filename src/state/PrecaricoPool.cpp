#include "state/PrecaricoPool.hpp"
