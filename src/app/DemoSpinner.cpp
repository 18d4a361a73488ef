/*
 * Moves one object along three separate paths, a per-frame turn, a repeating timer and an endless
 * coroutine, and registers both demo components by name.
 */
#include "app/DemoSpinner.hpp"

#include "app/DemoButton.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Text.hpp"

namespace zv::app {

void DemoSpinner::start() {
    invokeRepeating("report", 1.0f, 1.0f);
    startRoutine(pulse());
}

void DemoSpinner::update() {
    // Scaled by frame time, so the speed holds at any frame rate: at 90 degrees per second a 0.02
    // s frame turns 1.8 degrees.
    transform().rotate({0, 0, degreesPerSecond * Time::deltaTime()});
}

void DemoSpinner::report() {
    Log::info(text::format("demo: {0} at {1:0.0} degrees after {2:0.00} s", name(), transform().eulerAngles().z,
                           Time::time()));
}

Routine DemoSpinner::pulse() {
    for (;;) {
        Vec3 s = transform().localScale();
        // The threshold lies midway between the two sizes, so float rounding can't upset the
        // switch; grow and shrink together take about a second.
        transform().setLocalScale(s.x > 1.05f ? Vec3{1, 1, 1} : Vec3{1.1f, 1.1f, 1});
        co_await waitSeconds(0.5f);
    }
}

void registerDemoTypes() {
    auto& r = TypeRegistry::instance();
    // DemoSpinner stands for both types here: once it is found, a repeat call adds neither again.
    if (r.find<DemoSpinner>()) return;
    r.add<DemoSpinner>("DemoSpinner")
        .field("degreesPerSecond", &DemoSpinner::degreesPerSecond)
        .method("report", &DemoSpinner::report);
    r.add<DemoButton>("DemoButton")
        .field("clickSound", &DemoButton::clickSound)
        .field("volume", &DemoButton::volume)
        .field("label", &DemoButton::label)
        .field("pressedText", &DemoButton::pressedText)
        .method("pressed", &DemoButton::pressed);
}

}  // namespace zv::app
