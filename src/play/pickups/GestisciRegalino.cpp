/*
 * Draws a gift's value on enabling and pays it out on Die; label and payout both go through
 * punti(), so the amount paid is the amount shown.
 */
#include "play/pickups/GestisciRegalino.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/ui/Text.hpp"
#include "play/hud/Score.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

void GestisciRegalino::onEnable() {
    // Drawn before the label is looked up, so a gift without one still pays. Limits 1 and 5 give 1
    // to 4, hence 10 to 40 points.
    valore = Random::range(valoreMin, valoreMax);
    Text* testo = nullptr;
    for (Text* t : gameObject().getComponentsInChildren<Text>(true))
        if (t->gameObject().name() == "Punto") {
            testo = t;
            break;
        }
    if (!testo) {
        Log::error("GestisciRegalino: \"" + gameObject().name() + "\" has no \"Punto\" text child");
        return;
    }
    testo->text = std::to_string(punti());
}

void GestisciRegalino::start() {
    score_ = Score::diScena();
}

void GestisciRegalino::Die() {
    if (Score* s = score_.get()) s->aggiungiPunti(punti());
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

}  // namespace zv
