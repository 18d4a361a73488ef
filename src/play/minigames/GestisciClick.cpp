/*
 * Drives the slot button as a small state machine whose state is the label text itself: a click in
 * premuto reads the text and decides what comes next. PLAY arms a countdown that update runs down
 * until STOP is offered, while STOP only blanks the button until another call gives it a label.
 * Label, sprite and "Wait" image change together in impostaEtichetta.
 */
#include "play/minigames/GestisciClick.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"

namespace zv {

void GestisciClick::start() {
    bottone = getComponent<Button>();
    if (Button* b = bottone.get())
        collega(b->onClick, *this, &GestisciClick::premuto);
    else
        Log::error("GestisciClick: \"" + gameObject().name() + "\" has no Button");
    // Only direct children are searched, and the first with a Text wins; later ones are left
    // alone.
    for (Transform* figlio : transform().children())
        if (auto* t = figlio->gameObject().getComponent<Text>()) {
            etichetta = t;
            t->fontStyle = FontStyle::Bold;
            break;
        }
    if (!etichetta) Log::error("GestisciClick: \"" + gameObject().name() + "\" has no label text");
    if (Transform* t = transform().find("Wait")) immagineAttesa = t->gameObject().getComponent<Image>();
    if (!immagineAttesa) Log::error("GestisciClick: no \"Wait\" image under \"" + gameObject().name() + "\"");
}

void GestisciClick::update() {
    if (!inAttesa) return;
    attesa -= Time::unscaledDeltaTime();
    // The clock runs from 2 to just under 1, so STOP appears about one second after PLAY.
    if (attesa >= 1) return;
    inAttesa = false;
    impostaInterattivo(true);
    impostaEtichetta("STOP");
}

std::string GestisciClick::testoEtichetta() const {
    const Text* t = etichetta.get();
    return t ? t->text : std::string();
}

void GestisciClick::mostraAttesa(bool visibile) {
    if (Image* img = immagineAttesa.get()) img->setEnabled(visibile);
}

void GestisciClick::premuto() {
    const std::string testo = testoEtichetta();
    if (testo == "STOP" || testo == "PLAY") {
        // Only PLAY arms the timer. After STOP the button stays blank and disabled until something
        // such as riabilita wakes it.
        if (testo == "PLAY") inAttesa = true;
        impostaInterattivo(false);
        mostraAttesa(true);
        // Cleared directly, because impostaEtichetta would hide the "Wait" image that was just
        // shown.
        if (Text* t = etichetta.get()) t->text.clear();
    } else if (testo == "EXIT") {
        impostaEtichetta("PLAY");
    }
}

void GestisciClick::impostaEtichetta(std::string_view testo) {
    if (Text* t = etichetta.get()) t->text = std::string(testo);
    mostraAttesa(false);
    auto* img = getComponent<Image>();
    if (!img) return;
    if (testo == "PLAY")
        img->sprite = spritePlay;
    else if (testo == "STOP" || testo == "EXIT")
        img->sprite = spriteStop;
}

void GestisciClick::riabilita() {
    impostaInterattivo(true);
    // Dropping the wait keeps update from replacing the new PLAY with STOP.
    inAttesa = false;
    impostaEtichetta("PLAY");
    attesa = attesaIniziale;
}

void GestisciClick::impostaInterattivo(bool attivo) {
    if (Button* b = bottone.get()) b->setInteractable(attivo);
}

}  // namespace zv
