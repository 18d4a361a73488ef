/*
 * Runs a headless engine frame by frame and compares the hooks its probes journal with the order
 * expected. A test creates probes, hooks extra actions onto them, advances the frames and then
 * takes the journal, which empties it, so each comparison covers what happened since the previous
 * one. The parameterized suites put the same steps through a table of cases: switching objects on
 * and off, objects born in mid-frame, fixed steps under a time scale, and exceptions. Several
 * results depend on the frame length of 1/60 s against the fixed step of 0.02 s.
 */
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"

namespace zv::test {
namespace {

using Lifecycle = EngineTest;

TEST_F(Lifecycle, OneFrameRunsThePhasesInOrder) {
    Probe* p = probe("A");
    // A routine runs at once up to its first wait, so routine0 is journaled inside start. It
    // resumes a frame later, after update and the timers, which puts routine1 between ping and
    // lateUpdate.
    p->on["start"] = [](Probe& self) { self.startRoutine(stepEachFrame(self, 3)); };
    p->on["update"] = [](Probe& self) { self.invoke("ping", 0); };
    p->on["lateUpdate"] = [](Probe& self) {
        // The coroutine takes the probe as a parameter and captures nothing. Parameters are kept
        // in the coroutine's frame, while captures would live in this temporary lambda, which is
        // gone by the time the routine resumes.
        self.startRoutine([](Probe& q) -> Routine {
            co_await endOfFrame();
            q.hit("endOfFrame");
        }(self));
    };
    // The object is active, so adding the probe already ran these two hooks, before any frame.
    EXPECT_EQ(take(), (Lines{"A.awake", "A.onEnable"}));
    h.frames(1);  // 1/60 s: no fixed step yet
    EXPECT_EQ(take(), (Lines{"A.start", "A.routine0", "A.update", "A.ping", "A.lateUpdate", "A.endOfFrame"}));
    h.frames(1);  // 2/60 s: one 0.02 s step
    EXPECT_EQ(take(), (Lines{"A.fixedUpdate", "A.update", "A.ping", "A.routine1", "A.lateUpdate", "A.endOfFrame"}));
}

// One row of the activation table: wire prepares the two objects while they are off, act triggers
// the change, and expected is the whole journal afterwards.
struct ActivationCase {
    const char* name;
    // Builds objects X and Y (both with probes, inactive) and wires actions; then X is switched on.
    std::function<void(GameObject& x, GameObject& y)> wire;
    std::function<void(GameObject& x)> act;
    Lines expected;
};

class Activation : public EngineTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(Activation, CallbacksRunSynchronouslyInsideSetActive) {
    GameObject* x = h.create("X");
    GameObject* y = h.create("Y");
    // Switched off before the probes are added; on an active object addComponent would run awake
    // at once and put extra lines in the journal.
    x->setActive(false);
    y->setActive(false);
    x->addComponent<Probe>();
    y->addComponent<Probe>();
    GetParam().wire(*x, *y);
    GetParam().act(*x);
    // No frame has run, so every line here was written during the act itself.
    EXPECT_EQ(take(), GetParam().expected);
}

const auto switchOn = [](GameObject& x) { x.setActive(true); };

// A nested change takes effect inside the hook that asks for it. Parents come before children both
// on the way in and on the way out, and a disabled component on an object switched on gets its
// awake but no onEnable.
INSTANTIATE_TEST_SUITE_P(
    Core, Activation,
    ::testing::Values(ActivationCase{"Plain", [](GameObject&, GameObject&) {}, switchOn, {"X.awake", "X.onEnable"}},
                      ActivationCase{"InsideOnEnable",
                                     [](GameObject& x, GameObject& y) {
                                         // The capture refers to the game object and not to the
                                         // parameter, so the action still works after wire has
                                         // returned. The probe journals a hook before running its
                                         // action, hence X.onEnable ahead of Y's lines.
                                         x.getComponent<Probe>()->on["onEnable"] = [&y](Probe&) { y.setActive(true); };
                                     },
                                     switchOn,
                                     {"X.awake", "X.onEnable", "Y.awake", "Y.onEnable"}},
                      ActivationCase{"InsideOnDisable",
                                     [](GameObject& x, GameObject& y) {
                                         x.getComponent<Probe>()->on["onDisable"] = [&y](Probe&) { y.setActive(true); };
                                     },
                                     [](GameObject& x) {
                                         x.setActive(true);
                                         x.setActive(false);
                                     },
                                     {"X.awake", "X.onEnable", "X.onDisable", "Y.awake", "Y.onEnable"}},
                      ActivationCase{"DeactivatesItselfInOnEnable",
                                     [](GameObject& x, GameObject&) {
                                         x.getComponent<Probe>()->on["onEnable"] = [](Probe& p) {
                                             p.gameObject().setActive(false);
                                         };
                                     },
                                     switchOn,
                                     {"X.awake", "X.onEnable", "X.onDisable"}},
                      ActivationCase{"ChildUnderParent",
                                     [](GameObject& x, GameObject& y) {
                                         // With its parent off, Y's own flag is on but no hook
                                         // runs; Y wakes when X is switched on.
                                         y.transform().setParent(&x.transform());
                                         y.setActive(true);  // still inactive in the hierarchy
                                     },
                                     switchOn,
                                     {"X.awake", "X.onEnable", "Y.awake", "Y.onEnable"}},
                      ActivationCase{"ChildSwitchesParentOff",
                                     [](GameObject& x, GameObject& y) {
                                         y.transform().setParent(&x.transform());
                                         y.setActive(true);
                                         // X is switched off while its own activation is still
                                         // going through the children, and both objects still get
                                         // a matching onDisable.
                                         y.getComponent<Probe>()->on["onEnable"] = [&x](Probe&) { x.setActive(false); };
                                     },
                                     switchOn,
                                     {"X.awake", "X.onEnable", "Y.awake", "Y.onEnable", "X.onDisable", "Y.onDisable"}},
                      ActivationCase{"DisabledComponentAwakesOnly",
                                     [](GameObject& x, GameObject&) { x.getComponent<Probe>()->setEnabled(false); },
                                     switchOn,
                                     {"X.awake"}}),
    [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(Lifecycle, SwitchedOnAndOffInOneFrameNeverStarts) {
    GameObject* x = h.create("X");
    x->setActive(false);
    x->addComponent<Probe>();
    x->setActive(true);
    x->setActive(false);
    // Three frames make 0.05 s: two fixed steps use 0.04 s and 0.01 s is left. The next frame
    // brings that to about 0.027 s, enough for one more step.
    h.frames(3);
    EXPECT_EQ(take(), (Lines{"X.awake", "X.onEnable", "X.onDisable"}));
    x->setActive(true);
    h.frames(1);  // the fourth frame has a fixed step
    // Awake is not repeated, while the start that was never reached runs now, ahead of the fixed
    // step.
    EXPECT_EQ(take(), (Lines{"X.onEnable", "X.start", "X.fixedUpdate", "X.update", "X.lateUpdate"}));
}

TEST_F(Lifecycle, StartRunsOncePerLife) {
    Probe* p = probe("X");
    h.frames(1);
    p->setEnabled(false);
    h.frames(1);
    p->setEnabled(true);
    // Off and on between two frames gives one more onDisable and onEnable pair, but no second
    // start.
    p->gameObject().setActive(false);
    p->gameObject().setActive(true);
    h.frames(1);
    Lines j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "X.start"), 1);
    // Once when the probe was added, once from setEnabled(true) and once from setActive(true). The
    // two updates below belong to the first and third frames, since the probe was disabled during
    // the second.
    EXPECT_EQ(std::count(j.begin(), j.end(), "X.onEnable"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "X.update"), 2);
}

struct LateComerCase {
    const char* name;
    std::function<void(Probe& host)> spawn;  // called from the host's first update
};

class LateComer : public EngineTest, public ::testing::WithParamInterface<LateComerCase> {};

// Whatever a frame creates is awake and enabled at once but starts (and updates) on the next frame.
TEST_P(LateComer, StartsOnTheNextFrame) {
    Probe* host = probe("Host");
    // The flag lives inside the lambda, hence mutable: the spawn happens in the first update and
    // not in those that follow.
    host->on["update"] = [spawn = GetParam().spawn, done = false](Probe& p) mutable {
        if (!done) spawn(p);
        done = true;
    };
    // Drops the host's own awake and onEnable.
    take();
    h.frames(1);
    Lines first = take();
    // The newcomer gets no lateUpdate either in the frame that created it.
    EXPECT_EQ(first, (Lines{"Host.start", "Host.update", "New.awake", "New.onEnable", "Host.lateUpdate"}));
    h.frames(1);
    Lines second = take();
    // Stops the test here if the journal is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), "New.start");
    EXPECT_NE(std::find(second.begin(), second.end(), "New.update"), second.end());
}

INSTANTIATE_TEST_SUITE_P(
    Core, LateComer,
    ::testing::Values(LateComerCase{"AddedComponent",
                                    [](Probe&) {
                                        Engine::current().scene().createObject("New")->addComponent<Probe>();
                                    }},
                      LateComerCase{"InstantiatedObject",
                                    [](Probe&) {
                                        // A template (the dormant store runs no callbacks); the clone carries the label.
                                        GameObject* src = Resources::templateStore().createObject("Src");
                                        // The clone's name would be "Src(Clone)". The label is a
                                        // registered field, so it is copied and the journal lines
                                        // read "New".
                                        src->addComponent<Probe>()->label = "New";
                                        instantiate(src);
                                    }}),
    [](const auto& caso) { return std::string(caso.param.name); });

struct FixedCase {
    float timeScale;
    int frames;
    int steps;
};

class FixedSteps : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, StepEvery0_02SecondsOfScaledTime) {
    Probe* p = probe("F");
    // A value no step can have, so it shows whether the hook ran at all.
    float seenDelta = -1;
    // Inside fixedUpdate the delta is the fixed step, whatever the frame length or the time scale.
    p->on["fixedUpdate"] = [&](Probe&) { seenDelta = Time::deltaTime(); };
    Time::setTimeScale(GetParam().timeScale);
    h.frames(GetParam().frames);
    Lines j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "F.fixedUpdate"), GetParam().steps);
    if (GetParam().steps > 0) {
        EXPECT_FLOAT_EQ(seenDelta, 0.02f);
    }
}

