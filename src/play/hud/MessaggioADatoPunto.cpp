/*
 * Compares the camera's height with `altezza` each frame and posts the score message through the
 * board. `mostrato` is the latch: `update` sets it, and `riarma` clears it.
 */
#include "play/hud/MessaggioADatoPunto.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/localization/Localization.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"

namespace zv {

namespace {
constexpr float kRiarmo = 10;
}

void MessaggioADatoPunto::start() {
    camera = GameObject::find("Main Camera");
    if (!camera) Log::error("MessaggioADatoPunto: no \"Main Camera\" in the scene");
    tabellone = UsaTabellone::diScena();
    score = Score::diScena();
}

void MessaggioADatoPunto::update() {
    if (mostrato || !camera || camera->transform().position().y < altezza) return;
    mostrato = true;
    // Without a counter the message still appears, with a score of 0.
    const std::int64_t punti = score ? score->punteggio : 0;
    if (tabellone)
        tabellone->mostraMessaggio(
            std::to_string(punti) + "<br>" + Localization::instance().get("Livello.ContinuaCosi"), 0, false, true);
    // Started even when there is no board, so the latch reopens either way.
    invoke("riarma", kRiarmo);
}

}  // namespace zv
