#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "platform/ui/Image.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/player/GestoreDanno.hpp"
#include "play/player/GestoreDannoTrasformata.hpp"
#include "play/player/IntermittenzaBarreVita.hpp"

namespace zv {

namespace {

// The ship's damage, lives and bars.
void registraDannoGiocatore(TypeRegistry& r) {
    if (r.find<GestoreDanno>()) return;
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
    r.add<GestoreDannoTrasformata>("GestoreDannoTrasformata").field("nave", &GestoreDannoTrasformata::nave);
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
    r.add<GestioneBarraScudo>("GestioneBarraScudo")
        .field("riempimento", &GestioneBarraScudo::riempimento)
        .field("coloreAlto", &GestioneBarraScudo::coloreAlto)
        .field("coloreMedio", &GestioneBarraScudo::coloreMedio)
        .field("coloreBasso", &GestioneBarraScudo::coloreBasso)
        .field("timerLampeggio", &GestioneBarraScudo::timerLampeggio)
        .method("Reset", &GestioneBarraScudo::Reset);
    r.add<IntermittenzaBarreVita>("IntermittenzaBarreVita")
        .field("lampeggia", &IntermittenzaBarreVita::lampeggia)
        .field("timer", &IntermittenzaBarreVita::timer)
        .field("barra", &IntermittenzaBarreVita::barra);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerPlayerTypes() {
    [[maybe_unused]] auto& r = TypeRegistry::instance();
    registraDannoGiocatore(r);
}

}  // namespace zv
