#include "play/player/SparoAttivo.hpp"
