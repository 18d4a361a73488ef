// Slides a background to the right in an endless loop: it moves `velocita` units per second of game
// time and jumps back by `lunghezza` units each time it has travelled that far. The offset is read
// from the game clock (seconds of game time since the application started), so the background
// stands still while the time scale is 0 and keeps its phase across scene loads.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class RepeatingBackground : public Component {
public:
    static constexpr float kVelocita = 80;
    static constexpr float kLunghezza = 346;

    // Both are overwritten at start with kVelocita and kLunghezza, whatever the object sets.
    float velocita = kVelocita;  // units per second
    float lunghezza = kLunghezza;
    // The object's world x and y at start; the loop runs from there.
    Vec2 posizioneIniziale;

    void start() override;
    void update() override;
};

}  // namespace zv