// The steps are frames / 60 * scale / 0.02: 120 frames at half speed are 1 s of scaled time and 50
// steps, 60 frames at double speed are 2 s and 100 steps. At scale 0 time stands still and no step
// runs.
INSTANTIATE_TEST_SUITE_P(Core, FixedSteps,
                         ::testing::Values(FixedCase{1, 60, 50}, FixedCase{1, 120, 100}, FixedCase{0.5f, 120, 50},
                                           FixedCase{2, 60, 100}, FixedCase{0, 120, 0}));

struct ThrowCase {
    const char* hook;
    const char* logged;
};

class Exceptions : public EngineTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(Exceptions, AreLoggedAndTheFrameGoesOn) {
    Log::setEcho(false);
    Probe* bad = probe("Bad");
    Probe* good = probe("Good");
    std::string hook = GetParam().hook;
    if (hook == "timer") {
        bad->invoke("boom", 0);
    } else if (hook == "routine") {
        // The wait comes first so that the exception is thrown when the engine resumes the
        // routine, not inside startRoutine.
        bad->startRoutine([](Probe&) -> Routine {
            co_await nextFrame();
            throw std::runtime_error("boom");
        }(*bad));
    } else {
        bad->on[hook] = [](Probe&) { throw std::runtime_error("boom"); };
    }
    // Three frames also cover the fixedUpdate case, which would have no step in a single frame.
    h.frames(3);
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, GetParam().logged)) << hook;
    Lines j = take();
    // One call per frame: the other probe's exception cut short neither this phase nor the frames
    // after it.
    EXPECT_EQ(std::count(j.begin(), j.end(), "Good.update"), 3);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Good.lateUpdate"), 3);
    (void)good;
}

