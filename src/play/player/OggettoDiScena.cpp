#include "play/player/OggettoDiScena.hpp"

#include "platform/core/Log.hpp"
#include "state/screen/EstensioniTransform.hpp"

namespace zv {

OggettoDiScena::OggettoDiScena(std::string chi, std::string radice, std::string figlio)
    : chi_(std::move(chi)), radice_(std::move(radice)), figlio_(std::move(figlio)) {}

GameObject* OggettoDiScena::cerca() {
    if (GameObject* go = trovato_.get()) return go;
    GameObject* radice = GameObject::find(radice_);
    if (!radice) return nullptr;
    if (figlio_.empty()) {
        trovato_ = radice;
    } else if (Transform* t = EstensioniTransform::TrovaFiglioProfondo(radice->transform(), figlio_)) {
        trovato_ = &t->gameObject();
    }
    return trovato_.get();
}

GameObject* OggettoDiScena::get() {
    GameObject* go = cerca();
    if (!go && !segnalato_) {
        segnalato_ = true;
        Log::error(chi_ + ": oggetto mancante: " + (figlio_.empty() ? radice_ : radice_ + "/" + figlio_));
    }
    return go;
}

bool OggettoDiScena::attivo() {
    GameObject* go = get();
    return go && go->activeInHierarchy();
}

}  // namespace zv
