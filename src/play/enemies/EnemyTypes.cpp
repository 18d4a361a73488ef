/*
 * Describes the enemy, boss and box components to the type registry: each entry pairs a
 * component's name in data with its members, and some entries add methods under a name.
 * registerEnemyTypes runs three group helpers and then adds the remaining four types itself. Each
 * of these blocks is guarded by a lookup of the type it adds first, so one can be skipped without
 * the others. The strings are separate from the C++ names, so renaming a member leaves its key as
 * it was. Live state such as timers and flags is registered beside the settings.
 */
#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/CambiaSprite.hpp"
#include "play/enemies/GuardaCentro.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/MoveForward1.hpp"
#include "play/enemies/BossInit.hpp"
#include "play/enemies/EseguiAnimSettaggi.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/SeguiPath.hpp"
#include "play/enemies/SparoNemico.hpp"
#include "play/enemies/AnimaRegalino.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"

namespace zv {

namespace {

// The enemies' life and death.
void registraDannoNemici(TypeRegistry& r) {
    // This guard covers only GestoreDannoNemici, the one type added by this helper. The boxes and
    // the aiming types have their own, so returning here stops nothing else.
    if (r.find<GestoreDannoNemici>()) return;
    // Each key here matches its member's name letter for letter. Renaming a member means changing
    // its key and the data that uses it as well, or leaving the old key in place on purpose.
    r.add<GestoreDannoNemici>("GestoreDannoNemici")
        .field("vita", &GestoreDannoNemici::vita)
        .field("vitaIniziale", &GestoreDannoNemici::vitaIniziale)
        .field("danno", &GestoreDannoNemici::danno)
        .field("puntiColpo", &GestoreDannoNemici::puntiColpo)
        .field("puntiMorte", &GestoreDannoNemici::puntiMorte)
        .field("dropMin", &GestoreDannoNemici::dropMin)
        .field("dropMax", &GestoreDannoNemici::dropMax)
        .field("percentualeStessoTipo", &GestoreDannoNemici::percentualeStessoTipo)
        .field("esplode", &GestoreDannoNemici::esplode)
        .field("effettoEsplosione", &GestoreDannoNemici::effettoEsplosione)
        .field("sogliaVisibilita", &GestoreDannoNemici::sogliaVisibilita)
        .field("filtroNome", &GestoreDannoNemici::filtroNome)
        .field("scudi", &GestoreDannoNemici::scudi)
        .field("collegati", &GestoreDannoNemici::collegati)
        .field("colpitoDaCollisioni", &GestoreDannoNemici::colpitoDaCollisioni)
        .field("flashSpriteProprio", &GestoreDannoNemici::flashSpriteProprio)
        .field("flashSpriteFigli", &GestoreDannoNemici::flashSpriteFigli)
        .field("lampoAlColpo", &GestoreDannoNemici::lampoAlColpo)
        .field("vibraAlColpo", &GestoreDannoNemici::vibraAlColpo)
        .field("lampettoAllaMorte", &GestoreDannoNemici::lampettoAllaMorte)
        .field("senzaMorteAutomatica", &GestoreDannoNemici::senzaMorteAutomatica)
        .field("vibraAVitaZero", &GestoreDannoNemici::vibraAVitaZero)
        .field("chiudeLivello", &GestoreDannoNemici::chiudeLivello)
        .field("idAchievement", &GestoreDannoNemici::idAchievement)
        .field("mattoncino", &GestoreDannoNemici::mattoncino)
        .field("nascondiAltroOggetto", &GestoreDannoNemici::nascondiAltroOggetto)
        .field("oggettoDaNascondere", &GestoreDannoNemici::oggettoDaNascondere)
        .field("attivaOggetti", &GestoreDannoNemici::attivaOggetti)
        .field("attivaAnimazioni", &GestoreDannoNemici::attivaAnimazioni)
        .field("flashAttivo", &GestoreDannoNemici::flashAttivo)
        .field("timerFlash", &GestoreDannoNemici::timerFlash)
        .field("colpiMissile", &GestoreDannoNemici::colpiMissile)
        .field("senzaDrop", &GestoreDannoNemici::senzaDrop)
        .field("timerContatto", &GestoreDannoNemici::timerContatto)
        .field("materialiRipristinati", &GestoreDannoNemici::materialiRipristinati)
        .field("vibrazioneFatta", &GestoreDannoNemici::vibrazioneFatta)
        .method("muori", &GestoreDannoNemici::muori)
        .method("reimposta", &GestoreDannoNemici::reimposta)
        .method("uccidiSenzaPremio", &GestoreDannoNemici::uccidiSenzaPremio)
        .method("vittoriaRitardata", &GestoreDannoNemici::vittoriaRitardata);
}

// The boxes: their damage and points, and the gifts they hand out.
void registraScatole(TypeRegistry& r) {
    // One guard serves both box types: GestoreDannoInanimato is looked up, and AnimaRegalino is
    // taken to be there whenever it is. If GestoreDannoInanimato were registered elsewhere first,
    // AnimaRegalino would be left out.
    if (r.find<GestoreDannoInanimato>()) return;
    // `regali` is the count that AnimaRegalino::colpo lowers: from 1, one gift takes it to 0 and
    // the next update shows the empty box. The score component, the materials and `luce` are not
    // registered, since start sets them up again.
    r.add<GestoreDannoInanimato>("GestoreDannoInanimato")
        .field("puntiColpo", &GestoreDannoInanimato::puntiColpo)
        .field("regali", &GestoreDannoInanimato::regali)
        .field("regaliIniziali", &GestoreDannoInanimato::regaliIniziali)
        .field("danno", &GestoreDannoInanimato::danno)
        .field("flashAbilitato", &GestoreDannoInanimato::flashAbilitato)
        .field("flashAttivo", &GestoreDannoInanimato::flashAttivo)
        .field("timerFlash", &GestoreDannoInanimato::timerFlash)
        .method("reimposta", &GestoreDannoInanimato::reimposta)
        .method("svuota", &GestoreDannoInanimato::svuota)
        .method("distruggi", &GestoreDannoInanimato::distruggi);
    // No keys: its one member is the animator, which awake finds on the object, and the gift count
    // belongs to GestoreDannoInanimato.
    r.add<AnimaRegalino>("AnimaRegalino");
}

// Enemy aiming, guns, paths and timed animations.
void registraMiraENemici(TypeRegistry& r) {
    // GuardaPlayer stands for the five types of this helper. A type added below shares its guard.
    if (r.find<GuardaPlayer>()) return;
    // impostaBersaglio, which BossInit calls directly on each turret, is not among the registered
    // methods.
    r.add<GuardaPlayer>("GuardaPlayer")
        .field("bersaglio", &GuardaPlayer::bersaglio)
        .field("velocitaRotazione", &GuardaPlayer::velocitaRotazione)
        .field("fermo", &GuardaPlayer::fermo)
        .field("mantieniRotazione", &GuardaPlayer::mantieniRotazione)
        .field("segnaBersagli", &GuardaPlayer::segnaBersagli)
        .field("angoloMin", &GuardaPlayer::angoloMin)
        .field("angoloMax", &GuardaPlayer::angoloMax)
        .method("Reset", &GuardaPlayer::Reset)
        .method("togliSegno", &GuardaPlayer::togliSegno);
    r.add<SparoNemico>("SparoNemico")
        .field("modelloSparo", &SparoNemico::modelloSparo)
        .field("offsetSparo", &SparoNemico::offsetSparo)
        .field("intervallo", &SparoNemico::intervallo)
        .field("cono", &SparoNemico::cono)
        .field("sempreInCono", &SparoNemico::sempreInCono)
        .field("periodoAlternanza", &SparoNemico::periodoAlternanza)
        .field("silenzio", &SparoNemico::silenzio)
        .field("tempoSparo", &SparoNemico::tempoSparo)
        .method("alternaFuoco", &SparoNemico::alternaFuoco);
    // `Reset` is also a method name on GuardaPlayer; each is registered on its own type.
    r.add<SeguiPath>("SeguiPath")
        .field("oggettoDaMuovere", &SeguiPath::oggettoDaMuovere)
        .field("nomePercorso", &SeguiPath::nomePercorso)
        .field("velocita", &SeguiPath::velocita)
        .field("attivo", &SeguiPath::attivo)
        .field("punti", &SeguiPath::punti)
        .field("progresso", &SeguiPath::progresso)
        .method("Reset", &SeguiPath::Reset);
    // `torrette` holds Refs to the turret objects, and BossInit::start walks it once, so turrets
    // put in the list later are not aimed by it.
    r.add<BossInit>("BossInit").field("torrette", &BossInit::torrette);
    // Keep the method's name in step with the text that prepara and update pass to invoke and
    // cancelInvoke, as a mismatch there would still compile. `armato` is live state: update clears
    // it on scheduling a repeat, and eseguiAnimazione sets it again.
    r.add<EseguiAnimSettaggi>("EseguiAnimSettaggi")
        .field("nomeStato", &EseguiAnimSettaggi::nomeStato)
        .field("ritardo", &EseguiAnimSettaggi::ritardo)
        .field("ripeti", &EseguiAnimSettaggi::ripeti)
        .field("ritardoRipetizione", &EseguiAnimSettaggi::ritardoRipetizione)
        .field("animatore", &EseguiAnimSettaggi::animatore)
        .field("armato", &EseguiAnimSettaggi::armato)
        .method("eseguiAnimazione", &EseguiAnimSettaggi::eseguiAnimazione);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerEnemyTypes() {
    // The helpers come before the guard below, so all three run on every call and decide for
    // themselves whether to add anything.
    auto& r = TypeRegistry::instance();
    registraDannoNemici(r);
    registraMiraENemici(r);
    registraScatole(r);
    // From here one guard covers MoveForward, MoveForward1, GuardaCentro and CambiaSprite
    // together. A type added above this line needs a guard of its own.
    if (r.find<MoveForward>()) return;
    r.add<MoveForward>("MoveForward")
        .field("fermaConCamera", &MoveForward::fermaConCamera)
        .field("velocitaMin", &MoveForward::velocitaMin)
        .field("velocitaMax", &MoveForward::velocitaMax)
        .field("velocita", &MoveForward::velocita)
        .field("ritardo", &MoveForward::ritardo)
        .field("tempoAtteso", &MoveForward::tempoAtteso)
        .field("seguiNave", &MoveForward::seguiNave)
        .field("nomeBersaglio", &MoveForward::nomeBersaglio)
        .field("bloccaX", &MoveForward::bloccaX)
        .field("bloccaY", &MoveForward::bloccaY)
        .field("bersaglio", &MoveForward::bersaglio);
    // Names no base, so the keys it has in common with MoveForward (`velocitaMin`, `velocitaMax`
    // and `velocita`) are listed again here, and a change to one list does not reach the other.
    r.add<MoveForward1>("MoveForward1")
        .field("velocitaMin", &MoveForward1::velocitaMin)
        .field("velocitaMax", &MoveForward1::velocitaMax)
        .field("velocita", &MoveForward1::velocita)
        .field("deriva", &MoveForward1::deriva);
    // The component and its method differ only in the case of the first letter: "GuardaCentro" is
    // the type, "guardaCentro" the call on it.
    r.add<GuardaCentro>("GuardaCentro")
        .field("rotazioneAttiva", &GuardaCentro::rotazioneAttiva)
        .field("limitaAngolo", &GuardaCentro::limitaAngolo)
        .field("angolo", &GuardaCentro::angolo)
        .method("guardaCentro", &GuardaCentro::guardaCentro);
    // `listaIndici` is left out because ImpostaSprite rebuilds it from `indiciSenzaCollider` on
    // each call with a non-empty text. With `spriteCasuale` set and sprites in the list, start
    // overwrites `indiceCasuale`, so a value from data lasts only until then.
    r.add<CambiaSprite>("CambiaSprite")
        .field("rendererSprite", &CambiaSprite::rendererSprite)
        .field("immagine", &CambiaSprite::immagine)
        .field("listaSprite", &CambiaSprite::listaSprite)
        .field("spriteCasuale", &CambiaSprite::spriteCasuale)
        .field("indiciSenzaCollider", &CambiaSprite::indiciSenzaCollider)
        .field("indiceCasuale", &CambiaSprite::indiceCasuale);
}

}  // namespace zv
