/*
 * Drives the engine frame by frame through the harness and checks named timers, coroutine routines
 * and the clocks. A probe records its calls as lines such as "T.ping". Tests set up a probe,
 * advance time with h.frames or h.seconds, then call take(), which returns the recorded lines and
 * empties the record, and count what they find. Tables of cases cover the timing rules, and single
 * tests cover logging, nesting and ownership.
 */
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Time.hpp"

namespace zv::test {
namespace {

// Matches whole lines, so calls of other methods or of other probes are not counted.
int pings(const Lines& j, const std::string& who = "T") {
    return static_cast<int>(std::count(j.begin(), j.end(), who + ".ping"));
}

struct TimerCase {
    const char* name;
    std::function<void(Probe& p)> arrange;  // before the first frame
    // Measured in unscaled time, so a case that changes the time scale covers less scaled time
    // than this.
    float seconds;                          // then run this long
    int expectedPings;
};

class Timers : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

// Arranging comes before any frame has run, so the delays count from time zero.
TEST_P(Timers, FireByScaledTime) {
    Probe* p = probe("T");
    GetParam().arrange(*p);
    h.seconds(GetParam().seconds);
    EXPECT_EQ(pings(take()), GetParam().expectedPings);
}

// The count follows from the due times. Repeating with first delay 0.1 and period 0.25 fires at
// 0.1, 0.35, 0.6 and 0.85, which makes four in one second; the next would be due at 1.1.
INSTANTIATE_TEST_SUITE_P(
    Core, Timers,
    ::testing::Values(TimerCase{"NotBeforeItsDelay", [](Probe& p) { p.invoke("ping", 0.5f); }, 0.45f, 0},
                      TimerCase{"AfterItsDelay", [](Probe& p) { p.invoke("ping", 0.5f); }, 0.55f, 1},
                      TimerCase{"DuplicatesAllFire",
                                [](Probe& p) {
                                    // A second invoke of the same name adds a timer and does not
                                    // replace the first, so all three fire.
                                    p.invoke("ping", 0.1f);
                                    p.invoke("ping", 0.1f);
                                    p.invoke("ping", 0.2f);
                                },
                                0.5f, 3},
                      TimerCase{"RepeatingFromFirstDelay", [](Probe& p) { p.invokeRepeating("ping", 0.1f, 0.25f); },
                                1.0f, 4},
                      TimerCase{"DisabledOwnerStillFires",
                                [](Probe& p) {
                                    p.invoke("ping", 0.1f);
                                    // Disabling the component does not hold back its timers.
                                    p.setEnabled(false);
                                },
                                0.2f, 1},
                      TimerCase{"InactiveOwnerStillFires",
                                [](Probe& p) {
                                    // Due at 0.1, 0.2 and 0.3, so three fire within 0.35 seconds
                                    // although the object is inactive.
                                    p.invokeRepeating("ping", 0.1f, 0.1f);
                                    p.gameObject().setActive(false);
                                },
                                0.35f, 3},
                      TimerCase{"CancelByName",
                                [](Probe& p) {
                                    p.invoke("ping", 0.1f);
                                    p.invoke("ping", 0.2f);
                                    p.invoke("boom", 0.1f);
                                    // One call removes both pending pings, whatever their delays.
                                    p.cancelInvoke("ping");
                                },
                                0.5f, 0},
                      TimerCase{"CancelAll",
                                [](Probe& p) {
                                    p.invokeRepeating("ping", 0.1f, 0.1f);
                                    p.cancelInvoke();
                                },
                                0.5f, 0},
                      TimerCase{"TimeScaleZeroPauses",
                                [](Probe& p) {
                                    p.invoke("ping", 0.1f);
                                    // Scaled time stands still at scale 0, so the delay never runs
                                    // out.
                                    Time::setTimeScale(0);
                                },
                                1.0f, 0},
                      TimerCase{"HalfTimeScaleDoubles",
                                [](Probe& p) {
                                    p.invoke("ping", 0.3f);
                                    // A run of 0.55 seconds at half speed is 0.275 scaled seconds,
                                    // just short of the 0.3 delay.
                                    Time::setTimeScale(0.5f);
                                },
                                0.55f, 0},
                      TimerCase{"ZeroPeriodRefused", [](Probe& p) { p.invokeRepeating("ping", 0, 0); }, 0.2f, 0},
                      TimerCase{"NegativePeriodRefused", [](Probe& p) { p.invokeRepeating("ping", 0, -1); }, 0.2f, 0}),
    [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(EngineTest, RefusedPeriodIsLogged) {
    // The error is expected, so it is kept off the console; the harness log still records it.
    Log::setEcho(false);
    Probe* p = probe("T");
    p->invokeRepeating("ping", 0, 0);
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "invokeRepeating(\"ping\") on \"T\" refused"));
    // A refused call leaves no timer pending.
    EXPECT_FALSE(p->isInvoking("ping"));
}

TEST_F(EngineTest, TimersReportAndDieWithTheirComponent) {
    Probe* p = probe("T");
    p->invoke("ping", 0.1f);
    EXPECT_TRUE(p->isInvoking("ping"));
    // Without a name, isInvoking reports whether the component has a timer of whatever name.
    EXPECT_TRUE(p->isInvoking());
    EXPECT_FALSE(p->isInvoking("other"));
    // The component goes before its timer is due at 0.1, and the pending timer goes with it.
    destroy(p);
    h.seconds(0.3f);
    EXPECT_EQ(pings(take()), 0);
}

TEST_F(EngineTest, UnknownTimerMethodIsLogged) {
    Log::setEcho(false);
    Probe* p = probe("T");
    p->invoke("Missing", 0);
    // The zero-delay timer needs a frame to come due before the log is read.
    h.frames(1);
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains("Trying to Invoke method: Probe.Missing couldn't be called."));
}

// Delay 0: this frame's timer phase when asked before it, else the next frame's.
struct ZeroDelayCase {
    // Serves both as the key of the probe hook and as the name of the test case.
    const char* askedIn;
    // 1 if the ping comes in the frame that asked for it, 0 if it comes in the next.
    int sameFrame;
};

class ZeroDelay : public EngineTest, public ::testing::WithParamInterface<ZeroDelayCase> {};

TEST_P(ZeroDelay, FiresInTheDocumentedTimerPhase) {
    Probe* p = probe("T");
    h.frames(1);  // started
    std::string hook = GetParam().askedIn;
    bool asked = false;
    p->on[hook] = [&](Probe& self) {
        // The hook runs again in the second frame; without this flag it would ask again and add
        // pings to the count.
        if (asked) return;
        asked = true;
        self.invoke("ping", 0);
    };
    // The frame measured below is the second: the first with a fixed step.
    take();
    h.frames(1);
    EXPECT_EQ(pings(take()), GetParam().sameFrame) << hook;
    h.frames(1);
    // The two counts add up to one: the timer fires once, in one frame or the other.
    EXPECT_EQ(pings(take()), 1 - GetParam().sameFrame) << hook;
}

// fixedUpdate and update come before the timer phase, so their timers fire in the same frame;
// lateUpdate comes after it.
INSTANTIATE_TEST_SUITE_P(Core, ZeroDelay,
                         ::testing::Values(ZeroDelayCase{"fixedUpdate", 1}, ZeroDelayCase{"update", 1},
                                           ZeroDelayCase{"lateUpdate", 0}),
                         [](const auto& caso) { return std::string(caso.param.askedIn); });

TEST_F(EngineTest, ZeroDelayAskedInsideATimerWaitsForTheNextFrame) {
    Probe* p = probe("T");
    int n = 0;
    p->on["ping"] = [&](Probe& self) {
        // Re-arms from inside the callback. If new timers joined the phase already running, n
        // would reach 3 in the first frame.
        if (++n < 3) self.invoke("ping", 0);
    };
    p->invoke("ping", 0);
    h.frames(1);
    EXPECT_EQ(n, 1);
    h.frames(2);
    EXPECT_EQ(n, 3);
}

// ---- routines -----------------------------------------------------------------------------------

Routine waitThenPing(Probe& p, float seconds, bool realtime) {
    // The coroutine frame keeps only a reference to the probe, so the probe has to outlive the
    // routine.
    if (realtime)
        co_await waitRealtime(seconds);
    else
        co_await waitSeconds(seconds);
    p.ping();
}

struct WaitCase {
    const char* name;
    bool realtime;
    float timeScale;
    // Unscaled seconds to run, whichever clock the wait uses.
    float run;
    int expected;
};

class RoutineWaits : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheirClock) {
    Probe* p = probe("T");
    // Set before the routine starts, so its whole wait passes at this scale.
    Time::setTimeScale(GetParam().timeScale);
    p->startRoutine(waitThenPing(*p, 0.5f, GetParam().realtime));
    h.seconds(GetParam().run);
    EXPECT_EQ(pings(take()), GetParam().expected);
}

