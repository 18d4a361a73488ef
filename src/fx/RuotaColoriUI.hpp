// Makes its object's UI image cycle through `colori` while the component is enabled: a new colour
// every `intervallo` seconds of game time, the first one `intervallo` seconds after enabling, from
// `indice` onwards (kept across enablings). A single colour is shown at once and stays; no colours
// show `coloreIniziale`. With `fermaDopo` > 0 the cycling stops that many seconds after enabling
// (the component stays enabled). Stopping, and disabling, put `coloreIniziale` back on the image.
// `coloreIniziale` is the image's colour at the component's first start; before it (the first
// enabling comes earlier) it is transparent black.
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class RuotaColoriUI : public Component {
public:
    // Set on the object.
    bool disattivato = false;  // enabling does nothing
    float intervallo = 0;      // seconds
    std::vector<Color> colori;
    float fermaDopo = 0;  // seconds; 0 = never

    // Taken at start and running state.
    Color coloreIniziale{0, 0, 0, 0};
    int indice = 0;  // the next position

    // The colour at `indice`, advancing it (back to 0 first when it stands at the end).
    Color prossimoColore();
    // Shows the next colour (the repeating timer).
    void passoColore();
    // Stops the cycling and shows `coloreIniziale`.
    void fermaColori();

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void mostra(Color c) const;
};

}  // namespace zv
