/*
 * Reseeds the generator, then uses a single draw for both x and y, which keeps the proportions.
 */
#include "fx/DimensioneRandom.hpp"

#include "fx/RisorseFx.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void DimensioneRandom::start() {
    riseminaDaOrologio();
    scala = Random::range(scalaMin, scalaMax);
    transform().setLocalScale({scala, scala, 1});
}

}  // namespace zv
