#include "fx/NonApplicareTime.hpp"
