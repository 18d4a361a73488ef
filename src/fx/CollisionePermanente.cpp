#include "fx/CollisionePermanente.hpp"
