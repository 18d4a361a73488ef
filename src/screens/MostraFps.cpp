/*
 * Averages the frame time in `update` and draws the resulting rate in `onGui`. The debug flag is
 * read in `start` only.
 */
#include "screens/MostraFps.hpp"

#include <cmath>

#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Gui.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

void MostraFps::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    setEnabled(salvataggi && salvataggi->record.ModalitaDebug);
}

void MostraFps::update() {
    // Moves a tenth of the way to the newest frame time. From 0, steady frames of 0.02 s give
    // 0.002 first, shown as 500 fps, then settle towards 50.
    tempoFrame += (Time::unscaledDeltaTime() - tempoFrame) * 0.1f;
}

std::string MostraFps::testo() const {
    // Before the first measured frame there is no rate to show.
    double fps = tempoFrame > 0 ? 1.0 / tempoFrame : 0.0;
    return text::format("({1:0.} fps)", tempoFrame * 1000.0, fps);
}

void MostraFps::onGui() {
    int w = Screen::width();
    int h = Screen::height();
    GuiStyle stile;
    stile.alignment = TextAnchor::UpperRight;
    stile.color = Color(1, 1, 1, 1);
    stile.fontSize = h * 2 / 110;
    // The right edge lies 50 pixels right of the centre: a width of 1000 spans -450 to 550.
    Rect zona{static_cast<float>(50 - w / 2), static_cast<float>(h - 80), static_cast<float>(w),
              static_cast<float>(h * 2 / 100)};
    Gui::label(zona, testo(), stile);
}

}  // namespace zv
