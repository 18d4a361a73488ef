/*
 * Start stores the sprite's colour with alpha 0; update steps that stored alpha and copies the
 * whole colour to the renderer, overwriting colour changes made elsewhere while the fade runs.
 */
#include "fx/Sfuma_In_Out.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

void Sfuma_In_Out::start() {
    if (auto* sr = getComponent<SpriteRenderer>()) {
        colore = sr->color;
    } else {
        Log::error("Sfuma_In_Out on \"" + gameObject().name() + "\" has no sprite renderer to fade");
    }
    colore.a = 0;
}

void Sfuma_In_Out::update() {
    if (!inCorso) return;
    auto* sr = getComponent<SpriteRenderer>();
    if (!sr) return;
    // Tested before the step, so the frame that reaches the limit is still shown and `inCorso`
    // clears in the next.
    const bool finito = sfumaIn ? colore.a >= 1 : colore.a <= 0;
    if (finito) {
        inCorso = false;
        return;
    }
    colore.a = math::smoothDamp(colore.a, sfumaIn ? 1.0f : 0.0f, velocitaSfumatura, tempoSfumatura, Time::deltaTime());
    sr->color = colore;
}

}  // namespace zv
