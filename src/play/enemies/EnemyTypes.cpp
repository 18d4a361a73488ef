#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"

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
    [[maybe_unused]] auto& r = TypeRegistry::instance();
    registraDannoNemici(r);
}

}  // namespace zv
