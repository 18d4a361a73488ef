/*
 * Adds `spostamentoY` to the world y in start, keeping x and z.
 */
#include "fx/RetrocediOggettoAllavvio.hpp"

#include "platform/core/Transform.hpp"

namespace zv {

void RetrocediOggettoAllavvio::start() {
    const Vec3 p = transform().position();
    transform().setPosition(Vec3{p.x, p.y + spostamentoY, p.z});
}

}  // namespace zv
