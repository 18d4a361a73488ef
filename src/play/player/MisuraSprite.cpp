#include "play/player/MisuraSprite.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace zv {

Vec2 dimensioneSpriteScalata(const GameObject& oggetto, Vec3 scala, Vec2 senzaSprite) {
    auto* sr = oggetto.getComponent<SpriteRenderer>();
    if (!sr || !sr->sprite) return senzaSprite;
    const Vec2 s = sr->sprite->size();
    return {s.x * scala.x, s.y * scala.y};
}

}  // namespace zv
