/*
 * Destroys its whole object on request, without using a pool.
 */
#include "fx/Bagliore.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

void Bagliore::EliminaBagliore() {
    destroy(&gameObject());
}

}  // namespace zv