// The wait is 0.5 seconds. At half scale, 0.9 seconds of running gives 0.45 scaled seconds, too
// few, and 1.1 gives 0.55, enough. The realtime wait ends after 0.5 seconds even at scale 0.
INSTANTIATE_TEST_SUITE_P(
    Core, RoutineWaits,
    ::testing::Values(WaitCase{"ScaledEarly", false, 1, 0.45f, 0}, WaitCase{"ScaledDone", false, 1, 0.55f, 1},
                      WaitCase{"ScaledPaused", false, 0, 2.0f, 0}, WaitCase{"ScaledSlow", false, 0.5f, 0.9f, 0},
                      WaitCase{"ScaledSlowDone", false, 0.5f, 1.1f, 1}, WaitCase{"RealIgnoresPause", true, 0, 0.55f, 1},
                      WaitCase{"RealEarly", true, 1, 0.45f, 0}),
    [](const auto& caso) { return std::string(caso.param.name); });

Routine child(Probe& p, Lines& out) {
    out.push_back("child begin");
    co_await nextFrame();
    out.push_back("child end");
    (void)p;
}

Routine parent(Probe& p, Lines& out) {
    out.push_back("parent begin");
    // Awaiting a routine runs its first step at once, inside the parent's step, and the parent
    // resumes only after the child has ended.
    co_await child(p, out);
    out.push_back("parent after child");
}

