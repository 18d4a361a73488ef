#include "fx/FxTypes.hpp"

#include "fx/Buffer.hpp"
#include "fx/EseguiSongInPunto.hpp"
#include "fx/EseguiSuonoAllAvvio.hpp"
#include "fx/PlaySuonoSeColliso.hpp"
#include "fx/CollisionePermanente.hpp"
#include "fx/Gestione.hpp"
#include "fx/IconaInventario.hpp"
#include "fx/MassimaPosX.hpp"
#include "fx/ModifPosSeRatioSchermo.hpp"
#include "fx/NonApplicareTime.hpp"
#include "fx/RandomColours.hpp"
#include "fx/RepeatingBackground.hpp"
#include "fx/RetrocediOggettoAllavvio.hpp"
#include "fx/RuotaAsse.hpp"
#include "fx/RuotaLogo.hpp"
#include "fx/RuotaY.hpp"
#include "fx/RuotaZ.hpp"
#include "fx/SincroConCamera.hpp"
#include "fx/Underline.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

void registerFxTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<Buffer>()) return;
    r.add<Buffer>("Buffer").field("numeroPrecarica", &Buffer::numeroPrecarica);
    r.add<EseguiSongInPunto>("EseguiSongInPunto")
        .field("brano", &EseguiSongInPunto::brano)
        .field("altezza", &EseguiSongInPunto::altezza)
        .field("intervallo", &EseguiSongInPunto::intervallo)
        .field("nonInInfinito", &EseguiSongInPunto::nonInInfinito);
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
    r.add<RetrocediOggettoAllavvio>("RetrocediOggettoAllavvio").field("spostamentoY", &RetrocediOggettoAllavvio::spostamentoY);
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
}

}  // namespace zv
