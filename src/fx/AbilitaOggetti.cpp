/*
 * Activates a list of objects through one named timer, which start and onEnable schedule and
 * OnDespawn cancels.
 */
#include "fx/AbilitaOggetti.hpp"

namespace zv {

void impostaAttivi(const std::vector<Ref<GameObject>>& oggetti, bool attivi) {
    for (const Ref<GameObject>& o : oggetti)
        if (GameObject* go = o.get()) go->setActive(attivi);
}

void AbilitaOggetti::start() {
    if (ritardo != 0)
        invoke("attiva", ritardo);
    else
        attiva();
}

void AbilitaOggetti::onEnable() {
    if (ritardo <= 0) return;
    // Restarts the countdown: with ritardo 3, enablings at 0 s and 2 s activate at 5 s.
    cancelInvoke("attiva");
    invoke("attiva", ritardo);
}

void AbilitaOggetti::OnDespawn() {
    cancelInvoke("attiva");
}

void AbilitaOggetti::attiva() {
    impostaAttivi(oggetti, true);
}

}  // namespace zv
