#include "play/player/DatiModelloAstronave.hpp"
