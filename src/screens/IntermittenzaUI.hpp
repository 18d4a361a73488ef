// Blinks a canvas element. While `attivo`, a step comes in the first frame in which the game time
// counted before that frame exceeds `intervallo` (the count then restarts at 0, the excess is not
// carried over). A step does the first mode that is on:
//  - alpha (`alternaAlfa`): the image swaps between `coloreIniziale` and its own colour with alpha
//    `alfaAlternativo`; a colour changed by someone else meanwhile goes back to `coloreIniziale`;
//  - scale (`alternaScala`): the image's local scale swaps between `scalaIniziale` and
//    `scalaAlternativa` on x and y (z becomes 0);
//  - half-turn (`ribalta`): the element turns 180 degrees about its vertical axis;
//  - visibility (none of them): the image is switched off and on, the light following it with
//    `conLuce`; without an image the first text in the object or its children blinks instead.
// With `conSuono` the alpha and visibility steps also switch the object's audio source on or off.
// Alpha, scale and half-turn need an image on the object and do nothing without one.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Image;

class IntermittenzaUI : public Component {
public:
    // Set on the object.
    bool attivo = false;
    float intervallo = 0.5f;  // seconds between steps
    bool alternaAlfa = false;
    float alfaAlternativo = 0.5f;
    bool alternaScala = false;
    float scalaAlternativa = 0.7f;
    bool ribalta = false;
    bool conLuce = false;
    bool inizioInvertito = false;  // toggles the visibility once at start
    bool conSuono = false;

    // Taken at start and running state.
    Color coloreIniziale;      // the image's colour at start (opaque white without an image)
    Vec2 scalaIniziale;        // the local x and y scale at start
    float tempoTrascorso = 0;  // seconds since the last step

    // Shows the image or, without one, the first text among the children.
    void Reset();
    // One blink step.
    void alterna();

    void start() override;
    void update() override;

private:
    void luceSegue(const Image& im) const;
    void commutaVisibilita();
    void commutaSuono() const;
};

}  // namespace zv
