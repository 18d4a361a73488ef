// Tints its object's sprite with a colour drawn from `colori` at every enabling (a pooled object
// comes back in a new colour), then sets the sprite's alpha to `alfa`. An empty list is filled with
// blue, cyan, green, magenta, red, white and yellow. The shared generator is reseeded from the wall
// clock before each draw.
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class CambiaColoreRandom : public Component {
public:
    std::vector<Color> colori;
    float alfa = 1;
    int indice = 0;  // the position drawn last

    void start() override;
    void onEnable() override;

private:
    void riempiSeVuota();
};

}  // namespace zv
