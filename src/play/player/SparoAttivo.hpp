// The firing switch on the ship's shot holder "OggettoSparo": the guns under the holder fire only
// while it is on. The thumb input turns it on every frame the thumb is dragged and off on release
// (unless the level keeps firing); the death and respawn steps turn it off.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class SparoAttivo : public Component {
public:
    bool attivo = false;
};

}  // namespace zv
