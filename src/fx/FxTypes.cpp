/*
 * Describes the components of this layer to the type registry: a type name, then the fields and
 * methods that are reachable by name. registerFxTypes is the only way in; it installs a process
 * reset, stops if the types are already present, adds the general group itself and ends with two
 * helpers, one for timed objects and after-images, one for forwarders. The strings must stay in
 * step with code elsewhere: DisabilitaOggetti and Intermittenza hand the same method names to
 * their timers, and Ghost creates and fills its renderer copy through the registry.
 */
#include "fx/FxTypes.hpp"

#include "fx/AbilitaOggetti.hpp"
#include "fx/Alpha50QuandoColliso.hpp"
#include "fx/AlternaSpriteIntermittenza.hpp"
#include "fx/AttendiEDistruggi.hpp"
#include "fx/AttivaComandiDopoTotSec.hpp"
#include "fx/AttivaDopoDistruzioneOggetti.hpp"
#include "fx/AttivaQuandoEnable.hpp"
#include "fx/AutoDistruzParticella.hpp"
#include "fx/Bagliore.hpp"
#include "fx/Buffer.hpp"
#include "fx/CambiaColoreRandom.hpp"
#include "fx/CollisionePermanente.hpp"
#include "fx/DimensioneRandom.hpp"
#include "fx/DisabilitaOggetti.hpp"
#include "fx/EseguiSongInPunto.hpp"
#include "fx/EseguiSuonoAllAvvio.hpp"
#include "fx/Gestione.hpp"
#include "fx/Ghost.hpp"
#include "fx/GhostLive.hpp"
#include "fx/IconaInventario.hpp"
#include "fx/InoltraCollisione.hpp"
#include "fx/Intermittenza.hpp"
#include "fx/MassimaPosX.hpp"
#include "fx/ModifPosSeRatioSchermo.hpp"
#include "fx/NonApplicareTime.hpp"
#include "fx/Ombra.hpp"
#include "fx/PlaySuonoSeColliso.hpp"
#include "fx/RandomColours.hpp"
#include "fx/RepeatingBackground.hpp"
#include "fx/RetrocediOggettoAllavvio.hpp"
#include "fx/RotazioneRandom.hpp"
#include "fx/RuotaAsse.hpp"
#include "fx/RuotaColoriUI.hpp"
#include "fx/RuotaLogo.hpp"
#include "fx/RuotaY.hpp"
#include "fx/RuotaZ.hpp"
#include "fx/SeSottoFpsEliminalo.hpp"
#include "fx/Sfarfalla.hpp"
#include "fx/Sfuma_In_Out.hpp"
#include "fx/SincroConCamera.hpp"
#include "fx/Underline.hpp"
#include "fx/aggiornaNomeBoss.hpp"
#include "fx/inoltraCollisioneAPlayer.hpp"
#include "fx/prendiOffsetSpariDaSpari.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "play/player/DatiModelloAstronave.hpp"

