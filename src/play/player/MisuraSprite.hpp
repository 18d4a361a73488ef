// The world size of the sprite an object shows: the sprite's size in units (pixels over pixels per
// unit) times `scala`. `senzaSprite` is returned when the object has no sprite renderer or sprite.
#pragma once
#include "platform/core/Math.hpp"

namespace zv {

class GameObject;

Vec2 dimensioneSpriteScalata(const GameObject& oggetto, Vec3 scala, Vec2 senzaSprite);

}  // namespace zv
