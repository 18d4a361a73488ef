/*
 * Defines the map's two default texts as views of string literals.
 */
#include "state/level/ValoriPredefinitiMappa.hpp"

namespace zv {

const std::string_view ValoriPredefinitiMappa::nomeMappa = "Mappa_1";
const std::string_view ValoriPredefinitiMappa::testoLivello = "LEVEL 1";

}  // namespace zv
