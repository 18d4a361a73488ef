// Plays the animator state `nomeStato` on layer 0 `ritardo` seconds after the component is
// enabled and, with `ripeti`, again `ritardoRipetizione` seconds after each full pass. Templates
// often carry it disabled and have it enabled later (an enemy's life thresholds); the hangar calls
// `eseguiAnimazione` for its choice badge.
//
// The animator is the one set on the scene, or the object's own when none is set; it is forgotten
// on disabling and found again on enabling. Without an animator nothing plays.
#pragma once
#include <string>

#include "platform/anim/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class EseguiAnimSettaggi : public Component {
public:
    std::string nomeStato;         // state on layer 0; set on the object
    float ritardo = 0;             // seconds of scaled time before the first play
    bool ripeti = false;           // play again after each pass
    float ritardoRipetizione = 0;  // seconds between the end of a pass and the next play
    Ref<Animator> animatore;       // own animator when not set
    bool armato = false;           // a finished pass may schedule the next

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // Enables the animator and, while this component is enabled, plays `nomeStato` from the start.
    void eseguiAnimazione();

private:
    void prepara();
};

}  // namespace zv
