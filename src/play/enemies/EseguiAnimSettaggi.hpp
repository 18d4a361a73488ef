// Plays the animator state `nomeStato` `ritardo` seconds (game time) after the component is switched
// on, and with `ripeti` again `ritardoRipetizione` seconds after each full play. Often off on a
// template and switched on by an enemy's life threshold; the hangar calls `eseguiAnimazione` itself.
//
// `animatore` is the object's own Animator unless data names another; the chosen animator is kept
// when the component is switched off and on again (a configured one is not swapped for the own).
// A missing animator makes `eseguiAnimazione` do nothing. Its timers stop when it is switched off
// (as when a pooled object goes back).
#pragma once
#include <string>

#include "platform/anim/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class EseguiAnimSettaggi : public Component {
public:
    std::string nomeStato;
    float ritardo = 0;
    bool ripeti = false;
    float ritardoRipetizione = 0;
    Ref<Animator> animatore;
    bool armato = false;

    void eseguiAnimazione();

    void onEnable() override;
    void onDisable() override;
    void update() override;
};

}  // namespace zv
