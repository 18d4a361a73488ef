/*
 * Opens and closes the slot machine over a paused level. apriSlot looks the scene objects up
 * again, then pauses and suspends input. esciSlot raises the protective flags, resumes the level
 * and arms a timer that update counts down in unscaled time, and chiudi then lowers the flags and
 * hides the panel. The state that carries an exit across frames is uscitaInCorso with
 * attesaUscita, so update does nothing outside an exit.
 */
#include "play/minigames/AvvioMiniGame.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Gestore.hpp"
#include "play/minigames/GestioneSlot.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/IntermittenzaBarreVita.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {
namespace {

GameObject* figlioDi(std::string_view radice, std::string_view nome) {
    GameObject* r = GameObject::find(radice);
    Transform* t = r ? r->transform().find(nome) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// gestore, input and lampeggioBarre are replaced on each call, by null when the lookup fails,
// whereas slot keeps its earlier value if the child is not found. Every user therefore has to test
// them before use.
void AvvioMiniGame::trova() {
    gestore = Gestore::diScena();
    GameObject* pollice = GameObject::find("Pollice");
    input = pollice ? pollice->getComponent<InputManager>() : nullptr;
    if (!input) Log::error("AvvioMiniGame: no InputManager on \"Pollice\"; the thumb stays live");
    if (Transform* t = transform().find("SlotMachine")) slot = &t->gameObject();
    if (!slot) Log::error("AvvioMiniGame: no \"SlotMachine\" under \"" + gameObject().name() + "\"");
    GameObject* canvas = GameObject::find("CanvasScreen");
    lampeggioBarre = canvas ? canvas->getComponent<IntermittenzaBarreVita>() : nullptr;
}

void AvvioMiniGame::apriSlot() {
    trova();
    if (Gestore* g = gestore.get()) g->pausa(false);
    if (InputManager* in = input.get()) in->inputSospeso = true;
}

void AvvioMiniGame::esciSlot() {
    uscitaInCorso = true;
    // Armed here so that the panel stays for its exit animation and the player's grace after it;
    // a close on the next frame would cut both to nothing.
    attesaUscita = durataUscita;
    GestioneSlot* macchina = slot ? slot->getComponent<GestioneSlot>() : nullptr;
    if (macchina) {
        macchina->inRotazione = false;
        macchina->inFrenata = false;
    }
    // Damage is held off before riprendi, so the level never runs again with the ship still open
    // to hits.
    if (Gestore* g = gestore.get()) g->dannoSospeso = true;
    if (IntermittenzaBarreVita* l = lampeggioBarre.get()) l->lampeggia = true;
    if (InputManager* in = input.get()) {
        in->nonPausareAlRilascio = true;
        in->trascinando = true;
        in->inputSospeso = false;
    }
    if (Gestore* g = gestore.get()) g->riprendi();
    if (macchina) macchina->monete = 3;
    if (auto* a = getComponent<ApplicaAnimazione>()) a->Riproduci("UscitaSlot", true, false);
}

void AvvioMiniGame::update() {
    if (!uscitaInCorso) return;
    attesaUscita -= Time::unscaledDeltaTime();
    // Armed at 3 and closed below 1, the wait lasts about two seconds whatever the time scale is.
    if (attesaUscita < 1) chiudi();
}

void AvvioMiniGame::chiudi() {
    uscitaInCorso = false;
    attesaUscita = durataUscita;
    if (Gestore* g = gestore.get()) g->dannoSospeso = false;
    if (IntermittenzaBarreVita* l = lampeggioBarre.get()) l->lampeggia = false;
    gameObject().setActive(false);
}

void AvvioMiniGame::preparaRipresa() {
    // The lookup is repeated only if no opening has found the machine yet.
    if (!slot) trova();
    if (GestioneSlot* macchina = slot ? slot->getComponent<GestioneSlot>() : nullptr) macchina->Reset();
    GameObject* scritta = figlioDi("CanvasScreen", "Level");
    if (!scritta) {
        Log::error("AvvioMiniGame: no \"Level\" caption under \"CanvasScreen\"");
        return;
    }
    if (auto* t = scritta->getComponent<Text>()) t->text = "Get Ready";
    if (auto* a = scritta->getComponent<ApplicaAnimazione>()) a->Riproduci("ScrittaLivello", false, false);
}

}  // namespace zv