namespace zv {

namespace {

// Timed activation, deactivation and self-removal, and the after-images.
void registraTemporizzati(TypeRegistry& r) {
    r.add<AbilitaOggetti>("AbilitaOggetti")
        .field("oggetti", &AbilitaOggetti::oggetti)
        .field("ritardo", &AbilitaOggetti::ritardo)
        .method("attiva", &AbilitaOggetti::attiva);
    // `disattiva` is also the string that start and onEnable pass to invoke and that OnDespawn
    // passes to cancelInvoke, so a rename has to reach all of these places together.
    r.add<DisabilitaOggetti>("DisabilitaOggetti")
        .field("oggetti", &DisabilitaOggetti::oggetti)
        .field("ritardo", &DisabilitaOggetti::ritardo)
        .method("disattiva", &DisabilitaOggetti::disattiva);
    r.add<AttivaQuandoEnable>("AttivaQuandoEnable").field("particellare", &AttivaQuandoEnable::particellare);
    r.add<AttivaComandiDopoTotSec>("AttivaComandiDopoTotSec")
        .field("secondi", &AttivaComandiDopoTotSec::secondi)
        .method("sbloccaComandi", &AttivaComandiDopoTotSec::sbloccaComandi);
    r.add<AttivaDopoDistruzioneOggetti>("AttivaDopoDistruzioneOggetti")
        .field("bersaglio", &AttivaDopoDistruzioneOggetti::bersaglio)
        .field("ritardo", &AttivaDopoDistruzioneOggetti::ritardo)
        .field("osservati", &AttivaDopoDistruzioneOggetti::osservati)
        .field("tempoTrascorso", &AttivaDopoDistruzioneOggetti::tempoTrascorso)
        .field("intervallo", &AttivaDopoDistruzioneOggetti::intervallo)
        .method("attivaBersaglio", &AttivaDopoDistruzioneOggetti::attivaBersaglio);
    r.add<AttendiEDistruggi>("AttendiEDistruggi")
        .field("attesaIntera", &AttendiEDistruggi::attesaIntera)
        .field("attesa", &AttendiEDistruggi::attesa)
        .field("attesaEffettiva", &AttendiEDistruggi::attesaEffettiva)
        .field("usaPool", &AttendiEDistruggi::usaPool)
        .field("tempoTrascorso", &AttendiEDistruggi::tempoTrascorso);
    r.add<AutoDistruzParticella>("AutoDistruzParticella")
        .field("prossimoControllo", &AutoDistruzParticella::prossimoControllo)
        .field("intervallo", &AutoDistruzParticella::intervallo);
    r.add<SeSottoFpsEliminalo>("SeSottoFpsEliminalo")
        .field("tempoFrameMedio", &SeSottoFpsEliminalo::tempoFrameMedio)
        .field("sogliaFps", &SeSottoFpsEliminalo::sogliaFps)
        .field("fps", &SeSottoFpsEliminalo::fps);
    r.add<Bagliore>("Bagliore").method("EliminaBagliore", &Bagliore::EliminaBagliore);
    // Lists the settings and the countdown. `stampo` and `ultimaScia` are left out because they
    // point to objects this component makes at run time; a second Ghost given the same `stampo`
    // would share a template that the first one destroys when it goes.
    r.add<Ghost>("Ghost")
        .field("fermo", &Ghost::fermo)
        .field("intervallo", &Ghost::intervallo)
        .field("velocitaDissolvenza", &Ghost::velocitaDissolvenza)
        .field("tempoRimasto", &Ghost::tempoRimasto)
        .field("componenteDaCopiare", &Ghost::componenteDaCopiare)
        .field("spriteScia", &Ghost::spriteScia);
    // Ghost writes this speed into its template before pre-warming the pool. `sprite` is not
    // listed, since avviaDissolvenza looks it up on its own object each time a fade begins.
    r.add<GhostLive>("GhostLive").field("velocitaDissolvenza", &GhostLive::velocitaDissolvenza);
    r.add<Ombra>("Ombra")
        .field("scarto", &Ombra::scarto)
        .field("materiale", &Ombra::materiale)
        .field("sprite", &Ombra::sprite)
        .field("ombra", &Ombra::ombra)
        .field("proprietario", &Ombra::proprietario)
        .field("spento", &Ombra::spento);
}

// The boss-name label, the collision forwarders to the damage handlers, the broken brick and the gun
// marker.
void registraInoltri(TypeRegistry& r) {
    // InoltraCollisione stands for the five types of this group: if it is already registered, none
    // of them is added again.
    if (r.find<InoltraCollisione>()) return;
    // Type strings repeat the class name letter for letter, lower-case initials included; keep to
    // that when adding one.
    r.add<aggiornaNomeBoss>("aggiornaNomeBoss");
    // `padre` is not listed because start takes it from the transform's parent, replacing whatever
    // was there before.
    r.add<InoltraCollisione>("InoltraCollisione").field("attivo", &InoltraCollisione::attivo);
    r.add<Alpha50QuandoColliso>("Alpha50QuandoColliso");
    r.add<inoltraCollisioneAPlayer>("inoltraCollisioneAPlayer").field("attivo", &inoltraCollisioneAPlayer::attivo);
    r.add<prendiOffsetSpariDaSpari>("prendiOffsetSpariDaSpari")
        .field("datiModello", &prendiOffsetSpariDaSpari::datiModello);
}

}  // namespace

void registerFxTypes() {
    // Comes before the early return, so it runs at every call. `gestore` is static and outlives
    // the components that use it; without this reset it would keep its last value until another
    // start replaces it.
    addProcessReset("EseguiSongInPunto.gestore", [] { EseguiSongInPunto::gestore = nullptr; });
    // Bound by reference so that the types go into the shared registry and not into a local copy.
    auto& r = TypeRegistry::instance();
    // Buffer stands for the whole set, although it is added midway through the list. Once it is
    // found, nothing below runs, the two helpers included, so Buffer must not be registered
    // anywhere else beforehand. A new type added below is covered by the same check.
    if (r.find<Buffer>()) return;
    // Mixes settings with running state. A `coloreIniziale` set by name lasts only until start,
    // which overwrites it with the sprite's colour or opaque white, while `tempoTrascorso` and
    // `biancoMostrato` keep a value given before start. The collider and both materials are absent
    // because start obtains them. `spegni` has to match the string that start passes to invoke.
    r.add<Intermittenza>("Intermittenza")
        .field("attivo", &Intermittenza::attivo)
        .field("alternaAlfa", &Intermittenza::alternaAlfa)
        .field("alfaAlternativo", &Intermittenza::alfaAlternativo)
        .field("flashBianco", &Intermittenza::flashBianco)
        .field("conLuce", &Intermittenza::conLuce)
        .field("inizioInvertito", &Intermittenza::inizioInvertito)
        .field("conSuono", &Intermittenza::conSuono)
        .field("coloreIniziale", &Intermittenza::coloreIniziale)
        .field("tempoTrascorso", &Intermittenza::tempoTrascorso)
        .field("intervallo", &Intermittenza::intervallo)
        .field("autoSpegnimento", &Intermittenza::autoSpegnimento)
        .field("biancoMostrato", &Intermittenza::biancoMostrato)
        .method("Reset", &Intermittenza::Reset)
        .method("alterna", &Intermittenza::alterna)
        .method("spegni", &Intermittenza::spegni);
    r.add<Sfarfalla>("Sfarfalla")
        .field("periodo", &Sfarfalla::periodo)
        .field("tempoTrascorso", &Sfarfalla::tempoTrascorso);
    r.add<AlternaSpriteIntermittenza>("AlternaSpriteIntermittenza")
        .field("attivo", &AlternaSpriteIntermittenza::attivo)
        .field("tempoNonScalato", &AlternaSpriteIntermittenza::tempoNonScalato)
        .field("daCapo", &AlternaSpriteIntermittenza::daCapo)
        .field("listaSprite", &AlternaSpriteIntermittenza::listaSprite)
        .field("intervallo", &AlternaSpriteIntermittenza::intervallo)
        .field("tempoRimasto", &AlternaSpriteIntermittenza::tempoRimasto)
        .field("indice", &AlternaSpriteIntermittenza::indice);
    r.add<Sfuma_In_Out>("Sfuma_In_Out")
        .field("inCorso", &Sfuma_In_Out::inCorso)
        .field("sfumaIn", &Sfuma_In_Out::sfumaIn)
        .field("tempoSfumatura", &Sfuma_In_Out::tempoSfumatura)
        .field("velocitaSfumatura", &Sfuma_In_Out::velocitaSfumatura)
        .field("colore", &Sfuma_In_Out::colore);
    r.add<CambiaColoreRandom>("CambiaColoreRandom")
        .field("colori", &CambiaColoreRandom::colori)
        .field("alfa", &CambiaColoreRandom::alfa)
        .field("indice", &CambiaColoreRandom::indice);
    // `scala` is a result, not a setting: start overwrites it with the drawn value, so only the
    // two limits influence the size.
    r.add<DimensioneRandom>("DimensioneRandom")
        .field("scalaMin", &DimensioneRandom::scalaMin)
        .field("scalaMax", &DimensioneRandom::scalaMax)
        .field("scala", &DimensioneRandom::scala);
    r.add<RotazioneRandom>("RotazioneRandom");
    r.add<RuotaColoriUI>("RuotaColoriUI")
        .field("disattivato", &RuotaColoriUI::disattivato)
        .field("coloreIniziale", &RuotaColoriUI::coloreIniziale)
        .field("intervallo", &RuotaColoriUI::intervallo)
        .field("colori", &RuotaColoriUI::colori)
        .field("indice", &RuotaColoriUI::indice)
        .field("fermaDopo", &RuotaColoriUI::fermaDopo)
        .method("passoColore", &RuotaColoriUI::passoColore)
        .method("fermaColori", &RuotaColoriUI::fermaColori);
    r.add<Buffer>("Buffer").field("numeroPrecarica", &Buffer::numeroPrecarica);
    // Only the four settings are listed. `camera`, `musica` and `eseguito` are assigned by start,
    // and the static `gestore` belongs to no single instance, so it is covered by the process
    // reset instead.
    r.add<EseguiSongInPunto>("EseguiSongInPunto")
        .field("brano", &EseguiSongInPunto::brano)
        .field("altezza", &EseguiSongInPunto::altezza)
        .field("intervallo", &EseguiSongInPunto::intervallo)
        .field("nonInInfinito", &EseguiSongInPunto::nonInInfinito);
    // `suona` called by name skips the countdown and leaves `suonato` alone while the source
    // exists, so the regular sound of that enabling still follows. The source itself is not
    // listed, as start looks it up.
    r.add<EseguiSuonoAllAvvio>("EseguiSuonoAllAvvio")
        .field("clip", &EseguiSuonoAllAvvio::clip)
        .field("volume", &EseguiSuonoAllAvvio::volume)
        .field("ritardo", &EseguiSuonoAllAvvio::ritardo)
        .method("suona", &EseguiSuonoAllAvvio::suona);
    r.add<PlaySuonoSeColliso>("PlaySuonoSeColliso")
        .field("clip", &PlaySuonoSeColliso::clip)
        .field("volume", &PlaySuonoSeColliso::volume)
        .field("filtroNome", &PlaySuonoSeColliso::filtroNome);
    r.add<RuotaAsse>("RuotaAsse")
        .field("inverso", &RuotaAsse::inverso)
        .field("tempoNonScalato", &RuotaAsse::tempoNonScalato)
        .field("velocitaMin", &RuotaAsse::velocitaMin)
        .field("velocitaMax", &RuotaAsse::velocitaMax)
        .field("velocita", &RuotaAsse::velocita);
    // RuotaY and RuotaZ refer to RuotaAsse as their base instead of repeating its five fields; the
    // base is registered just before them.
    r.add<RuotaY>("RuotaY").base<RuotaAsse>();
    r.add<RuotaZ>("RuotaZ").base<RuotaAsse>();
    r.add<RuotaLogo>("RuotaLogo");
    r.add<RepeatingBackground>("RepeatingBackground")
        .field("velocita", &RepeatingBackground::velocita)
        .field("lunghezza", &RepeatingBackground::lunghezza)
        .field("posizioneIniziale", &RepeatingBackground::posizioneIniziale);
    r.add<SincroConCamera>("SincroConCamera").field("bloccaX", &SincroConCamera::bloccaX);
    r.add<ModifPosSeRatioSchermo>("ModifPosSeRatioSchermo")
        .field("rapporto", &ModifPosSeRatioSchermo::rapporto)
        .field("spostamento", &ModifPosSeRatioSchermo::spostamento);
    r.add<RetrocediOggettoAllavvio>("RetrocediOggettoAllavvio")
        .field("spostamentoY", &RetrocediOggettoAllavvio::spostamentoY);
    r.add<MassimaPosX>("MassimaPosX")
        .field("xMassima", &MassimaPosX::xMassima)
        .method("controllaPosizione", &MassimaPosX::controllaPosizione);
    r.add<Underline>("Underline")
        .field("indiceInizio", &Underline::indiceInizio)
        .field("indiceFine", &Underline::indiceFine)
        .field("colore", &Underline::colore);
    r.add<CollisionePermanente>("CollisionePermanente").field("attiva", &CollisionePermanente::attiva);
    r.add<Gestione>("Gestione").field("quantita", &Gestione::quantita).field("nomeElemento", &Gestione::nomeElemento);
    r.add<NonApplicareTime>("NonApplicareTime");
    r.add<IconaInventario>("IconaInventario");
    r.add<RandomColours>("RandomColours");
    // The helpers have no other caller, so a type moved into either of them is still registered
    // once, behind the Buffer check.
    registraTemporizzati(r);
    registraInoltri(r);
}

}  // namespace zv
