#include "screens/MandaEmail.hpp"
