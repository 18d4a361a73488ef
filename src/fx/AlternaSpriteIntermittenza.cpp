/*
 * Steps through a sprite list on a countdown. start picks the kind of component to draw on and
 * sets the first wait; update counts down, shows the sprite at indice and moves indice on.
 */
#include "fx/AlternaSpriteIntermittenza.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"

namespace zv {

void AlternaSpriteIntermittenza::start() {
    tempoRimasto = intervallo;
    if (daCapo) indice = 0;
    suRenderer = getComponent<SpriteRenderer>() != nullptr;
    if (listaSprite.empty())
        Log::warning("AlternaSpriteIntermittenza on \"" + gameObject().name() + "\" has no sprites to show");
    else if (!suRenderer && !getComponent<Image>())
        Log::error("AlternaSpriteIntermittenza on \"" + gameObject().name() +
                   "\" has neither a sprite renderer nor an image to show its sprites on");
}

void AlternaSpriteIntermittenza::update() {
    if (!attivo) return;
    tempoRimasto -= tempoNonScalato ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Zero still waits: with intervallo 2 and frames of 0.25 s, the change comes on the ninth
    // frame. The overshoot is then dropped, not carried into the next interval.
    if (tempoRimasto >= 0) return;
    tempoRimasto = intervallo;
    if (listaSprite.empty()) return;
    // A position past the end (or a negative one set on the object) starts over.
    if (indice < 0 || indice > static_cast<int>(listaSprite.size()) - 1) indice = 0;
    const auto& sprite = listaSprite[static_cast<std::size_t>(indice)];
    if (suRenderer) {
        if (auto* sr = getComponent<SpriteRenderer>()) sr->sprite = sprite;
    } else if (auto* im = getComponent<Image>()) {
        im->sprite = sprite;
    }
    // May rest one past the end: with three sprites it reaches 3, and the next change wraps it to
    // 0.
    ++indice;
}

}  // namespace zv
