/*
 * Finds the thumb's input component at start, then clears its drag block from a timer.
 */
#include "fx/AttivaComandiDopoTotSec.hpp"

#include "platform/core/Log.hpp"
#include "play/player/InputManager.hpp"

namespace zv {

void AttivaComandiDopoTotSec::start() {
    GameObject* pollice = GameObject::find("Pollice");
    inputPollice = pollice ? pollice->getComponent<InputManager>() : nullptr;
    if (!inputPollice) Log::error("AttivaComandiDopoTotSec: no InputManager on \"Pollice\"; the thumb stays blocked");
    // Scheduled even when nothing was found; the callback checks the reference again, which also
    // covers a thumb destroyed meanwhile.
    invoke("sbloccaComandi", secondi);
}

void AttivaComandiDopoTotSec::sbloccaComandi() {
    if (InputManager* input = inputPollice.get()) input->trascinamentoBloccato = false;
}

}  // namespace zv
