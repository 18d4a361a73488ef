/*
 * Draws a random tint at each enabling. Both start and onEnable make sure the colour list is
 * filled, and the drawn position stays in indice.
 */
#include "fx/CambiaColoreRandom.hpp"

#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

void CambiaColoreRandom::start() {
    riempiSeVuota();
}

void CambiaColoreRandom::onEnable() {
    // Filled before the draw, because an empty list would leave no valid position to index.
    riempiSeVuota();
    auto* sr = getComponent<SpriteRenderer>();
    if (!sr) {
        Log::error("CambiaColoreRandom on \"" + gameObject().name() + "\" has no sprite renderer to tint");
        return;
    }
    riseminaDaOrologio();
    // The size must be an excluded bound: seven colours need positions 0 to 6.
    indice = Random::range(0, static_cast<int>(colori.size()));
    sr->color = colori[static_cast<std::size_t>(indice)];
    // Replaces the list colour's own alpha: white with alfa 0.5 becomes {1, 1, 1, 0.5}.
    sr->color.a = alfa;
}

void CambiaColoreRandom::riempiSeVuota() {
    if (!colori.empty()) return;
    colori = {
        {0, 0, 1, 1},                            // blue
        {0, 1, 1, 1},                            // cyan
        {0, 1, 0, 1},                            // green
        {1, 0, 1, 1},                            // magenta
        {1, 0, 0, 1},                            // red
        {1, 1, 1, 1},                            // white
        {1, 235.0f / 255.0f, 4.0f / 255.0f, 1},  // yellow
    };
}

}  // namespace zv
