#include "state/scenes/AvviaDissolvenza.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "state/scenes/Fader.hpp"

namespace zv {

void AvviaDissolvenza::Dissolvi(const std::string& scena, Color colore, float velocitaEntrata, float velocitaUscita) {
    GameObject* go = Engine::current().scene().createObject("Fader");
    // Adding the component enables it, which subscribes it to the scene-loaded notification.
    Fader* f = go->addComponent<Fader>();
    f->velocitaEntrata = velocitaEntrata;
    f->velocitaUscita = velocitaUscita;
    f->scena = scena;
    f->colore = colore;
    f->attivo = true;
}

}  // namespace zv
