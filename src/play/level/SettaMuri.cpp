/*
 * Finds each wall by name, has it attach itself and keeps the reference, then sets a timer for the
 * switch-off.
 */
#include "play/level/SettaMuri.hpp"

#include "platform/core/Log.hpp"
#include "play/level/AttaccaABordiCamera.hpp"

namespace zv {

namespace {

GameObject* agganciaMuro(const char* nome) {
    GameObject* muro = GameObject::find(nome);
    AttaccaABordiCamera* a = muro ? muro->getComponent<AttaccaABordiCamera>() : nullptr;
    if (!a) {
        Log::error(std::string("SettaMuri: no wall \"") + nome + "\" with AttaccaABordiCamera");
        // A wall found without the component is still returned, so its reference is kept although
        // it was not placed.
        return muro;
    }
    a->aggancia();
    return muro;
}

}  // namespace

void SettaMuri::start() {
    muroSinistro = agganciaMuro("MuroSx");
    muroDestro = agganciaMuro("MuroDx");
    invoke("disattiva", 1);
}

void SettaMuri::disattiva() {
    gameObject().setActive(false);
}

}  // namespace zv
