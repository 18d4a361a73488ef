#include "fx/Buffer.hpp"
