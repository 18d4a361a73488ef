// Fades its object's sprite in from transparent while `inCorso`: each frame the alpha takes one
// smooth-damp step towards 1 (smoothing time `tempoSfumatura` seconds, velocity carried in
// `velocitaSfumatura`, game time), so the defaults give about 0.94 after 2 s and 0.99 after 3 s
// at any frame rate. `inCorso` clears itself once the alpha reaches 1. The start only takes the
// colour (alpha 0); the renderer changes in the first running frame.
// With `sfumaIn` off it steps towards 0 instead and ends at alpha 0 or below; it starts from the
// stored colour, which the start leaves at alpha 0, so such a fade ends in its first frame.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Sfuma_In_Out : public Component {
public:
    // Set on the object.
    bool inCorso = false;
    bool sfumaIn = true;
    float tempoSfumatura = 1;     // seconds
    float velocitaSfumatura = 1;  // alpha per second, kept from frame to frame

    Color colore;  // the sprite's colour at start, alpha 0; then the colour being shown

    void start() override;
    void update() override;
};

}  // namespace zv
