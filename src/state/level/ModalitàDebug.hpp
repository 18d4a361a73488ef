// Carries the developer mode into the save record when its scene starts: in the development
// editor the scene's settings are copied over; on a device the mode is always switched off, so a
// record from a debug session plays normally. Shows the frame-rate overlay ("MostraFps", on the
// same object) exactly while the mode is on. Does nothing per frame.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class ModalitàDebug : public Component {
public:
    bool attiva = false;    // set on the scene: developer mode wanted (editor only)
    float partenza = 0.0f;  // set on the scene: camera start height for the start at the boss
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;

    // The start-up for the given host: `nellEditor` true inside the development editor. `start`
    // passes the real one.
    void applica(bool nellEditor);

private:
    void mostraOverlay(bool on);
};

}  // namespace zv
