// The demo scene's one behaviour: turns its object and reports once a second, so a headless run
// shows that the frame loop, timers and routines are alive. Not used by the game's scenes.
#pragma once
#include "platform/core/Component.hpp"

namespace zv::app {

class DemoSpinner : public Component {
public:
    float degreesPerSecond = 90;

    void start() override;
    void update() override;
    void report();

private:
    Routine pulse();
};

// Registers the demo's components (DemoSpinner, DemoButton) with their fields and methods; once.
void registerDemoTypes();

}  // namespace zv::app
