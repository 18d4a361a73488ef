#include "play/player/ModificatoreAstronave.hpp"

#include "platform/core/Log.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/InputManager.hpp"

namespace zv {

void ModificatoreAstronave::onEnable() {
    if (!astronave) astronave = GameObject::find("PlayerShip");
    GameObject* nave = astronave.get();
    auto* dati = nave ? nave->getComponent<DatiModelloAstronave>() : nullptr;
    if (!dati) {
        Log::error("ModificatoreAstronave: nessuna nave con DatiModelloAstronave");
        return;
    }
    dati->distanzaAvanti = distanzaAvanti;
    dati->margineSuperiore = margineSuperiore;
    if (GameObject* pollice = GameObject::find("Pollice"))
        if (auto* input = pollice->getComponent<InputManager>()) input->avanzamentoMassimo = distanzaAvanti;
}

}  // namespace zv
