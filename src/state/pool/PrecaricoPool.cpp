#include "state/pool/PrecaricoPool.hpp"
