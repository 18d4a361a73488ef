#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/CambiaSprite.hpp"
#include "play/enemies/GuardaCentro.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/MoveForward1.hpp"

namespace zv {

namespace {

// The enemies' life and death.
void registraDannoNemici(TypeRegistry& r) {
    if (r.find<GestoreDannoNemici>()) return;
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

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerEnemyTypes() {
    auto& r = TypeRegistry::instance();
    registraDannoNemici(r);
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
    r.add<MoveForward1>("MoveForward1")
        .field("velocitaMin", &MoveForward1::velocitaMin)
        .field("velocitaMax", &MoveForward1::velocitaMax)
        .field("velocita", &MoveForward1::velocita)
        .field("deriva", &MoveForward1::deriva);
    r.add<GuardaCentro>("GuardaCentro")
        .field("rotazioneAttiva", &GuardaCentro::rotazioneAttiva)
        .field("limitaAngolo", &GuardaCentro::limitaAngolo)
        .field("angolo", &GuardaCentro::angolo)
        .method("guardaCentro", &GuardaCentro::guardaCentro);
    r.add<CambiaSprite>("CambiaSprite")
        .field("rendererSprite", &CambiaSprite::rendererSprite)
        .field("immagine", &CambiaSprite::immagine)
        .field("listaSprite", &CambiaSprite::listaSprite)
        .field("spriteCasuale", &CambiaSprite::spriteCasuale)
        .field("indiciSenzaCollider", &CambiaSprite::indiciSenzaCollider)
        .field("indiceCasuale", &CambiaSprite::indiceCasuale);
}

}  // namespace zv
