/*
 * Drops this component's three template lists once it starts.
 */
#include "play/level/Bufferaggi.hpp"

namespace zv {

void Bufferaggi::start() {
    collezionabili = {};
    particellari = {};
    oggetti = {};
}

}  // namespace zv
