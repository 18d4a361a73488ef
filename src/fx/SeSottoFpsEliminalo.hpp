// Takes a decorative object out of play when the frame rate drops: a smoothed real frame time
// (each frame moves it a tenth of the way to the frame's real duration) read as frames per second;
// below `sogliaFps` the object goes back to the pool. The average starts at 0, so the first frames
// read a very high rate.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class SeSottoFpsEliminalo : public Component {
public:
    float tempoFrameMedio = 0;  // seconds
    float sogliaFps = 55;
    float fps = 0;

    void update() override;
};

}  // namespace zv
