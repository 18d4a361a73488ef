/*
 * Reorders on every enable, so among siblings the last enabled wins.
 */
#include "screens/BringToFront.hpp"

#include "platform/core/GameObject.hpp"

namespace zv {

void BringToFront::onEnable() {
    transform().setAsLastSibling();
}

}  // namespace zv
