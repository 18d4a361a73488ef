// A full-screen cover that fades in, changes scene once the screen is fully covered, survives the
// change and fades back out over the new scene, then removes its own object. Made by
// AvviaDissolvenza::Dissolvi; a Fader does nothing until `attivo` is set.
//
// The fade advances in the interface pass (onGui), once per run of that pass, by the scaled frame
// time: a time scale of 0 holds it. Rates are per second: each run moves `alpha` a fraction
// clamp(rate * deltaTime, 0, 1) of the way toward 1.1 (covering) or -0.1 (uncovering).
// While it exists, any completed scene load (also one asked for elsewhere) starts the fade-out.
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Fader : public Component {
public:
    bool attivo = false;
    float velocitaEntrata = 0;
    float velocitaUscita = 0;
    std::string scena;
    float alpha = 0;  // strength of the cover, 0..1; the drawn opacity is alpha * colore.a
    Color colore = Color::black();
    bool inUscita = false;  // set by the scene-loaded notification: only fading out from then on

    // Handler of the engine's scene-loaded notification (subscribed while enabled).
    void scenaCaricata(const std::string& nomeScena);

    void onEnable() override;
    void onDisable() override;
    void onGui() override;
    ~Fader() override;

private:
    void disiscrivi();
    int ascolto_ = 0;                    // listener id on the scene-loaded event, 0 when none
    bool caricamentoRichiesto_ = false;  // the load is asked for once per fade
};

}  // namespace zv
