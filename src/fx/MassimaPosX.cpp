/*
 * Start schedules the check by its registered name; the check caps world x and keeps y and z.
 */
#include "fx/MassimaPosX.hpp"

#include "platform/core/Transform.hpp"

namespace zv {

void MassimaPosX::start() {
    invoke("controllaPosizione", kRitardo);
}

void MassimaPosX::controllaPosizione() {
    const Vec3 p = transform().position();
    if (p.x > xMassima) transform().setPosition(Vec3{xMassima, p.y, p.z});
}

}  // namespace zv
