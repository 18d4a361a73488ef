#include "state/level/ModalitàDebug.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void ModalitàDebug::start() {
    applica(DeviceInfo::isEditor());
}

void ModalitàDebug::applica(bool nellEditor) {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) return;
    salvataggi->carica();
    Persistenti& p = salvataggi->record;
    if (!nellEditor) {
        // On a device the mode goes off even when the scene asks for it.
        if (p.ModalitaDebug) {
            p.ModalitaDebug = false;
            salvataggi->salva();
        }
        mostraOverlay(false);
        return;
    }
    if (p.ModalitaDebug == attiva && p.partidaPos == partenza) return;
    p.ModalitaDebug = attiva;
    p.partidaPos = partenza;
    mostraOverlay(p.ModalitaDebug);
    salvataggi->salva();
}

void ModalitàDebug::mostraOverlay(bool on) {
    // The overlay is found by its registered name, so this works with or without it on the object.
    if (Component* overlay = gameObject().getComponent("MostraFps")) overlay->setEnabled(on);
}

}  // namespace zv
