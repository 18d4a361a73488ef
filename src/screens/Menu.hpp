// The simple menu panel: a "Gioca" button that fades into the first level, and the five buttons
// of its child "Panel_Home" ("Gioca", "Settaggi", "Potenzia", "Punteggi", "Crediti") sliding in one
// after the other, 0.2 s apart (scaled time), by playing "SxToDx" on each one's animator.
#pragma once
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class Menu : public Component {
public:
    std::vector<Ref<Animator>> animatori;  // filled at start, five entries
    bool fermo = false;                    // stops the slide-in
    Ref<GameObject> pulsanteGioca;
    float attesa = 0;  // seconds since the last slide-in
    int indice = 0;    // next animator to start

    static constexpr float kIntervallo = 0.2f;

    void start() override;
    void update() override;
    // "Gioca": stops the slide-in and fades (opaque black, in 5, out 0.5) into "01-Liv".
    void gioca();
};

}  // namespace zv