TEST_F(EngineTest, ChildRoutineRunsFirstAndTheParentWaitsForIt) {
    Probe* p = probe("T");
    Lines out;
    p->startRoutine(parent(*p, out));
    EXPECT_EQ(out, (Lines{"parent begin", "child begin"}));  // the first steps run at once
    h.frames(3);
    EXPECT_EQ(out, (Lines{"parent begin", "child begin", "child end", "parent after child"}));
    // Nothing stays registered once parent and child have both finished.
    EXPECT_EQ(h.scene().runningRoutines(), 0u);
}

struct StopCase {
    const char* name;
    std::function<void(Probe& p, Harness& h)> stop;
    int ticks;  // in the next three frames
};

class RoutineStops : public EngineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, NeverResumeOnAStoppedOwner) {
    Probe* p = probe("T");
    Ref<Probe> ref = p;
    // A routine holding a shared resource shows that its frame is freed when it stops.
    auto held = std::make_shared<int>(1);
    // Watches the resource without keeping it alive, so it expires when the last shared_ptr, the
    // one in the routine, is destroyed.
    std::weak_ptr<int> watch = held;
    // The probe and the resource are passed as parameters because parameters are stored in the
    // coroutine frame. Captures would live in the temporary lambda object, which is gone by the
    // time the routine resumes.
    p->startRoutine([](Probe& self, std::shared_ptr<int> keep) -> Routine {
        for (;;) {
            self.hit("tick");
            co_await nextFrame();
        }
        (void)keep;
    }(*p, std::move(held)));
    h.frames(2);
    GetParam().stop(*p, h);
    // Drops the ticks made before the stop, so only the next three frames count.
    take();
    h.frames(3);
    Lines j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "T.tick"), GetParam().ticks);
    // A routine that ticked in all three frames is still running and rightly holds the resource.
    if (GetParam().ticks < 3) {
        EXPECT_TRUE(watch.expired());
    }
}

