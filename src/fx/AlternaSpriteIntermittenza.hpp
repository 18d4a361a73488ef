// Shows the sprites of `listaSprite` one after the other, one every `intervallo` seconds, on the
// object's sprite renderer or, without one, on its UI image. The first change comes one full
// interval after start; with `daCapo` it starts from the first sprite, otherwise from `indice` as
// set. With `tempoNonScalato` it counts real time and keeps changing while the game is paused.
// An empty list changes nothing (logged at start).
#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {

class AlternaSpriteIntermittenza : public Component {
public:
    // Set on the object.
    bool attivo = true;
    bool tempoNonScalato = true;
    bool daCapo = false;
    std::vector<std::shared_ptr<Sprite>> listaSprite;
    float intervallo = 2;  // seconds

    // Running state.
    bool suRenderer = false;  // the object has a sprite renderer (else the UI image is used)
    float tempoRimasto = 0;   // seconds to the next change
    int indice = 0;           // the next position to show

    void start() override;
    void update() override;
};

}  // namespace zv
