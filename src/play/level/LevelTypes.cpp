/*
 * Describes the level components to the type registry, tying a string name to each type and to the
 * members meant to be reached by name. registerLevelTypes is the entry point: it handles the
 * manager and the camera group through two helpers, then the smaller components itself. It also
 * sets up two things outside the registry, the animation player's endless-mode query and the reset
 * of the spawners' shared camera. Both sit behind the same early return as the types, so they are
 * installed together with them.
 */
#include "platform/core/ProcessState.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "play/level/AggiungiScia.hpp"
#include "play/level/AttaccaABordiCamera.hpp"
#include "play/level/Bufferaggi.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/DistruggiSeVarcaConfini.hpp"
#include "play/level/DistruggiSeVarcaConfini_Easy.hpp"
#include "play/level/Distruggiti.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/ImmettiElementiACaso.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/level/SettaMuri.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

namespace {

// The strings are the names the registry knows, separate from the C++ members: renaming a member
// leaves them valid, while changing a string breaks whatever looks that name up. The manager's
// working state, such as the spawn lists, the ship references and the section heights, is left
// out. The methods listed take no arguments; pausa, which needs a bool, is not among them.
void registraGestore(TypeRegistry& r) {
    r.add<Gestore>("Gestore")
        .field("mappaLivello", &Gestore::mappaLivello)
        .field("scalaTempo", &Gestore::scalaTempo)
        .field("generaNemici", &Gestore::generaNemici)
        .field("scorrimentoAttivo", &Gestore::scorrimentoAttivo)
        .field("pausaAlRilascio", &Gestore::pausaAlRilascio)
        .field("sparoDopoRilascio", &Gestore::sparoDopoRilascio)
        .field("contaIstanzeAttivo", &Gestore::contaIstanzeAttivo)
        .field("pulviscoloAttivo", &Gestore::pulviscoloAttivo)
        .field("altezzaPartenza", &Gestore::altezzaPartenza)
        .field("nomeBoss", &Gestore::nomeBoss)
        .field("lunghezzaSezione", &Gestore::lunghezzaSezione)
        .field("nomeStrato", &Gestore::nomeStrato)
        .field("nomeStrato2", &Gestore::nomeStrato2)
        .field("velocitaStrato", &Gestore::velocitaStrato)
        .field("velocitaStrato2", &Gestore::velocitaStrato2)
        .field("nemiciCasuali", &Gestore::nemiciCasuali)
        .field("collezionabiliCasuali", &Gestore::collezionabiliCasuali)
        .field("livelloFinito", &Gestore::livelloFinito)
        .field("livelloVinto", &Gestore::livelloVinto)
        .field("minigiocoAttivo", &Gestore::minigiocoAttivo)
        .field("dannoSospeso", &Gestore::dannoSospeso)
        .field("bossApparso", &Gestore::bossApparso)
        .field("modelloPunto", &Gestore::modelloPunto)
        .field("modalitaInfinita", &Gestore::modalitaInfinita)
        .field("tempoTrascorso", &Gestore::tempoTrascorso)
        .field("ritardoTempo", &Gestore::ritardoTempo)
        .method("riprendi", &Gestore::riprendi)
        .method("fermaMissili", &Gestore::fermaMissili)
        .method("spegniComponenti", &Gestore::spegniComponenti)
        .method("ripristinaNave", &Gestore::ripristinaNave)
        .method("vittoriaRitardata", &Gestore::vittoriaRitardata);
    // The animation player asks the level manager whether the endless mode runs.
    ApplicaAnimazione::modalitaInfinita = [](const Component& g) {
        // The hook receives a plain Component and the cast is unchecked, so the caller has to pass
        // the manager itself. The flag is read at each call, so a mode set after registration is
        // still seen.
        return static_cast<const Gestore&>(g).modalitaInfinita;
    };
}

void registraCamera(TypeRegistry& r) {
    r.add<CameraMovement>("CameraMovement")
        .field("velocita", &CameraMovement::velocita)
        .field("velocitaSalvata", &CameraMovement::velocitaSalvata)
        .field("velocitaStrato", &CameraMovement::velocitaStrato)
        .field("velocitaStrato2", &CameraMovement::velocitaStrato2)
        .field("velocitaX", &CameraMovement::velocitaX)
        .field("intervallo", &CameraMovement::intervallo)
        .field("inArresto", &CameraMovement::inArresto)
        .field("inRipartenza", &CameraMovement::inRipartenza);
    // SettaMuri starts its timer with the string "disattiva", the same name registered here, so
    // the two have to be changed together.
    r.add<SettaMuri>("SettaMuri").method("disattiva", &SettaMuri::disattiva);
    r.add<AttaccaABordiCamera>("AttaccaABordiCamera")
        .field("bordoSinistro", &AttaccaABordiCamera::bordoSinistro)
        .field("bordoDestro", &AttaccaABordiCamera::bordoDestro)
        .field("larghezzaFissa", &AttaccaABordiCamera::larghezzaFissa)
        .field("larghezza", &AttaccaABordiCamera::larghezza)
        .method("aggancia", &AttaccaABordiCamera::aggancia);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerLevelTypes() {
    auto& r = TypeRegistry::instance();
    // Gestore stands for the whole set: it is registered in the first step below, so finding it
    // means the rest was already handled and the process reset is not added a second time.
    if (r.find<Gestore>()) return;
    registraGestore(r);
    registraCamera(r);
    r.add<Bufferaggi>("Bufferaggi")
        .field("collezionabili", &Bufferaggi::collezionabili)
        .field("particellari", &Bufferaggi::particellari)
        .field("oggetti", &Bufferaggi::oggetti);
    r.add<DistruggiSeVarcaConfini>("DistruggiSeVarcaConfini")
        .field("esceInAlto", &DistruggiSeVarcaConfini::esceInAlto)
        .field("esceInBasso", &DistruggiSeVarcaConfini::esceInBasso)
        .field("esceADestra", &DistruggiSeVarcaConfini::esceADestra)
        .field("esceASinistra", &DistruggiSeVarcaConfini::esceASinistra)
        .field("margineAlto", &DistruggiSeVarcaConfini::margineAlto)
        .field("inVista", &DistruggiSeVarcaConfini::inVista);
    r.add<DistruggiSeVarcaConfini_Easy>("DistruggiSeVarcaConfini_Easy");
    r.add<Distruggiti>("Distruggiti")
        .field("ritardo", &Distruggiti::ritardo)
        .method("Autodistruzione", &Distruggiti::Autodistruzione);
    // tempo is exposed beside the settings, so a starting value above 0 brings the first cycle
    // forward: 8 with an interval of 10 leaves 2 seconds to wait.
    r.add<ImmettiElementiACaso>("ImmettiElementiACaso")
        .field("elementi", &ImmettiElementiACaso::elementi)
        .field("intervallo", &ImmettiElementiACaso::intervallo)
        .field("percentuale", &ImmettiElementiACaso::percentuale)
        .field("massimoPerGiro", &ImmettiElementiACaso::massimoPerGiro)
        .field("nemici", &ImmettiElementiACaso::nemici)
        .field("grandi", &ImmettiElementiACaso::grandi)
        .field("nonConCameraFerma", &ImmettiElementiACaso::nonConCameraFerma)
        .field("unoAllaVolta", &ImmettiElementiACaso::unoAllaVolta)
        .field("tempo", &ImmettiElementiACaso::tempo);
    // The shared camera is a static reference that belongs to no single spawner, so destroying the
    // spawners does not clear it; this callback does.
    addProcessReset("ImmettiElementiACaso", [] { ImmettiElementiACaso::camera().reset(); });
    r.add<QuantiOggettiIstanzEffettivi>("QuantiOggettiIstanzEffettivi")
        .field("massimo", &QuantiOggettiIstanzEffettivi::massimo)
        .field("attuali", &QuantiOggettiIstanzEffettivi::attuali)
        .method("contaIstanze", &QuantiOggettiIstanzEffettivi::contaIstanze);
    r.add<AggiungiScia>("AggiungiScia").field("scia", &AggiungiScia::scia).field("creaScia", &AggiungiScia::creaScia);
}

}  // namespace zv
