/*
 * Makes the minigame components known to the type registry, pairing text names with member
 * pointers. registerMinigameTypes is the entry point and hands the shared registry to two helpers,
 * one for the bricks game and one for the slot machine. Each helper guards itself, so a repeated
 * call adds nothing. The compiler checks the member pointers but not the strings beside them, so a
 * renamed member needs its string changed by hand.
 */
#include "platform/audio/AudioClip.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "play/minigames/AvvioMiniGame.hpp"
#include "play/minigames/GestioneSlot.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "play/minigames/GestisciClick.hpp"
#include "play/minigames/GestoreMinigames.hpp"
#include "play/minigames/Indice.hpp"
#include "play/minigames/Mattoncini.hpp"
#include "play/minigames/PallinaFisica.hpp"

namespace zv {

namespace {

// The bricks-and-ball minigame: the wall, the paddle and the balls.
void registraMattoncini(TypeRegistry& r) {
    // Mattoncini stands for all three types of this function: they are added together, so finding
    // it means the other two are there as well.
    if (r.find<Mattoncini>()) return;
    // The cell size, scale, offset and sprite are left out because costruisciMuro works them out
    // again for each wall. The name "mostraPunteggioMattoni" must stay equal to the one
    // chiudiMattoncini passes to invoke.
    r.add<Mattoncini>("Mattoncini")
        .field("modelloMattone", &Mattoncini::modelloMattone)
        .field("coloriRighe", &Mattoncini::coloriRighe)
        .field("rows", &Mattoncini::rows)
        .field("cols", &Mattoncini::cols)
        .field("gridSize", &Mattoncini::gridSize)
        .field("altezzaMuro", &Mattoncini::altezzaMuro)
        .field("indiceColore", &Mattoncini::indiceColore)
        .field("mattoniDistrutti", &Mattoncini::mattoniDistrutti)
        .field("punteggioMattoni", &Mattoncini::punteggioMattoni)
        .method("mattoneDistrutto", &Mattoncini::mattoneDistrutto)
        .method("chiudiMattoncini", &Mattoncini::chiudiMattoncini)
        .method("mostraPunteggioMattoni", &Mattoncini::mostraPunteggioMattoni);
    // Method names keep the exact spelling of the member, capitals included, as in "SpegniPot".
    r.add<GestioneStanghetta>("GestioneStanghetta")
        .field("palline", &GestioneStanghetta::palline)
        .field("xLancio", &GestioneStanghetta::xLancio)
        .field("nomiPalline", &GestioneStanghetta::nomiPalline)
        .field("indicePosizione", &GestioneStanghetta::indicePosizione)
        .field("indicePallina", &GestioneStanghetta::indicePallina)
        .field("chiusoDaCountdown", &GestioneStanghetta::chiusoDaCountdown)
        .method("lanciaPallina", &GestioneStanghetta::lanciaPallina)
        .method("pallinaPersa", &GestioneStanghetta::pallinaPersa)
        .method("SpegniPot", &GestioneStanghetta::SpegniPot);
    // The references to the paddle, the body and the sound source are not listed, since onEnable
    // finds them. The three method names are the ones the ball passes to invoke for its entry and
    // its fade, so both places must change together.
    r.add<PallinaFisica>("PallinaFisica")
        .field("velocitaIngresso", &PallinaFisica::velocitaIngresso)
        .field("velocita", &PallinaFisica::velocita)
        .field("attesaIngresso", &PallinaFisica::attesaIngresso)
        .field("durataIngresso", &PallinaFisica::durataIngresso)
        .field("suonoRimbalzo", &PallinaFisica::suonoRimbalzo)
        .field("volumeRimbalzo", &PallinaFisica::volumeRimbalzo)
        .field("uscitaPrevista", &PallinaFisica::uscitaPrevista)
        .method("iniziaIngresso", &PallinaFisica::iniziaIngresso)
        .method("fineIngresso", &PallinaFisica::fineIngresso)
        .method("sfumaPallina", &PallinaFisica::sfumaPallina);
}

// The slot machine (own early return).
void registraSlot(TypeRegistry& r) {
    // The guard tests GestioneSlot, which is added third; that works because the whole group is
    // registered in one pass.
    if (r.find<GestioneSlot>()) return;
    // A panel already set through this field is used as it is, and trovaPannello then skips its
    // search by name.
    r.add<GestoreMinigames>("GestoreMinigames").field("pannello", &GestoreMinigames::pannello);
    r.add<AvvioMiniGame>("AvvioMiniGame")
        .field("attesaUscita", &AvvioMiniGame::attesaUscita)
        .field("uscitaInCorso", &AvvioMiniGame::uscitaInCorso)
        .method("apriSlot", &AvvioMiniGame::apriSlot)
        .method("esciSlot", &AvvioMiniGame::esciSlot)
        .method("preparaRipresa", &AvvioMiniGame::preparaRipresa);
    // The symbols, coins and reel speeds are exposed as fields, and the machine's actions as
    // methods.
    r.add<GestioneSlot>("GestioneSlot")
        .field("simboli", &GestioneSlot::simboli)
        .field("monete", &GestioneSlot::monete)
        .field("valoreMoneta", &GestioneSlot::valoreMoneta)
        .field("velocitaMax1", &GestioneSlot::velocitaMax1)
        .field("velocitaMax2", &GestioneSlot::velocitaMax2)
        .field("velocitaMax3", &GestioneSlot::velocitaMax3)
        .field("accelerazione", &GestioneSlot::accelerazione)
        .field("rampaLenta", &GestioneSlot::rampaLenta)
        .field("frenata", &GestioneSlot::frenata)
        .method("premiPulsante", &GestioneSlot::premiPulsante)
        .method("inserisciMoneta", &GestioneSlot::inserisciMoneta)
        .method("Reset", &GestioneSlot::Reset)
        .method("pagaVincita", &GestioneSlot::pagaVincita)
        .method("caricaSpritePremi", &GestioneSlot::caricaSpritePremi);
    // The button, label and "Wait" image are absent here because start looks them up among the
    // object's own components and children.
    r.add<GestisciClick>("GestisciClick")
        .field("spritePlay", &GestisciClick::spritePlay)
        .field("spriteStop", &GestisciClick::spriteStop)
        .field("attesa", &GestisciClick::attesa)
        .method("premuto", &GestisciClick::premuto)
        .method("riabilita", &GestisciClick::riabilita);
    r.add<Indice>("Indice").field("indice", &Indice::indice);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerMinigameTypes() {
    // Both helpers receive the same registry instance, and since their guards are separate, one
    // group being known already does not stop the other from being added.
    auto& r = TypeRegistry::instance();
    registraMattoncini(r);
    registraSlot(r);
}

}  // namespace zv
