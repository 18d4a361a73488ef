/*
 * Closes the panel by deactivating the object it sits on.
 */
#include "screens/News.hpp"

#include "platform/core/GameObject.hpp"

namespace zv {

void News::ChiudiNews() {
    gameObject().setActive(false);
}

}  // namespace zv
