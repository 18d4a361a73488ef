// The colours of a point popup (on "Prefabbricati/UIWorld/ContenitorePuntoC64"): each time the
// pooled popup is spawned its text cycles through `colori`, one every `intervallo` seconds of game
// time, from where the last cycle stopped; one colour is simply taken, none gives white. The cycle
// stops when the popup is disabled (given back to its pool), so no timer outlives a return.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class Text;

class GestisciPunto : public Component {
public:
    std::vector<Color> colori;  // set on the template
    float intervallo = 0.1f;    // seconds between colours
    std::int32_t indiceColore = 0;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    // The next colour of the cycle (by timer).
    void cambiaColore();
    // Back to the first colour and an empty text (the popup is being removed).
    void azzera();

private:
    Text* testo() const;
};

}  // namespace zv
