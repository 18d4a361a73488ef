#include "fx/RandomColours.hpp"
