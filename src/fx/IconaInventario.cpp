#include "fx/IconaInventario.hpp"
