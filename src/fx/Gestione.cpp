#include "fx/Gestione.hpp"
