// The light of a hit flash, shared by the enemies' and the boxes' damage handlers: the object's
// Light2D as it was at start, turned white (intensity 0.2, a random range of 2 to 6 units each
// frame) while the flash runs and put back as it was afterwards. An object without a light flashes
// its sprite only. A plain member of its handler, not a component.
#pragma once
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Light2D;

struct LuceLampo {
    Color coloreLuce = Color::white();
    float intensitaLuce = 1, raggioLuce = 1;

    // Takes `go`'s light and remembers its colour, intensity and range.
    void prendi(GameObject& go);
    // One frame of the flash.
    void accendi();
    void ripristina();

private:
    Ref<Light2D> luce_;
};

}  // namespace zv
