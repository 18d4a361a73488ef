// Cycles its object's UI text through `colori`: a new colour every `intervallo` seconds of game
// time, the first one `intervallo` seconds after the cycling starts, going on from `indice` (kept
// across stops, so a restarted cycle resumes where it left off). A single colour is shown at once
// and stays; an empty list shows `coloreIniziale`. With `durata` > 0 the cycling stops by itself
// that many seconds after it started. Stopping, and disabling, put `coloreIniziale` back.
// The cycling starts on every enabling unless `avvioManuale` is set; `avviaRotazione` clears it
// for good and starts. Both entry points are called by name (the menu highlights its captions so).
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class RuotaColoriTesto : public Component {
public:
    // Set on the object.
    std::vector<Color> colori;
    float intervallo = 0;  // seconds between colours
    float durata = 0;      // seconds until the cycling stops by itself; 0 or less = never
    bool avvioManuale = false;

    // Taken at start and running state.
    Color coloreIniziale{0, 0, 0, 0};  // the text's colour when the component woke
    int indice = 0;                    // the next colour's position

    void avviaRotazione();
    // Stops the cycling and shows `coloreIniziale`.
    void fermaRotazione();
    // One colour change (the repeating timer).
    void passoColore();

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void avvia();
    void mostra(Color c) const;
};

}  // namespace zv