INSTANTIATE_TEST_SUITE_P(Core, Exceptions,
                         ::testing::Values(ThrowCase{"start", "Exception in Probe.start on \"Bad\": boom"},
                                           ThrowCase{"update", "Exception in Probe.update on \"Bad\": boom"},
                                           ThrowCase{"fixedUpdate", "Exception in Probe.fixedUpdate"},
                                           ThrowCase{"lateUpdate", "Exception in Probe.lateUpdate"},
                                           ThrowCase{"timer", "Exception in Probe.boom on \"Bad\": boom"},
                                           ThrowCase{"routine", "Exception in a routine: boom"}),
                         [](const auto& caso) { return std::string(caso.param.hook); });

TEST_F(Lifecycle, ExceptionInAwakeStillEnables) {
    Log::setEcho(false);
    GameObject* x = h.create("X");
    x->setActive(false);
    Probe* p = x->addComponent<Probe>();
    p->on["awake"] = [](Probe&) { throw std::runtime_error("bad awake"); };
    x->setActive(true);
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains("Exception in Probe.awake on \"X\": bad awake"));
    // The awake line is there because the probe journals the hook before the action throws;
    // onEnable follows all the same.
    EXPECT_EQ(take(), (Lines{"X.awake", "X.onEnable"}));
}

}  // namespace
}  // namespace zv::test
