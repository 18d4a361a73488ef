// A headless run repeats: the same scene with the same scripted input, run twice in one process,
// ends with the same objects in the same places, the same texts on screen (scores included), the
// same generator state and the same reseeding clock. Level tests follow this model: load the level,
// play a script, record, and compare two runs (or one run with a stored record).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Registration.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Text.hpp"
#include "support/Harness.hpp"
#include "support/RunRecord.hpp"

namespace zv::test {
namespace {

struct RunCase {
    const char* scene;
    int frames;
    ScriptedInput (*script)();
    const char* endsIn;  // the scene the script leads to
};
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.scene;
}

Vec2 at(float x, float y) {
    return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
}

// Taps through the cover, then on the menu's middle button.
ScriptedInput tapThroughTheMenu() {
    ScriptedInput s;
    s.pointerDown(0.1f, at(0.5f, 0.5f)).pointerUp(0.15f, at(0.5f, 0.5f));
    s.pointerDown(1.5f, at(0.5f, 0.5f)).pointerUp(1.55f, at(0.5f, 0.5f));
    return s;
}

// Drags across the demo's objects while its physics and animations run.
ScriptedInput dragAcrossTheDemo() {
    ScriptedInput s;
    s.pointerDown(0.2f, at(0.2f, 0.3f)).pointerMove(0.5f, at(0.6f, 0.5f)).pointerMove(0.9f, at(0.8f, 0.7f));
    s.pointerUp(1.2f, at(0.8f, 0.7f));
    return s;
}

// One run in a fresh engine with a fresh data folder: scene, script, frames, then the record.
RunRecord runOnce(const RunCase& c) {
    TempFolder data;
    Services::device().setDataFolder(data.path());
    Harness h(repoAssets(), [] { app::registerAllTypes(); });
    app::installSystems(h.engine());
    EXPECT_TRUE(h.loadScene(c.scene));
    if (auto* input = h.engine().system<InputSystem>()) input->play(c.script());
    h.frames(c.frames);
    RunRecord r = recordRun(h.engine());
    for (const Text* t : h.engine().scene().findObjectsOfType<Text>())
        r.add("text " + t->gameObject().name() + ": " + t->text);
    return r;
}

class Determinism : public ::testing::TestWithParam<RunCase> {};

TEST_P(Determinism, TwoRunsOfOneSceneAndScriptEndAlike) {
    RunRecord first = runOnce(GetParam());
    RunRecord second = runOnce(GetParam());
    ASSERT_GT(first.lines.size(), 3u);
    EXPECT_EQ(first.lines.front(), std::string("scene ") + GetParam().endsIn);
    EXPECT_EQ(first, second) << first.diff(second);
}

INSTANTIATE_TEST_SUITE_P(Scenes, Determinism,
                         ::testing::Values(RunCase{"Cover", 300, tapThroughTheMenu, "Crediti"},
                                           RunCase{"Demo", 240, dragAcrossTheDemo, "Demo"}),
                         [](const auto& run) { return std::string(run.param.scene); });

TEST(HeadlessClock, OneMillisecondPerFrameStepFromTheSeedAndTheSameWithinAFrame) {
    EngineOptions o;
    o.assets = repoAssets();
    o.seed = 5000;
    Engine engine(o);
    EXPECT_EQ(Random::wallClockMilliseconds(), 5000);
    engine.runFrames(3);  // 3 / 60 s
    EXPECT_EQ(Random::wallClockMilliseconds(), 5050);
    EXPECT_EQ(Random::wallClockMilliseconds(), 5050);  // nothing moves it within the frame
    Random::initState(7);
    const int a = Random::range(0, 1000000);
    Engine again(o);  // a new engine starts the generator from the seed again
    EXPECT_EQ(Random::wallClockMilliseconds(), 5000);
    Random::initState(7);
    EXPECT_EQ(Random::range(0, 1000000), a);
}

}  // namespace
}  // namespace zv::test
