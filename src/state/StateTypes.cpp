/*
 * Makes the subsystem's components known to the type registry and connects its static state and
 * its pool to the engine. registerStateTypes first queues the resets, then fills the registry
 * unless a marker type shows that this was done before. Each add call chains the fields and
 * methods that are reachable by string, next to the member pointers that reach them. installState
 * needs a live engine and is therefore separate from registration, which works without one.
 */
#include "state/StateTypes.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "state/audio/ApplicaSettaggiMusicaNonInGame.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/census/CensimentoElementi.hpp"
#include "state/level/AttivazioneAds.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/level/DatiPersonalizzatiTile.hpp"
#include "state/level/ModalitàDebug.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/pool/PoolableComponent.hpp"
#include "state/save/ChiamaSettaFont.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/ImpostaFont.hpp"
#include "state/save/ResettaProfiloSeVersPiuVecchia.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "state/save/memAvviiLivelli.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"
#include "state/scenes/Fader.hpp"
#include "state/scenes/GestisciLoader.hpp"
#include "state/scenes/ModalPanel.hpp"

namespace zv {

namespace {

// The subsystem's class-wide state, each back to its program-start value by resetProcessState.
void addStateResets() {
    // A function address is enough where the class has a static reset without arguments; the
    // lambdas below cover a bare static field or a call that needs an argument.
    addProcessReset("CaricamentoLivello", &CaricamentoLivello::reimposta);
    addProcessReset("ModalPanel", &ModalPanel::dimenticaIstanza);
    // Empties the static handle, so that code running after a reset does not find the object of
    // the previous run.
    addProcessReset("ApplicaAnimazione.gestore", [] { ApplicaAnimazione::gestore = nullptr; });
    // Gives up this class's share of the save manager. Nothing has to refill it here, because each
    // sequencer's awake takes the scene's manager again.
    addProcessReset("PellowSequencerLoops.salvataggi", [] { PellowSequencerLoops::salvataggi.reset(); });
    addProcessReset("SalvataggioFile.cartellaApplicazione", [] { SalvataggioFile::impostaCartellaApplicazione({}); });
    // This is the pool clearing for a process reset; the clearing at scene unloads comes from the
    // hook in installState.
    addProcessReset("ObjectPoolSystem", &ObjectPoolSystem::Clear);
    addProcessReset("PunteggiRiferimentoLivelli", &PunteggiRiferimentoLivelli::Ripristina);
}

}  // namespace

void registerStateTypes() {
    // Stands before the early return below, so the resets are handed over on every call, even when
    // the types are already registered.
    addStateResets();
    auto& r = TypeRegistry::instance();
    // PoolableComponent is the marker for the whole list: it is added first, and finding it skips
    // everything below. Registering it from elsewhere beforehand would leave all the other types
    // out.
    if (r.find<PoolableComponent>()) return;
    r.add<PoolableComponent>("PoolableComponent");
    // The string and the member pointer are written separately: renaming the member does not
    // change the string, and changing the string breaks any lookup that uses the old name.
    r.add<DichiarazionePersistenti>("DichiarazionePersistenti")
        .field("accessoAllAvvio", &DichiarazionePersistenti::accessoAllAvvio);
    r.add<memAvviiLivelli>("memAvviiLivelli");
    r.add<ResettaProfiloSeVersPiuVecchia>("ResettaProfiloSeVersPiuVecchia")
        .field("attivo", &ResettaProfiloSeVersPiuVecchia::attivo)
        .field("versioneRiferimento", &ResettaProfiloSeVersPiuVecchia::versioneRiferimento);
    // The accented letter belongs to both the identifier and the registered string, so a change of
    // this file's encoding would alter the name that lookups have to match.
    r.add<ModalitàDebug>("ModalitàDebug")
        .field("attiva", &ModalitàDebug::attiva)
        .field("partenza", &ModalitàDebug::partenza);
    r.add<AttivazioneAds>("AttivazioneAds")
        .field("attivate", &AttivazioneAds::attivate)
        .field("attivateAncheSePay", &AttivazioneAds::attivateAncheSePay);
    r.add<ApplicaAnimazione>("ApplicaAnimazione")
        .field("attivaAQuota", &ApplicaAnimazione::attivaAQuota)
        .field("quota", &ApplicaAnimazione::quota)
        .field("statoPredefinito", &ApplicaAnimazione::statoPredefinito)
        .field("intervalloControllo", &ApplicaAnimazione::intervalloControllo)
        .field("nonInInfinito", &ApplicaAnimazione::nonInInfinito)
        .field("avviaAllAbilitazione", &ApplicaAnimazione::avviaAllAbilitazione)
        .method("DisattivaAnimator", &ApplicaAnimazione::DisattivaAnimator)
        .method("NascondiOggetto", &ApplicaAnimazione::NascondiOggetto)
        .method("MostraOggetto", &ApplicaAnimazione::MostraOggetto);
    // An empty percorsoCsv makes start return at once, so a scene can carry this component without
    // running a census. The order of mappe becomes the order of the table's columns.
    r.add<CensimentoElementi>("CensimentoElementi")
        .field("apriFile", &CensimentoElementi::apriFile)
        .field("percorsoCsv", &CensimentoElementi::percorsoCsv)
        .field("cartellaElementi", &CensimentoElementi::cartellaElementi)
        .field("mappe", &CensimentoElementi::mappe);
    // The field attivo is text, not a flag: the census counts an element only when it is exactly
    // "si", so "Si" or "true" would not count.
    r.add<DatiPersonalizzatiTile>("DatiPersonalizzatiTile")
        .field("attivo", &DatiPersonalizzatiTile::attivo)
        .field("velocita", &DatiPersonalizzatiTile::velocita)
        .field("velocitaMassima", &DatiPersonalizzatiTile::velocitaMassima)
        .field("sprite", &DatiPersonalizzatiTile::sprite)
        .field("vita", &DatiPersonalizzatiTile::vita)
        .field("danno", &DatiPersonalizzatiTile::danno)
        .field("puntiMorte", &DatiPersonalizzatiTile::puntiMorte)
        .field("puntiColpo", &DatiPersonalizzatiTile::puntiColpo)
        .field("dropMin", &DatiPersonalizzatiTile::dropMin)
        .field("dropMax", &DatiPersonalizzatiTile::dropMax)
        .field("quantita", &DatiPersonalizzatiTile::quantita);
    // Only the values set on the scene are listed. The running state, such as the cache, the
    // current song and the fade, stays out because awake and the play requests fill it. The name
    // "avvia" is also the string suonaBrano passes to invoke and cancelInvoke, so the spellings
    // must stay the same.
    r.add<PellowSequencerLoops>("PellowSequencerLoops")
        .field("branoIniziale", &PellowSequencerLoops::branoIniziale)
        .field("avviaSubito", &PellowSequencerLoops::avviaSubito)
        .field("inLoop", &PellowSequencerLoops::inLoop)
        .field("ritardoAvvio", &PellowSequencerLoops::ritardoAvvio)
        .field("casuale", &PellowSequencerLoops::casuale)
        .field("candidati", &PellowSequencerLoops::candidati)
        .field("secondoBrano", &PellowSequencerLoops::secondoBrano)
        .method("sfuma", &PellowSequencerLoops::sfuma)
        .method("sfumaAlias", &PellowSequencerLoops::sfumaAlias)
        .method("ferma", &PellowSequencerLoops::ferma)
        .method("avvia", &PellowSequencerLoops::avvia);
    // No field is listed because start fills all of them itself, from the save record, the
    // resources and the scene.
    r.add<ApplicaSettaggiMusicaNonInGame>("ApplicaSettaggiMusicaNonInGame");
    r.add<ImpostaFont>("ImpostaFont")
        .field("applicaTabella", &ImpostaFont::applicaTabella)
        .field("lingue", &ImpostaFont::lingue);
    r.add<ChiamaSettaFont>("ChiamaSettaFont")
        .field("usaAlternativo", &ChiamaSettaFont::usaAlternativo)
        .method("aggiorna", &ChiamaSettaFont::aggiorna);
    r.add<ModalPanel>("ModalPanel")
        .field("testo", &ModalPanel::testo)
        .field("icona", &ModalPanel::icona)
        .field("pulsanteSi", &ModalPanel::pulsanteSi)
        .field("pulsanteNo", &ModalPanel::pulsanteNo)
        .field("pulsanteAnnulla", &ModalPanel::pulsanteAnnulla)
        .field("pulsanteOk", &ModalPanel::pulsanteOk)
        .field("pannello", &ModalPanel::pannello)
        .method("chiudi", &ModalPanel::chiudi);
    r.add<Fader>("Fader")
        .field("attivo", &Fader::attivo)
        .field("velocitaEntrata", &Fader::velocitaEntrata)
        .field("velocitaUscita", &Fader::velocitaUscita)
        .field("scena", &Fader::scena)
        .field("alpha", &Fader::alpha)
        .field("colore", &Fader::colore)
        .field("inUscita", &Fader::inUscita);
    r.add<GestisciLoader>("GestisciLoader")
        .field("barraProgresso", &GestisciLoader::barraProgresso)
        .field("testoPercentuale", &GestisciLoader::testoPercentuale)
        .field("testoDidascalia", &GestisciLoader::testoDidascalia)
        .field("immagineAstronave", &GestisciLoader::immagineAstronave)
        .field("immagineInfinito", &GestisciLoader::immagineInfinito)
        .method("avviaCaricamento", &GestisciLoader::avviaCaricamento);
}

void installState(Engine& engine) {
    ObjectPoolSystem::installSceneHook(engine);
}

}  // namespace zv
