/*
 * Runs the fade as a routine with one step per frame.
 */
#include "fx/GhostLive.hpp"

#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

void GhostLive::avviaDissolvenza() {
    sprite = getComponent<SpriteRenderer>();
    if (sprite) startRoutine(routineDissolvenza());
}

Routine GhostLive::routineDissolvenza() {
    SpriteRenderer* sr = sprite.get();
    if (!sr) co_return;
    // Colour is read once, so the tint stays fixed during the fade. At speed 2 with 0.1 s frames
    // alpha goes 0.5, 0.3, 0.1, -0.1 and ends in the fourth step.
    Color c = sr->color;
    c.a = alfaIniziale;
    while (c.a > 0) {
        c.a -= velocitaDissolvenza * Time::deltaTime();
        if (SpriteRenderer* s = sprite.get()) s->color = c;
        if (c.a <= 0) break;
        co_await nextFrame();
    }
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

}  // namespace zv
