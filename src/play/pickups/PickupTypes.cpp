/*
 * Enters the pick-up components in the shared `TypeRegistry`, tying a string name to each listed
 * type, field and method. `registerPickupTypes` is the entry point; it adds the collectible types
 * itself and hands the same registry to a helper for the power-ups and the inventory bar. The
 * compiler checks the member pointers but not the strings, so a misspelt name still builds, and
 * renaming a C++ member leaves its registered name unchanged. A new member is unknown to the
 * registry until a line is added here.
 */
#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "play/pickups/CollisioneParticellaGenerico.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/CountdownPotenz.hpp"
#include "play/pickups/GestisciRegalino.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/pickups/InBolla.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/pickups/Potenzia.hpp"

namespace zv {

namespace {

// Power-ups and the inventory bar, with their own early return.
void registraPotenziamenti(TypeRegistry& r) {
    // The guard has to test a type added in this function. `ComportamentoCollez` is already
    // registered when the call arrives, so testing that one would skip these types every time.
    if (r.find<Potenzia>()) return;
    // The references that `Potenzia::start` looks up (`componente`, `gestore`, `inventario`,
    // `canvas`, `partePaletta`) are left out, and so is the private once-per-life flag that
    // `onEnable` clears.
    r.add<Potenzia>("Potenzia")
        .field("nomeComponente", &Potenzia::nomeComponente)
        .field("missiliPerRaccolta", &Potenzia::missiliPerRaccolta)
        .field("maxMissili", &Potenzia::maxMissili)
        .field("numeroPalline", &Potenzia::numeroPalline)
        .field("intervalloSparo", &Potenzia::intervalloSparo)
        .field("conScudo", &Potenzia::conScudo)
        .field("scudo", &Potenzia::scudo)
        .field("durata", &Potenzia::durata)
        .field("durataInfinita", &Potenzia::durataInfinita)
        .field("ripristinaNave", &Potenzia::ripristinaNave)
        .field("ignoraSeAttivo", &Potenzia::ignoraSeAttivo)
        .method("Applica", &Potenzia::Applica);
    // `gestore` and `missili` are left out because `Inventario::start` finds them in the scene. Of
    // the methods only `svuota` is entered, which takes no arguments and returns nothing.
    r.add<Inventario>("Inventario")
        .field("elementi", &Inventario::elementi)
        .field("maxElementi", &Inventario::maxElementi)
        .method("svuota", &Inventario::svuota);
    // `Inventario::aggiungiElemento` looks for this component on the icon it has just made and
    // starts the countdown there.
    r.add<CountdownPotenz>("CountdownPotenz")
        .field("modelloTesto", &CountdownPotenz::modelloTesto)
        .field("nomeElemento", &CountdownPotenz::nomeElemento)
        .field("durata", &CountdownPotenz::durata)
        .field("trascorso", &CountdownPotenz::trascorso)
        .field("attivo", &CountdownPotenz::attivo);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerPickupTypes() {
    [[maybe_unused]] auto& r = TypeRegistry::instance();
    // Tests the first type added below, so a second call leaves before it adds anything.
    if (r.find<ComportamentoCollez>()) return;
    // `lanciatore` is also written directly by `Potenzia::Applica`, which points it at the pick-up
    // itself.
    r.add<ComportamentoCollez>("ComportamentoCollez")
        .field("attesa", &ComportamentoCollez::attesa)
        .field("apparso", &ComportamentoCollez::apparso)
        .field("durataVita", &ComportamentoCollez::durataVita)
        .field("conBagliore", &ComportamentoCollez::conBagliore)
        .field("copiaMovimento", &ComportamentoCollez::copiaMovimento)
        .field("lanciatore", &ComportamentoCollez::lanciatore)
        .field("oggettoMosso", &ComportamentoCollez::oggettoMosso)
        .field("didascalia", &ComportamentoCollez::didascalia)
        .field("bagliore", &ComportamentoCollez::bagliore)
        .field("chiaveTesto", &ComportamentoCollez::chiaveTesto)
        .method("Reset", &ComportamentoCollez::Reset);
    // `InBolla::start` reads these four once, so a value set after that does not change an
    // existing bubble. The template path is a constant of the class and not a field.
    r.add<InBolla>("InBolla")
        .field("attiva", &InBolla::attiva)
        .field("colore", &InBolla::colore)
        .field("alfa", &InBolla::alfa)
        .field("scala", &InBolla::scala);
    // Template settings such as `punti` and `energia` stand beside state that changes during a
    // life, such as `cadente` and `inAttrazione`. The objects and materials found at start are
    // left out, as are the private members, among them the taken flag and the template's points.
    r.add<GestoreDannoCollez>("GestoreDannoCollez")
        .field("punti", &GestoreDannoCollez::punti)
        .field("energia", &GestoreDannoCollez::energia)
        .field("idObiettivo", &GestoreDannoCollez::idObiettivo)
        .field("frutto", &GestoreDannoCollez::frutto)
        .field("gemma", &GestoreDannoCollez::gemma)
        .field("senzaAttrazione", &GestoreDannoCollez::senzaAttrazione)
        .field("inInventario", &GestoreDannoCollez::inInventario)
        .field("cadente", &GestoreDannoCollez::cadente)
        .field("popupGrande", &GestoreDannoCollez::popupGrande)
        .field("raccoltaSuContatto", &GestoreDannoCollez::raccoltaSuContatto)
        .field("inAttrazione", &GestoreDannoCollez::inAttrazione)
        .field("scalaIniziale", &GestoreDannoCollez::scalaIniziale)
        .method("Raccogli", &GestoreDannoCollez::Raccogli)
        .method("AttivaRaccoltaRitardata", &GestoreDannoCollez::AttivaRaccoltaRitardata)
        .method("Die", &GestoreDannoCollez::Die)
        .method("Ripristina", &GestoreDannoCollez::Ripristina)
        .method("avviaAttrazione", &GestoreDannoCollez::avviaAttrazione)
        .method("raccoltaRitardata", &GestoreDannoCollez::raccoltaRitardata);
    // Settings only: the level manager copies these from the TempScripts template; the scene
    // objects are found by the manager itself at start.
    r.add<GestoreComboESpeciali>("GestoreComboESpeciali")
        .field("sogliaSpeciale", &GestoreComboESpeciali::sogliaSpeciale)
        .field("probabilitaSpeciale", &GestoreComboESpeciali::probabilitaSpeciale)
        .field("periodoSpeciale", &GestoreComboESpeciali::periodoSpeciale)
        .field("sogliaCuoricini", &GestoreComboESpeciali::sogliaCuoricini)
        .field("periodoCuoricini", &GestoreComboESpeciali::periodoCuoricini)
        .field("specialiDisponibili", &GestoreComboESpeciali::specialiDisponibili)
        .field("energiaRestituita", &GestoreComboESpeciali::energiaRestituita)
        .field("obiettivoCombo5", &GestoreComboESpeciali::obiettivoCombo5)
        .field("obiettivoCombo7", &GestoreComboESpeciali::obiettivoCombo7)
        .field("obiettivoCombo10", &GestoreComboESpeciali::obiettivoCombo10)
        .method("controllaCombo", &GestoreComboESpeciali::controllaCombo);
    r.add<CollisioneParticellaGenerico>("CollisioneParticellaGenerico")
        .field("colpi", &CollisioneParticellaGenerico::colpi);
    r.add<GestisciRegalino>("GestisciRegalino")
        .field("valoreMin", &GestisciRegalino::valoreMin)
        .field("valoreMax", &GestisciRegalino::valoreMax)
        .field("valore", &GestisciRegalino::valore)
        .method("Die", &GestisciRegalino::Die);
    // Reached only on the pass that adds the types above, since the outer guard returns earlier on
    // later calls.
    registraPotenziamenti(r);
}

}  // namespace zv
