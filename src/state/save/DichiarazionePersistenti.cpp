/*
 * Starts a scene's saved state once and lets other components find it. avvio runs from awake or
 * from diScena, whichever comes first; it loads the record, applies its language and may ask for a
 * sign-in whose answer reaches EsitoAccesso.
 */
#include "state/save/DichiarazionePersistenti.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Object.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/Services.hpp"

namespace zv {

void DichiarazionePersistenti::awake() {
    avvio();
}

void DichiarazionePersistenti::avvio() {
    if (avviato) return;
    // The game is played with one finger.
    Input::setMultiTouchEnabled(false);
    salvataggi->carica();
    // Needs the loaded record: applicaLingua reads its Lingua and can save, which before the load
    // would write the defaults over the player's file.
    salvataggi->applicaLingua();
    avviato = true;
    if (DeviceInfo::isEditor() || !accessoAllAvvio || !salvataggi->record.LoggatoGplay) return;
    PlayGamesClient& client = Services::playGames();
    client.configure();
    client.activate();
    // Weak, because the answer may arrive after the scene and this component are destroyed;
    // capturing `this` would leave a dangling pointer.
    Ref<DichiarazionePersistenti> holder(this);
    client.authenticate([holder](bool ok) {
        if (DichiarazionePersistenti* h = holder.get()) {
            h->EsitoAccesso(ok);
        } else {
            Log::info(std::string("Play Games sign-in answered (") + (ok ? "signed in" : "failed") +
                      ") after its scene was gone; the answer is not stored");
        }
    });
}

void DichiarazionePersistenti::EsitoAccesso(bool ok) {
    if (ok) return;
    salvataggi->record.LoggatoGplay = false;
    salvataggi->salva();
}

DichiarazionePersistenti* DichiarazionePersistenti::diScena() {
    GameObject* controller = GameObject::find("GameController");
    DichiarazionePersistenti* holder = controller ? controller->getComponent<DichiarazionePersistenti>() : nullptr;
    if (!holder) {
        Log::error(controller ? "\"GameController\" has no DichiarazionePersistenti"
                              : "The scene has no \"GameController\" with the save record");
        return nullptr;
    }
    holder->avvio();
    return holder;
}

std::shared_ptr<GestoreSalvataggi> DichiarazionePersistenti::salvataggiDiScena() {
    DichiarazionePersistenti* holder = diScena();
    return holder ? holder->salvataggi : nullptr;
}

}  // namespace zv
