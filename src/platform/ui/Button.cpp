/*
 * Fires the click event, but only while the button is live.
 */
#include "platform/ui/Button.hpp"

namespace zv {

void Button::press() {
    if (live()) onClick.invoke();
}

}  // namespace zv
