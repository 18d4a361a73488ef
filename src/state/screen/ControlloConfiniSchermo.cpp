/*
 * Compares an object's position with the screen edges, each moved outward by half the sprite's
 * size. Verifica() refreshes the rectangle, size and position members first and derives the four
 * flags from them.
 */
#include "state/screen/ControlloConfiniSchermo.hpp"

#include <limits>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

LimitiSchermo ControlloConfiniSchermo::CalcolaLimiti() {
    std::optional<LimitiSchermo> schermo = LimitiSchermo::dellaCameraPrincipale();
    if (!schermo) {
        if (!segnalatoSenzaCamera_) {
            segnalatoSenzaCamera_ = true;
            Log::warning("ControlloConfiniSchermo: no main camera; nothing counts as off screen");
        }
        constexpr float inf = std::numeric_limits<float>::infinity();
        // In declaration order: left, right, top, bottom. No finite position lies beyond these
        // edges.
        return {-inf, inf, inf, -inf};
    }
    if (margineAlto != 0) schermo->alto -= margineAlto;
    return *schermo;
}

EsitoConfini ControlloConfiniSchermo::Verifica(const GameObject& oggetto) {
    limiti = CalcolaLimiti();
    if (const auto* sr = oggetto.getComponent<SpriteRenderer>()) {
        Rect b = sr->bounds();
        dimensioneSprite = {b.width, b.height};
    } else {
        // Cleared so that the size of a previously tested sprite is not used for this object.
        dimensioneSprite = {0, 0};
        if (!segnalatoSenzaSprite_) {
            segnalatoSenzaSprite_ = true;
            Log::warning("ControlloConfiniSchermo: \"" + oggetto.name() +
                         "\" has no sprite renderer; tested as a point");
        }
    }
    posizione = oggetto.transform().position();
    const float w = dimensioneSprite.x, h = dimensioneSprite.y, x = posizione.x, y = posizione.y;
    // With alto 5 and h 2, y must exceed 6; at exactly 6 the sprite still counts as touching.
    esito.sopra = y > limiti.alto + h * 0.5f;
    esito.sotto = y < limiti.basso - h * 0.5f;
    esito.aDestra = x > limiti.destra + w * 0.5f;
    esito.aSinistra = x < limiti.sinistra - w * 0.5f;
    return esito;
}

}  // namespace zv
