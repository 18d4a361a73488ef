#include "fx/FxTypes.hpp"

#include "fx/Buffer.hpp"
#include "fx/EseguiSongInPunto.hpp"
#include "fx/EseguiSuonoAllAvvio.hpp"
#include "fx/PlaySuonoSeColliso.hpp"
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
}

}  // namespace zv
