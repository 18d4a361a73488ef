/*
 * Enters the HUD components in the type registry, giving each a name and the fields and methods
 * that can be reached by name. Registration runs in two groups, each guarded by its own first
 * type, so a repeated call adds nothing. The members are passed as pointers: renaming one in its
 * class breaks the build here, but the quoted name beside it is not checked and has to be kept in
 * step by hand.
 */
#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "play/hud/BtnRotazion.hpp"
#include "play/hud/GestioneBottoni.hpp"
#include "play/hud/GestisciPunto.hpp"
#include "play/hud/MessaggioADatoPunto.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/hud/MostraTestoSottoSprite.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/hud/distruggiPunto.hpp"

namespace zv {

namespace {

// The HUD's buttons and the tilt toggle (own early return).
void registraBottoni(TypeRegistry& r) {
    // One check stands for both types below, so they have to be added together; a type registered
    // in this group from elsewhere would not be noticed.
    if (r.find<GestioneBottoni>()) return;
    // Only the five button references are entered as fields. The panels, the music object, the
    // save record and the level manager are looked up by start, so a value set from outside would
    // be replaced there.
    r.add<GestioneBottoni>("GestioneBottoni")
        .field("bottoneMenu", &GestioneBottoni::bottoneMenu)
        .field("bottoneAudio", &GestioneBottoni::bottoneAudio)
        .field("bottoneChiudiAudio", &GestioneBottoni::bottoneChiudiAudio)
        .field("bottoneLegenda", &GestioneBottoni::bottoneLegenda)
        .field("bottoneChiudiLegenda", &GestioneBottoni::bottoneChiudiLegenda)
        .method("chiediUscita", &GestioneBottoni::chiediUscita)
        .method("esciAlMenu", &GestioneBottoni::esciAlMenu)
        .method("nonUscire", &GestioneBottoni::nonUscire)
        .method("apriAudio", &GestioneBottoni::apriAudio)
        .method("chiudiAudio", &GestioneBottoni::chiudiAudio)
        .method("apriLegenda", &GestioneBottoni::apriLegenda)
        .method("chiudiLegenda", &GestioneBottoni::chiudiLegenda)
        .method("mostraTutorialRazzi", &GestioneBottoni::mostraTutorialRazzi);
    // The ship and the dialog panel are left out because start finds them by name; the two sprites
    // have no such lookup and must be supplied from outside.
    r.add<BtnRotazion>("BtnRotazion")
        .field("spriteAttivo", &BtnRotazion::spriteAttivo)
        .field("spriteSpento", &BtnRotazion::spriteSpento)
        .method("commuta", &BtnRotazion::commuta);
}

}  // namespace

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerHudTypes() {
    [[maybe_unused]] auto& r = TypeRegistry::instance();
    // Comes before the Score check on purpose: placed after it, the buttons would be skipped
    // whenever Score is already registered.
    registraBottoni(r);
    // Guards everything down to the end of the function, so a type added below is registered only
    // on the call that first adds Score.
    if (r.find<Score>()) return;
    r.add<Score>("Score")
        .field("punteggio", &Score::punteggio)
        .field("punteggioMostrato", &Score::punteggioMostrato)
        .field("puntiCombo", &Score::puntiCombo)
        .field("puntiSpeciali", &Score::puntiSpeciali)
        .method("azzeraPuntiCombo", &Score::azzeraPuntiCombo)
        .method("azzeraPuntiSpeciali", &Score::azzeraPuntiSpeciali);
    r.add<MostraPuntoIngame>("MostraPuntoIngame")
        .field("senzaPopup", &MostraPuntoIngame::senzaPopup)
        .field("maxPopup", &MostraPuntoIngame::maxPopup);
    // The text component is not entered, as it is searched for among the children at each use. The
    // name cambiaColore is also the string GestisciPunto gives to invokeRepeating and
    // cancelInvoke, so rename all of them together. A starting indiceColore outside the list is
    // harmless: the first tick sets it to 0.
    r.add<GestisciPunto>("GestisciPunto")
        .field("colori", &GestisciPunto::colori)
        .field("intervallo", &GestisciPunto::intervallo)
        .field("indiceColore", &GestisciPunto::indiceColore)
        .method("cambiaColore", &GestisciPunto::cambiaColore)
        .method("azzera", &GestisciPunto::azzera);
    // The small initial is part of the class name and is repeated in the string.
    r.add<distruggiPunto>("distruggiPunto")
        .field("durata", &distruggiPunto::durata)
        .field("trascorso", &distruggiPunto::trascorso);
    r.add<MostraTestoSottoSprite>("MostraTestoSottoSprite")
        .field("testo", &MostraTestoSottoSprite::testo)
        .field("scartoY", &MostraTestoSottoSprite::scartoY)
        .field("seguito", &MostraTestoSottoSprite::seguito);
    // FineAnimazione has a capital, unlike the other two methods; the string follows the class's
    // spelling exactly.
    r.add<UsaTabellone>("UsaTabellone")
        .field("ritardo", &UsaTabellone::ritardo)
        .field("suono3", &UsaTabellone::suono3)
        .field("suono4", &UsaTabellone::suono4)
        .field("suono5", &UsaTabellone::suono5)
        .field("volume", &UsaTabellone::volume)
        .field("animazioneA", &UsaTabellone::animazioneA)
        .field("animazioneB", &UsaTabellone::animazioneB)
        .field("animazioneAlternativa", &UsaTabellone::animazioneAlternativa)
        .field("animazioneForzata", &UsaTabellone::animazioneForzata)
        .field("testo", &UsaTabellone::testo)
        .field("alternanza", &UsaTabellone::alternanza)
        .field("animazioneInAttesa", &UsaTabellone::animazioneInAttesa)
        .method("FineAnimazione", &UsaTabellone::FineAnimazione)
        .method("avviaAnimazione", &UsaTabellone::avviaAnimazione)
        .method("nascondiTesto", &UsaTabellone::nascondiTesto);
    // The last entry of the group; new HUD types can follow it, under the same Score check.
    r.add<MessaggioADatoPunto>("MessaggioADatoPunto")
        .field("altezza", &MessaggioADatoPunto::altezza)
        .field("mostrato", &MessaggioADatoPunto::mostrato)
        .method("riarma", &MessaggioADatoPunto::riarma);
}

}  // namespace zv
