#include "fx/prendiOffsetSpariDaSpari.hpp"
