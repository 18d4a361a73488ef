/*
 * Turns the listed objects off, directly or by a timer.
 */
#include "fx/DisabilitaOggetti.hpp"

#include "fx/AbilitaOggetti.hpp"

namespace zv {

void DisabilitaOggetti::start() {
    if (ritardo != 0)
        invoke("disattiva", ritardo);
    else
        disattiva();
}

void DisabilitaOggetti::onEnable() {
    // With no delay, an enabling does nothing; only start deactivates the list.
    if (ritardo > 0) invoke("disattiva", ritardo);
}

void DisabilitaOggetti::OnDespawn() {
    cancelInvoke("disattiva");
}

void DisabilitaOggetti::disattiva() {
    impostaAttivi(oggetti, false);
}

}  // namespace zv
