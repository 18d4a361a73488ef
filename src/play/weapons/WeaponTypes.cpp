/*
 * Enters the weapon components into the shared TypeRegistry, each under a string name, with fields
 * and methods given as a string and a member pointer. The chain after each add describes that one
 * type, and the check at the top makes a second call leave the registry as it is. The strings are
 * separate from the C++ names: renaming a member forces a change to the pointer, while the string
 * keeps its old spelling until it is edited by hand.
 */
#include "platform/audio/AudioClip.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "play/weapons/AutoDistruzSparo.hpp"
#include "play/weapons/DatiSparo.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "play/weapons/ModuloSparo.hpp"
#include "play/weapons/SparoGiocatore.hpp"
#include "play/weapons/SparoGiocatoreParticellare.hpp"
#include "play/weapons/SparoGiocatoreSupplementari.hpp"

namespace zv {

// Safe to call twice: returns early once its first type is known.
void registerWeaponTypes() {
    // Held by reference so that the types go into the shared registry; plain `auto` would ask for
    // a copy, and the entries would be lost with it on return.
    auto& r = TypeRegistry::instance();
    // The type tested has to be one that this function adds. If GestoreDannoSparo were dropped
    // from the list, the check would no longer stop a second pass. If it were added somewhere else
    // first, all the types below would be skipped.
    if (r.find<GestoreDannoSparo>()) return;
    // The semicolon after the last entry ends the type. A new field or method goes into the chain
    // before it, with a pointer to a member of the same class.
    r.add<GestoreDannoSparo>("GestoreDannoSparo")
        .field("indistruttibile", &GestoreDannoSparo::indistruttibile)
        .field("effettoImpatto1", &GestoreDannoSparo::effettoImpatto1)
        .field("effettoImpatto2", &GestoreDannoSparo::effettoImpatto2)
        .field("filtroImpatto", &GestoreDannoSparo::filtroImpatto)
        .field("nonOrientareEffetti", &GestoreDannoSparo::nonOrientareEffetti)
        .field("scalaEffettiZero", &GestoreDannoSparo::scalaEffettiZero)
        .field("puntiVita", &GestoreDannoSparo::puntiVita)
        .field("bersaglio", &GestoreDannoSparo::bersaglio)
        .field("puntiVitaIniziali", &GestoreDannoSparo::puntiVitaIniziali)
        .field("danno", &GestoreDannoSparo::danno)
        .field("dannoIniziale", &GestoreDannoSparo::dannoIniziale)
        .field("colpisceFuoriVista", &GestoreDannoSparo::colpisceFuoriVista)
        .field("lampeggiaAlColpo", &GestoreDannoSparo::lampeggiaAlColpo)
        .field("filtroLampo", &GestoreDannoSparo::filtroLampo)
        .field("inoltraCollisioni", &GestoreDannoSparo::inoltraCollisioni)
        .field("materialeNormale", &GestoreDannoSparo::materialeNormale)
        .field("materialeBianco", &GestoreDannoSparo::materialeBianco)
        .field("distanzaEffetto", &GestoreDannoSparo::distanzaEffetto)
        .field("puntoContatto", &GestoreDannoSparo::puntoContatto)
        .field("ultimoContatto", &GestoreDannoSparo::ultimoContatto)
        .method("Die", &GestoreDannoSparo::Die)
        .method("reimposta", &GestoreDannoSparo::reimposta)
        .method("ripristinaMateriale", &GestoreDannoSparo::ripristinaMateriale);
    // Several names, such as `modelloSparo`, `tempoSparo` and `offsetRuotato`, also appear under
    // SparoGiocatoreSupplementari. They stay apart because each entry belongs to the type its
    // chain began with, so the same string may be used once per type.
    r.add<ModuloSparo>("ModuloSparo")
        .field("avvioRitardato", &ModuloSparo::avvioRitardato)
        .field("agganciaSparo", &ModuloSparo::agganciaSparo)
        .field("modelloSparo", &ModuloSparo::modelloSparo)
        .field("suonoSparo", &ModuloSparo::suonoSparo)
        .field("volumeSuono", &ModuloSparo::volumeSuono)
        .field("attesaIniziale", &ModuloSparo::attesaIniziale)
        .field("pronto", &ModuloSparo::pronto)
        .field("tempoSparo", &ModuloSparo::tempoSparo)
        .field("tempoSuono", &ModuloSparo::tempoSuono)
        .field("offsetSparo", &ModuloSparo::offsetSparo)
        .field("velocitaSparo", &ModuloSparo::velocitaSparo)
        .field("altezzaBocca", &ModuloSparo::altezzaBocca)
        .field("intervallo", &ModuloSparo::intervallo)
        .field("intervalloSuono", &ModuloSparo::intervalloSuono)
        .field("ultimoSparo", &ModuloSparo::ultimoSparo)
        .field("alternaSprite", &ModuloSparo::alternaSprite)
        .field("secondoSprite", &ModuloSparo::secondoSprite)
        .field("sottoIlModulo", &ModuloSparo::sottoIlModulo)
        .field("portatore", &ModuloSparo::portatore)
        .field("offsetRuotato", &ModuloSparo::offsetRuotato)
        .field("intervalliCasuali", &ModuloSparo::intervalliCasuali)
        .field("colpiMassimi", &ModuloSparo::colpiMassimi)
        .field("colpiSparati", &ModuloSparo::colpiSparati)
        .field("primoSprite", &ModuloSparo::primoSprite)
        .field("spriteAlternato", &ModuloSparo::spriteAlternato)
        .method("diventaPronto", &ModuloSparo::diventaPronto)
        .method("avvioDopoRitardo", &ModuloSparo::avvioDopoRitardo);
    // This gun has no `modelloSparo` or `ultimoSparo` entry; it lists `oggettoColpo` instead. Code
    // that looks up fields by name cannot treat it like the supplementary gun, although the timer
    // and interval names are the same.
    r.add<SparoGiocatore>("SparoGiocatore")
        .field("abilitato", &SparoGiocatore::abilitato)
        .field("suonoSparo", &SparoGiocatore::suonoSparo)
        .field("volumeSuono", &SparoGiocatore::volumeSuono)
        .field("tempoSparo", &SparoGiocatore::tempoSparo)
        .field("tempoSuono", &SparoGiocatore::tempoSuono)
        .field("offsetSparo", &SparoGiocatore::offsetSparo)
        .field("intervallo", &SparoGiocatore::intervallo)
        .field("intervalloSuono", &SparoGiocatore::intervalloSuono)
        .field("oggettoColpo", &SparoGiocatore::oggettoColpo)
        .field("offsetRuotato", &SparoGiocatore::offsetRuotato)
        .method("ripristina", &SparoGiocatore::ripristina);
    // `offsetRuotato` and `emissioneAttiva` are results, not settings: while the gun is enabled
    // and has its stream, update writes both again, so a value set from outside lasts until the
    // next update. `offsetSparo`, `flusso` and `abilitato` are only read there and keep what they
    // are given.
    r.add<SparoGiocatoreParticellare>("SparoGiocatoreParticellare")
        .field("abilitato", &SparoGiocatoreParticellare::abilitato)
        .field("offsetSparo", &SparoGiocatoreParticellare::offsetSparo)
        .field("flusso", &SparoGiocatoreParticellare::flusso)
        .field("offsetRuotato", &SparoGiocatoreParticellare::offsetRuotato)
        .field("emissioneAttiva", &SparoGiocatoreParticellare::emissioneAttiva);
    // `offsetSparo` is listed, but start overwrites it from the muzzle fields: `latoBocca` 0.5 and
    // `altezzaBocca` 1 give (0.5, 1, 0) whatever was set before. To move the muzzle ahead of
    // start, set those two. A `tempoSparo` of 1 holds the first shot back by one second of enabled
    // time. The private `sorgente_` and `gestore_` are not listed, as start looks them up.
    r.add<SparoGiocatoreSupplementari>("SparoGiocatoreSupplementari")
        .field("abilitato", &SparoGiocatoreSupplementari::abilitato)
        .field("modelloSparo", &SparoGiocatoreSupplementari::modelloSparo)
        .field("altezzaBocca", &SparoGiocatoreSupplementari::altezzaBocca)
        .field("latoBocca", &SparoGiocatoreSupplementari::latoBocca)
        .field("seguiCannone", &SparoGiocatoreSupplementari::seguiCannone)
        .field("bloccaX", &SparoGiocatoreSupplementari::bloccaX)
        .field("bloccaY", &SparoGiocatoreSupplementari::bloccaY)
        .field("suonoSparo", &SparoGiocatoreSupplementari::suonoSparo)
        .field("volumeSuono", &SparoGiocatoreSupplementari::volumeSuono)
        .field("tempoSparo", &SparoGiocatoreSupplementari::tempoSparo)
        .field("tempoSuono", &SparoGiocatoreSupplementari::tempoSuono)
        .field("offsetSparo", &SparoGiocatoreSupplementari::offsetSparo)
        .field("intervallo", &SparoGiocatoreSupplementari::intervallo)
        .field("intervalloSuono", &SparoGiocatoreSupplementari::intervalloSuono)
        .field("ultimoSparo", &SparoGiocatoreSupplementari::ultimoSparo)
        .field("offsetRuotato", &SparoGiocatoreSupplementari::offsetRuotato);
    // Fields and methods are entered by separate calls, so a new method needs its own `.method`
    // line even when the fields it works on are already listed.
    r.add<AutoDistruzSparo>("AutoDistruzSparo")
        .field("effettoFinale", &AutoDistruzSparo::effettoFinale)
        .field("vita", &AutoDistruzSparo::vita)
        .field("vitaIniziale", &AutoDistruzSparo::vitaIniziale)
        .field("scalaTempo", &AutoDistruzSparo::scalaTempo)
        .method("autodistruggi", &AutoDistruzSparo::autodistruggi)
        .method("reimpostaTempo", &AutoDistruzSparo::reimpostaTempo);
    // A type with a single field still needs its own add; its entry is complete at the semicolon
    // like the longer ones.
    r.add<DatiSparo>("DatiSparo").field("valore", &DatiSparo::valore);
    // The adds do not use one another's results, so a new type can go before or after this one, as
    // long as it stays below the early return.
    r.add<MissiliARicerca>("MissiliARicerca")
        .field("nomeMissile", &MissiliARicerca::nomeMissile)
        .field("missiliDisponibili", &MissiliARicerca::missiliDisponibili)
        .field("durataSalvo", &MissiliARicerca::durataSalvo)
        .field("bersagli", &MissiliARicerca::bersagli)
        .field("salvoInVolo", &MissiliARicerca::salvoInVolo)
        .field("salvo", &MissiliARicerca::salvo)
        .field("modelloMissile", &MissiliARicerca::modelloMissile)
        .field("mirini", &MissiliARicerca::mirini)
        .field("tempoSalvo", &MissiliARicerca::tempoSalvo)
        .field("attesaControllo", &MissiliARicerca::attesaControllo)
        .field("suonoLancio", &MissiliARicerca::suonoLancio)
        .field("volumeLancio", &MissiliARicerca::volumeLancio)
        .method("nascondiMirini", &MissiliARicerca::nascondiMirini)
        .method("svuotaBersagli", &MissiliARicerca::svuotaBersagli)
        .method("distruggiMissili", &MissiliARicerca::distruggiMissili);
}

}  // namespace zv
