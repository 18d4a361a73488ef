// The numbers and look of one ship model, on "PlayerShip" (the model in use) and on each model child
// "Astro1".."Astro7" of the ship template. Plain data set on the template; the model switch copies a
// model's values onto the ship's own component, which the clamps, the thumb input and the bars read.
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class DatiModelloAstronave : public Component {
public:
    float distanzaAvanti = 0;       // world units the ship rides above the thumb (ship-ahead mode)
    float margineSuperiore = 0;     // world units kept between the ship's centre and the top edge
    Ref<GameObject> oggettoSprite;  // object whose sprite gives the ship's measured size
    std::string nomeFiamma;         // child of "Fiamma" shown for this model
    float altezzaFiamma = 0;        // local height of "Fiamma" for this model
    float energia = 0;
    bool haScudo = false;
    float capacitaScudo = 0;
};

}  // namespace zv
