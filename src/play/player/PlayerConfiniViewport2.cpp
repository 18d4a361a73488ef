#include "play/player/PlayerConfiniViewport2.hpp"
