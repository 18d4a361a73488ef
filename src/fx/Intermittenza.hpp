// The general blinker. Every `intervallo` seconds of game time (a step comes in the first frame in
// which the time counted before that frame exceeds the interval) it does one of:
//  - alpha mode (`alternaAlfa`): the sprite swaps between `coloreIniziale` and the same colour with
//    alpha `alfaAlternativo`; a colour changed by someone else meanwhile goes back to
//    `coloreIniziale` at the next step;
//  - white mode (`flashBianco`): the sprite swaps between its own material and "Materiali/Bianco";
//  - visibility mode (neither): the sprite renderer is switched off and on, the collider (and with
//    `conLuce` the light) following it, so a hidden object cannot be hit. Without a sprite renderer
//    the first UI text in the object or its children blinks instead.
// With `conSuono` each step also toggles the object's audio source: its mute in the alpha and
// white modes, the source itself in visibility mode. Alpha and white mode need a sprite renderer;
// without one they do nothing at all.
// `autoSpegnimento` > 0 deactivates the object that many seconds after the component's first start
// (once per component life: a reactivated object blinks but stays on).
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Material.hpp"

namespace zv {

class SpriteRenderer;

class Intermittenza : public Component {
public:
    // Set on the object.
    bool attivo = false;
    bool alternaAlfa = false;
    float alfaAlternativo = 0.5f;
    bool flashBianco = false;
    bool conLuce = false;
    bool inizioInvertito = false;
    bool conSuono = false;
    float intervallo = 0.5f;    // seconds between steps
    float autoSpegnimento = 0;  // seconds after start; 0 = never

    // Taken at start and running state.
    Color coloreIniziale;                         // the sprite's colour at start (opaque white without a sprite)
    float tempoTrascorso = 0;                     // seconds since the last step
    std::shared_ptr<Material> materialeIniziale;  // an own copy of the renderer's material
    std::shared_ptr<Material> materialeBianco;
    Ref<Collider2D> collisore;  // box, polygon, capsule or circle, the first found
    bool biancoMostrato = false;

    // Shows the sprite (or, without one, the text in the children) and enables the collider.
    void Reset();
    // One blink step.
    void alterna();
    // Deactivates the object (the `autoSpegnimento` timer).
    void spegni();

    void start() override;
    void update() override;

private:
    void luceSegue(const SpriteRenderer& sr) const;
    void commutaTesto() const;
    void commutaMuto() const;
};

}  // namespace zv