// Deactivating the object or calling stopAllRoutines ends the routine before its next tick.
// Disabling the component does not end it, so that case keeps all three ticks.
INSTANTIATE_TEST_SUITE_P(
    Core, RoutineStops,
    ::testing::Values(StopCase{"Deactivated", [](Probe& p, Harness&) { p.gameObject().setActive(false); }, 0},
                      StopCase{"ParentDeactivated",
                               [](Probe& p, Harness& h) {
                                   // The probe's own object is not switched off here; it becomes
                                   // inactive only through its new parent.
                                   GameObject* up = h.create("Up");
                                   p.transform().setParent(&up->transform());
                                   up->setActive(false);
                               },
                               0},
                      // Destruction is deferred: the routine still runs in the frame that ends with it.
                      StopCase{"Destroyed", [](Probe& p, Harness&) { destroy(&p.gameObject()); }, 1},
                      StopCase{"ComponentDestroyed", [](Probe& p, Harness&) { destroy(&p); }, 1},
                      StopCase{"StopAll", [](Probe& p, Harness&) { p.stopAllRoutines(); }, 0},
                      StopCase{"ComponentDisabled", [](Probe& p, Harness&) { p.setEnabled(false); }, 3}),
    [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(EngineTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    Probe* p = probe("T");
    p->startRoutine([](Probe& self) -> Routine {
        self.hit("before");
        self.gameObject().setActive(false);
        self.hit("after");  // the step goes on until it waits
        co_await nextFrame();
        self.hit("never");
    }(*p));
    h.frames(3);
    Lines j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "T.after"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "T.never"), 0);
    // The routine has been removed, not merely left suspended.
    EXPECT_EQ(h.scene().runningRoutines(), 0u);
    // Starting one on an inactive object is refused.
    Log::setEcho(false);
    // A refused start returns an id that tests false.
    EXPECT_FALSE(p->startRoutine(stepEachFrame(*p, 1)));
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains("Coroutine couldn't be started because the the game object 'T' is inactive!"));
}

TEST_F(EngineTest, StopOneRoutineById) {
    Probe* p = probe("T");
    p->label = "A";
    // Both routines record the same lines, so only the id tells them apart.
    RoutineId a = p->startRoutine(stepEachFrame(*p, 10));
    p->startRoutine(stepEachFrame(*p, 10));
    take();
    p->stopRoutine(a);
    h.frames(2);
    Lines j = take();
    // The remaining routine adds one line in each of the two frames; four lines would mean that
    // the stop had no effect.
    EXPECT_EQ(std::count_if(j.begin(), j.end(), [](auto& s) { return s.rfind("A.routine", 0) == 0; }), 2);
}

// ---- clocks -------------------------------------------------------------------------------------

TEST_F(EngineTest, ClocksAdvanceByTheHeadlessDelta) {
    // Thirty frames of 1/60 second make half a second.
    h.frames(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 1 / 60.f, 1e-6f);
    Time::setTimeScale(0);
    // At scale 0 these frames add another half second to the unscaled and realtime clocks and
    // nothing to scaled time.
    h.frames(30);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0f, 1e-4f);
    EXPECT_EQ(Time::deltaTime(), 0);
    Time::setTimeScale(-3);
    // A negative scale is clamped to 0.
    EXPECT_EQ(Time::timeScale(), 0);
    Time::setTargetFrameRate(30);
    // The scale returns to 1 so that deltaTime shows the new frame length of 1/30 second.
    Time::setTimeScale(1);
    h.frames(1);
    EXPECT_NEAR(Time::deltaTime(), 1 / 30.f, 1e-6f);
}

}  // namespace
}  // namespace zv::test
