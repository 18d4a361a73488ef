#include "play/weapons/DatiSparo.hpp"
