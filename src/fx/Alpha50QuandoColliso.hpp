// On a brick: the first solid contact shows its broken picture ("mattoncinoBrokn", through the
// brick's CambiaSprite) and stops its animator, so the picture stays. A brick that is fading out
// (its animator in "Sfumatura" on layer 0) keeps the picture it has.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class Collision2D;

class Alpha50QuandoColliso : public Component {
public:
    void onCollisionEnter2D(Collision2D& collisione) override;
};

}  // namespace zv
