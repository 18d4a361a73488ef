/*
 * Searches a transform's descendants by recursion.
 */
#include "state/screen/EstensioniTransform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

Transform* EstensioniTransform::TrovaFiglioProfondo(const Transform& padre, std::string_view nome) {
    for (Transform* figlio : padre.children())
        if (figlio->gameObject().name() == nome) return figlio;
    // A's whole subtree comes before B's, so a match at A/Y/X wins over one at B/X.
    for (Transform* figlio : padre.children())
        if (Transform* t = TrovaFiglioProfondo(*figlio, nome)) return t;
    return nullptr;
}

}  // namespace zv
