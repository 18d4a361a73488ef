// The frame-rate overlay of the developer mode: while enabled, draws "(<fps> fps)" in white near
// the bottom of the screen during the interface pass, from a smoothed frame time on real (unscaled)
// time, so it keeps counting while the game is paused. At start it enables itself exactly when the
// save record's `ModalitaDebug` is set (off without a save manager in the scene).
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class MostraFps : public Component {
public:
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    float tempoFrame = 0;  // smoothed seconds per frame

    // The label's text for the current `tempoFrame`.
    std::string testo() const;

    void start() override;
    void update() override;
    void onGui() override;
};

}  // namespace zv
