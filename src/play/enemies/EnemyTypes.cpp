#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"
#include "play/enemies/EseguiAnimSettaggi.hpp"

namespace zv {

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerEnemyTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<EseguiAnimSettaggi>()) return;
    r.add<EseguiAnimSettaggi>("EseguiAnimSettaggi")
        .field("nomeStato", &EseguiAnimSettaggi::nomeStato)
        .field("ritardo", &EseguiAnimSettaggi::ritardo)
        .field("ripeti", &EseguiAnimSettaggi::ripeti)
        .field("ritardoRipetizione", &EseguiAnimSettaggi::ritardoRipetizione)
        .field("animatore", &EseguiAnimSettaggi::animatore)
        .field("armato", &EseguiAnimSettaggi::armato)
        .method("eseguiAnimazione", &EseguiAnimSettaggi::eseguiAnimazione);
}

}  // namespace zv
