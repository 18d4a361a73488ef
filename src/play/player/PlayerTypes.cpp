/*
 * Enters the player's component types in the shared TypeRegistry, each under a string name with
 * its chosen public members bound through member pointers. registerPlayerTypes() fills the
 * registry in two groups: the damage and bar types through a helper, then the remaining types
 * directly. Each group starts with a check on the type it adds first, so a repeated call adds
 * nothing. No component is created here and no member value is changed.
 */
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "play/PlayTypes.hpp"
#include "play/player/AvvicinaComponenti.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/GestoreDanno.hpp"
#include "play/player/GestoreDannoTrasformata.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/IntermittenzaBarreVita.hpp"
#include "play/player/LanciaTrasformazione.hpp"
#include "play/player/ModificatoreAstronave.hpp"
#include "play/player/PlayerConfiniViewport2.hpp"
#include "play/player/PolliceConfini.hpp"
#include "play/player/SparoAttivo.hpp"
#include "play/player/Trasformatore.hpp"
#include "play/player/GestisciSparoSubito.hpp"

namespace zv {

namespace {

// The ship's damage, lives and bars.
void registraDannoGiocatore(TypeRegistry& r) {
    // This return leaves the helper alone; registerPlayerTypes() goes on to its own check, so the
    // two groups are guarded independently.
    if (r.find<GestoreDanno>()) return;
    // Must stay in the group that the check above protects, since its presence stands for the
    // whole group. The strings are written separately from the member pointers, so renaming a
    // member in C++ leaves its registered name as it was.
    r.add<GestoreDanno>("GestoreDanno")
        .field("vite", &GestoreDanno::vite)
        .field("energia", &GestoreDanno::energia)
        .field("energiaMassima", &GestoreDanno::energiaMassima)
        .field("bonusFacile", &GestoreDanno::bonusFacile)
        .field("malusDifficile", &GestoreDanno::malusDifficile)
        .field("durataInvulnerabilita", &GestoreDanno::durataInvulnerabilita)
        .field("invulnerabilita", &GestoreDanno::invulnerabilita)
        .field("contaInvulnerabilita", &GestoreDanno::contaInvulnerabilita)
        .field("tempoMorte", &GestoreDanno::tempoMorte)
        .field("durataCountdown", &GestoreDanno::durataCountdown)
        .field("ultimoDanno", &GestoreDanno::ultimoDanno)
        .field("effettoMorte", &GestoreDanno::effettoMorte)
        .field("clip3", &GestoreDanno::clip3)
        .field("clip2", &GestoreDanno::clip2)
        .field("clip1", &GestoreDanno::clip1)
        .field("attesaMassimaServizi", &GestoreDanno::attesaMassimaServizi)
        .method("Riprendi", &GestoreDanno::Riprendi)
        .method("aggiornaTestoVite", &GestoreDanno::aggiornaTestoVite)
        .method("aggiornaCollezionabili", &GestoreDanno::aggiornaCollezionabili)
        .method("avviaVerificaPeriodica", &GestoreDanno::avviaVerificaPeriodica)
        .method("controlloMorte", &GestoreDanno::controlloMorte)
        .method("rinascita", &GestoreDanno::rinascita)
        .method("verificaFineLivello", &GestoreDanno::verificaFineLivello)
        .method("messaggioFineLivello", &GestoreDanno::messaggioFineLivello)
        .method("chiudiLivello", &GestoreDanno::chiudiLivello)
        .method("tornaAlMenu", &GestoreDanno::tornaAlMenu);
    // Has no check of its own and relies on the GestoreDanno one, as do the bar types that follow.
    r.add<GestoreDannoTrasformata>("GestoreDannoTrasformata").field("nave", &GestoreDannoTrasformata::nave);
    // `capacita` is overwritten with the model's `energia` when Trasformatore applies a model, so
    // a value set through the registry lasts until the next switch.
    r.add<GestioneBarraEnergia>("GestioneBarraEnergia")
        .field("riempimento", &GestioneBarraEnergia::riempimento)
        .field("barraScudo", &GestioneBarraEnergia::barraScudo)
        .field("capacita", &GestioneBarraEnergia::capacita)
        .field("coloreAlto", &GestioneBarraEnergia::coloreAlto)
        .field("coloreMedio", &GestioneBarraEnergia::coloreMedio)
        .field("coloreBasso", &GestioneBarraEnergia::coloreBasso)
        .field("probabilitaMedia", &GestioneBarraEnergia::probabilitaMedia)
        .field("probabilitaBassa", &GestioneBarraEnergia::probabilitaBassa)
        .field("bonusProbabilitaFacile", &GestioneBarraEnergia::bonusProbabilitaFacile)
        .field("intervalloControllo", &GestioneBarraEnergia::intervalloControllo)
        .field("prossimoControllo", &GestioneBarraEnergia::prossimoControllo)
        .field("timerLampeggio", &GestioneBarraEnergia::timerLampeggio)
        .field("riempimentoAttuale", &GestioneBarraEnergia::riempimentoAttuale)
        .method("Reset", &GestioneBarraEnergia::Reset);
    // Trasformatore uses two of these members directly: it sets the `riempimento` image to a fill
    // of 1 when a model with a shield is applied, and calls Reset when the ship goes back to its
    // base model.
    r.add<GestioneBarraScudo>("GestioneBarraScudo")
        .field("riempimento", &GestioneBarraScudo::riempimento)
        .field("coloreAlto", &GestioneBarraScudo::coloreAlto)
        .field("coloreMedio", &GestioneBarraScudo::coloreMedio)
        .field("coloreBasso", &GestioneBarraScudo::coloreBasso)
        .field("timerLampeggio", &GestioneBarraScudo::timerLampeggio)
        .method("Reset", &GestioneBarraScudo::Reset);
    // Last type of the guarded group, registered with data alone and no methods.
    r.add<IntermittenzaBarreVita>("IntermittenzaBarreVita")
        .field("lampeggia", &IntermittenzaBarreVita::lampeggia)
        .field("timer", &IntermittenzaBarreVita::timer)
        .field("barra", &IntermittenzaBarreVita::barra);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerPlayerTypes() {
    // Bound by reference, so the helper and the calls below add to the one shared registry.
    auto& r = TypeRegistry::instance();
    registraDannoGiocatore(r);
    // Guards everything below it. A type added to this function belongs after this line, or a
    // second call would register it again.
    if (r.find<SparoAttivo>()) return;
    // The check above looks for this type, so it has to remain among the types added here; without
    // it a second call would run through the whole list again.
    r.add<SparoAttivo>("SparoAttivo").field("attivo", &SparoAttivo::attivo);
    // The same type sits on the model children and on the ship itself. Trasformatore::copiaDati
    // copies these eight fields from the model to the ship one by one, so a new field needs a line
    // there too, or the ship keeps its old value after a switch.
    r.add<DatiModelloAstronave>("DatiModelloAstronave")
        .field("distanzaAvanti", &DatiModelloAstronave::distanzaAvanti)
        .field("margineSuperiore", &DatiModelloAstronave::margineSuperiore)
        .field("oggettoSprite", &DatiModelloAstronave::oggettoSprite)
        .field("nomeFiamma", &DatiModelloAstronave::nomeFiamma)
        .field("altezzaFiamma", &DatiModelloAstronave::altezzaFiamma)
        .field("energia", &DatiModelloAstronave::energia)
        .field("haScudo", &DatiModelloAstronave::haScudo)
        .field("capacitaScudo", &DatiModelloAstronave::capacitaScudo);
    // Two members are driven by Trasformatore: `avanzamentoMassimo` receives the ship's forward
    // distance when a model is applied, and trovaOggettoSparo is called after the ship has
    // received a new shot holder.
    r.add<InputManager>("InputManager")
        .field("nonPausareAlRilascio", &InputManager::nonPausareAlRilascio)
        .field("velocitaTasti", &InputManager::velocitaTasti)
        .field("velocitaCamera", &InputManager::velocitaCamera)
        .field("trascinando", &InputManager::trascinando)
        .field("avanzamento", &InputManager::avanzamento)
        .field("oggettoPreso", &InputManager::oggettoPreso)
        .field("scartoPresa", &InputManager::scartoPresa)
        .field("prossimoPasso", &InputManager::prossimoPasso)
        .field("intervalloPasso", &InputManager::intervalloPasso)
        .field("trascinamentoBloccato", &InputManager::trascinamentoBloccato)
        .field("avanzamentoMassimo", &InputManager::avanzamentoMassimo)
        .field("oggettoSparo", &InputManager::oggettoSparo)
        .field("inputSospeso", &InputManager::inputSospeso)
        .field("posizioneDito", &InputManager::posizioneDito)
        .field("puntoPuntatore", &InputManager::puntoPuntatore)
        .field("puntoPressione", &InputManager::puntoPressione)
        .method("trovaOggettoSparo", &InputManager::trovaOggettoSparo);
    // Several of these are results rather than settings. The two edge flags are rewritten in each
    // lateUpdate that finds a main camera, and misuraSprite takes `modello` again. `oggettoSprite`
    // is replaced when a model is applied. `limiti` is left out of the registration; it too is
    // recomputed per frame.
    r.add<PlayerConfiniViewport>("PlayerConfiniViewport")
        .field("vicinoSinistra", &PlayerConfiniViewport::vicinoSinistra)
        .field("vicinoDestra", &PlayerConfiniViewport::vicinoDestra)
        .field("oggettoSprite", &PlayerConfiniViewport::oggettoSprite)
        .field("pollice", &PlayerConfiniViewport::pollice)
        .field("dimensioneAstronave", &PlayerConfiniViewport::dimensioneAstronave)
        .field("dimensionePollice", &PlayerConfiniViewport::dimensionePollice)
        .field("riferimento", &PlayerConfiniViewport::riferimento)
        .field("modello", &PlayerConfiniViewport::modello)
        .field("escursioneCamera", &PlayerConfiniViewport::escursioneCamera)
        .method("misuraSprite", &PlayerConfiniViewport::misuraSprite);
    // Registered after its base and with no fields of its own. What sets it apart is a protected
    // flag that its constructor turns on, so it needs no entry here.
    r.add<PlayerConfiniViewport2>("PlayerConfiniViewport2").base<PlayerConfiniViewport>();
    // `oggettoSprite` has to be set before the component starts, because `dimensione` is measured
    // from it once, in start(). Replacing the sprite object later does not change the size used by
    // the clamp.
    r.add<PolliceConfini>("PolliceConfini")
        .field("oggettoSprite", &PolliceConfini::oggettoSprite)
        .field("oggettoCollegato", &PolliceConfini::oggettoCollegato)
        .field("dimensione", &PolliceConfini::dimensione);
    // `modelloForzato` is read in awake and has no effect on `modelloBase` when changed later;
    // awake also overwrites `modelloBase` whichever way it chooses. The two data references are
    // filled when a model is applied, and `barraScudo` stays empty until a model with a shield has
    // been shown. Of the switching methods Reset alone is registered; Trasforma and ApplicaModello
    // take arguments.
    r.add<Trasformatore>("Trasformatore")
        .field("modelloBase", &Trasformatore::modelloBase)
        .field("modelloForzato", &Trasformatore::modelloForzato)
        .field("fiamma", &Trasformatore::fiamma)
        .field("datiModello", &Trasformatore::datiModello)
        .field("datiNave", &Trasformatore::datiNave)
        .field("barraScudo", &Trasformatore::barraScudo)
        .method("Reset", &Trasformatore::Reset);
    r.add<LanciaTrasformazione>("LanciaTrasformazione").field("nomeModello", &LanciaTrasformazione::nomeModello);
    // `distanzaAvanti` and `margineSuperiore` are separate members from those of the same name in
    // DatiModelloAstronave; registering them creates no link between the two types.
    r.add<ModificatoreAstronave>("ModificatoreAstronave")
        .field("astronave", &ModificatoreAstronave::astronave)
        .field("distanzaAvanti", &ModificatoreAstronave::distanzaAvanti)
        .field("margineSuperiore", &ModificatoreAstronave::margineSuperiore);
    r.add<AvvicinaComponenti>("AvvicinaComponenti")
        .field("daSopra", &AvvicinaComponenti::daSopra)
        .field("daSotto", &AvvicinaComponenti::daSotto)
        .field("daSinistra", &AvvicinaComponenti::daSinistra)
        .field("daDestra", &AvvicinaComponenti::daDestra)
        .field("arrivato", &AvvicinaComponenti::arrivato)
        .field("casa", &AvvicinaComponenti::casa)
        .field("partenza", &AvvicinaComponenti::partenza)
        .field("distanza", &AvvicinaComponenti::distanza)
        .field("rapidita", &AvvicinaComponenti::rapidita);
    // Reached on the first call alone, like the rest of the list below the SparoAttivo check.
    r.add<GestisciSparoSubito>("GestisciSparoSubito")
        .field("nomeElemento", &GestisciSparoSubito::nomeElemento)
        .field("probabilita", &GestisciSparoSubito::probabilita)
        .field("soglia", &GestisciSparoSubito::soglia)
        .field("bloccati", &GestisciSparoSubito::bloccati);
}

}  // namespace zv
