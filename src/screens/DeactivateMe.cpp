/*
 * Hides the object in awake, not onEnable, so later activations stick.
 */
#include "screens/DeactivateMe.hpp"

#include "platform/core/GameObject.hpp"

namespace zv {

void DeactivateMe::awake() {
    gameObject().setActive(false);
}

}  // namespace zv
