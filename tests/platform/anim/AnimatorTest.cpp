/*
 * Plays the "Animation/Prova" controller from the test fixtures on a small tree, an object with a
 * Probe and a child with another, and reads back what the Animator wrote. Time advances in frames
 * of 1/60 s, so 30 frames stand for half a second and the expected poses follow from the clip
 * times. Results come back three ways: transforms and probe fields set by curves, the probe's
 * count raised by clip events, and the reported state of a layer. Misuse is expected to end in the
 * log and leave the Animator usable. The last two tests need no scene and check the parsing of
 * controllers and clips from JSON alone.
 */
#include "platform/anim/Animator.hpp"

#include <gtest/gtest.h>

#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// A component other modules might write: a colour, a name, a method for events.
struct Probe : Component {
    Color color;
    std::string label;
    int marks = 0;
    // Called by the clips' events through the registered name "Segna", so the count tells how many
    // events have reached this object.
    void segna() { ++marks; }
};

// Runs for the harness of every fixture while the registry is shared by the whole process, hence
// the check before Probe is added. The names given here are the ones that curves and events look
// up, so they must match the fixture's JSON.
void registerTypes() {
    registerAnimTypes();
    auto& r = TypeRegistry::instance();
    if (!r.find<Probe>())
        r.add<Probe>("Probe")
            .field("color", &Probe::color)
            .field("label", &Probe::label)
            .method("Segna", &Probe::segna);
}

class AnimatorTest : public ::testing::Test {
protected:
    // The child and both probes exist before the controller is set, as its curves address them by
    // name. A failure is only expected and not asserted, because gtest's ASSERT macros cannot be
    // used in a constructor.
    AnimatorTest() {
        installAnim(h.engine());
        go = h.create("Nave");
        child = h.create("Figlio", go);
        child->addComponent<Probe>();
        probe = go->addComponent<Probe>();
        anim = go->addComponent<Animator>();
        EXPECT_TRUE(anim->setController("Animation/Prova"));
    }
    // The time scale is global. A test that sets it to 0 would otherwise freeze the ones after it.
    ~AnimatorTest() override { Time::setTimeScale(1); }
    float y() const { return go->transform().localPosition().y; }

    // Owns the scene: the pointers below refer to objects in it and are never deleted here.
    test::Harness h{test::fixtures() / "anim", registerTypes};
    GameObject* go = nullptr;
    GameObject* child = nullptr;
    Probe* probe = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, PlaysForwardAndHoldsTheLastPose) {
    anim->play("Sale", 0, 0);
    h.frames(30);
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
    // 90 frames in all, 1.5 s of a 1 s clip. The pose stays at the last key while the normalized
    // time goes on counting past 1.
    h.frames(60);
    EXPECT_FLOAT_EQ(y(), 1.0f);
    EXPECT_NEAR(anim->currentState(0).normalizedTime, 1.5f, 1e-3f);
}

TEST_F(AnimatorTest, NegativeSpeedPlaysBackwardsFromTheEnd) {
    // At negative speed, starting at time 0 means starting from the end: one frame later the
    // height is 59/60, after 30 frames a half, and after 70 it rests at 0.
    anim->speed = -1;
    anim->play("Sale", 0, 0);
    h.frames(1);
    EXPECT_NEAR(y(), 1 - 1.0f / 60, 1e-4f);
    h.frames(29);
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
    h.frames(40);
    EXPECT_FLOAT_EQ(y(), 0.0f);
    EXPECT_EQ(probe->marks, 1);  // the event at 0.5 s, passed once backwards
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
    // "Fermo" loops a 0.5 s clip with an event at 0.1 s: two passes in a second.
    h.frames(60);
    // The events fall at 0.1 s and, in the second pass, at 0.6 s.
    EXPECT_EQ(probe->marks, 2);
    // A clip that does not loop fires once, however long it is held.
    anim->play("Sale", 0, 0);
    // Three seconds on a 1 s clip: the time runs past the event once and the held pose does not
    // fire it again.
    h.frames(180);
    EXPECT_EQ(probe->marks, 3);
    // Playing it again is a new pass.
    anim->play("Sale", 0, 0);
    h.frames(60);
    EXPECT_EQ(probe->marks, 4);
}

TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
    anim->play("Sale", 0, 0);
    Time::setTimeScale(0);
    h.frames(30);
    EXPECT_EQ(y(), 0.0f);
    // The mode is changed without a new play, so the state goes on from 0 where the stopped clock
    // had held it.
    anim->updateMode = AnimatorUpdateMode::UnscaledTime;
    h.frames(30);
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, StateInfoReportsNameTimeAndLength) {
    AnimatorStateInfo info = anim->currentState(0);
    EXPECT_TRUE(info.isName("Fermo"));
    EXPECT_FALSE(info.isName("Sale"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    anim->play("Veloce");
    h.frames(15);
    info = anim->currentState(0);
    EXPECT_TRUE(info.isName("Veloce"));
    // The reported length is the playing time, 1 s / 2 = 0.5 s. The 15 frames are 0.25 s, hence a
    // normalized time of 0.5.
    EXPECT_FLOAT_EQ(info.length, 0.5f);  // a 1 s clip at speed 2
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1e-4f);
    // The second layer reports its state even though its weight is 0. A layer that does not exist
    // gives an empty record instead of an error.
    EXPECT_EQ(anim->currentState(1).name, "Alto");
    EXPECT_EQ(anim->currentState(7).name, "");
}

TEST_F(AnimatorTest, PlayWithoutATimeLeavesTheCurrentStateRunning) {
    anim->play("Sale");
    h.frames(30);
    // Without a start time, playing the state that is already current changes nothing. With an
    // explicit 0 it restarts at once, before any frame has run.
    anim->play("Sale");
    EXPECT_NEAR(anim->currentState(0).normalizedTime, 0.5f, 1e-4f);
    anim->play("Sale", 0, 0);
    EXPECT_EQ(anim->currentState(0).normalizedTime, 0.0f);
    // An unknown name is logged and the current state keeps running.
    anim->play("Assente");
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "no state \"Assente\""));
    EXPECT_TRUE(anim->currentState(0).isName("Sale"));
}

TEST_F(AnimatorTest, TransitionsFollowTheParameters) {
    struct Case {
        const char* name;
        void (*set)(Animator&);
        const char* expected;
    };
    // The two float cases show a strict comparison: 0.75 passes and 0.5 does not, so the threshold
    // itself never fires. The lambdas capture nothing, which lets them convert to the plain
    // function pointer in `Case`.
    const Case cases[] = {
        {"bool", [](Animator& a) { a.setBool("Vai", true); }, "Sale"},
        {"trigger", [](Animator& a) { a.setTrigger("Colpo"); }, "Colpito"},
        {"int equals", [](Animator& a) { a.setInteger("Livello", 3); }, "Terzo"},
        {"int not equal", [](Animator& a) { a.setInteger("Livello", 2); }, "Fermo"},
        {"float greater", [](Animator& a) { a.setFloat("Velocita", 0.75f); }, "Veloce"},
        {"float not greater", [](Animator& a) { a.setFloat("Velocita", 0.5f); }, "Fermo"},
    };
    for (const Case& c : cases) {
        // Setting even the same controller again resets states and parameters, so no case starts
        // from what the one before left behind.
        anim->setController(anim->controller());  // back to "Fermo" with default parameters
        c.set(*anim);
        h.frames(1);
        EXPECT_TRUE(anim->currentState(0).isName(c.expected)) << c.name << ": " << anim->currentState(0).name;
    }
}

TEST_F(AnimatorTest, ATriggerIsTakenByItsTransitionAndExitTimeReturns) {
    anim->setTrigger("Colpo");
    h.frames(1);
    EXPECT_TRUE(anim->currentState(0).isName("Colpito"));
    // The transition uses the trigger up. Were it still set, it could fire again on the return to
    // "Fermo".
    EXPECT_FALSE(anim->getBool("Colpo"));
    // 0.25 s are 15 frames. The checks fall one frame before the end and two after it, which
    // leaves room for rounding in the summed time.
    h.frames(13);  // a 0.25 s clip: back once it has played through
    EXPECT_TRUE(anim->currentState(0).isName("Colpito"));
    h.frames(3);
    EXPECT_TRUE(anim->currentState(0).isName("Fermo"));
}

TEST_F(AnimatorTest, CurvesWriteFieldsFlagsAndTransformsByName) {
    Probe* childProbe = child->getComponent<Probe>();
    anim->play("Colore", 0, 0);
    // One frame in, the first keys already apply: the curve has switched the child off and set the
    // first label.
    h.frames(1);
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(probe->label, "uno");
    h.frames(29);  // 0.5 s
    EXPECT_NEAR(probe->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(probe->color.b, 0.5f, 1e-4f);
    // Alpha has a curve of its own, and it has to be applied after the one that writes the whole
    // colour, or its value would be overwritten.
    EXPECT_FLOAT_EQ(probe->color.a, 0.25f);  // a stepped member after the whole colour
    EXPECT_EQ(probe->label, "due");
    EXPECT_FALSE(childProbe->enabled());
    EXPECT_NEAR(go->transform().localScale().x, 2.0f, 1e-4f);  // smooth: half way at half time
    EXPECT_NEAR(go->transform().localEulerAngles().z, 45.0f, 1e-3f);
    // At 46 frames, about 0.77 s, the curve has switched the child on again. The curve aimed at a
    // missing child is logged, and the others still run.
    h.frames(16);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "no child \"Nessuno\""));
}

TEST_F(AnimatorTest, LayerWeightBlendsAndZeroLeavesAlone) {
    h.frames(1);
    EXPECT_EQ(go->transform().localPosition().x, 0.0f);  // layer "Sopra" weighs 0
    // The upper layer's pose has x at 10 and the base has 0, so a weight of 0.5 gives 5 and a
    // weight of 1 gives 10. At weight 0 the layer must write nothing at all.
    anim->setLayerWeight(anim->layerIndex("Sopra"), 0.5f);
    h.frames(1);
    EXPECT_NEAR(go->transform().localPosition().x, 5.0f, 1e-4f);
    anim->setLayerWeight(1, 1);
    h.frames(1);
    EXPECT_NEAR(go->transform().localPosition().x, 10.0f, 1e-4f);
    EXPECT_EQ(anim->layerWeight(1), 1.0f);
}

TEST_F(AnimatorTest, EnablingStartsOverInTheDefaultState) {
    anim->setBool("Vai", true);
    h.frames(10);
    EXPECT_TRUE(anim->currentState(0).isName("Sale"));
    anim->setEnabled(false);
    float held = y();
    h.frames(10);
    EXPECT_EQ(y(), held);  // frozen while disabled
    // Enabling resets the parameters as well as the state. If "Vai" stayed true, the next frame
    // would lead straight back to "Sale".
    anim->setEnabled(true);
    EXPECT_TRUE(anim->currentState(0).isName("Fermo"));
    EXPECT_FALSE(anim->getBool("Vai"));
}

TEST_F(AnimatorTest, StopPlaybackHoldsUntilTheNextPlay) {
    anim->play("Sale", 0, 0);
    h.frames(6);
    anim->stopPlayback();
    float held = y();
    h.frames(6);
    EXPECT_EQ(y(), held);
    // Playing ends the hold and starts from 0, so after 30 frames the height is 0.5, with the 6
    // frames before the stop not counted.
    anim->play("Sale", 0, 0);
    h.frames(30);
    EXPECT_NEAR(y(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, WrongParametersAndControllersAreLoggedNotFatal) {
    // A trigger is not accepted as a bool: the call is logged under the parameter's name.
    anim->setBool("Colpo", true);  // a trigger
    anim->setFloat("Nessuno", 1);
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "\"Colpo\" is of another type"));
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "no parameter \"Nessuno\""));
    // A controller that cannot be loaded leaves the old one in place, while a null pointer, as
    // passed below, really removes it. Playing and running frames must then still work, with an
    // empty state name.
    EXPECT_FALSE(anim->setController("Animation/Assente"));
    EXPECT_TRUE(anim->controller());  // keeps the one it had
    anim->setController(std::shared_ptr<AnimatorController>());
    anim->play("Sale");
    h.frames(2);
    EXPECT_EQ(anim->currentState(0).name, "");
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReportedOnce) {
    // The child still has a Probe with this method, yet the event finds no receiver: events go to
    // the Animator's own object and not to its children.
    destroy(probe);
    // The event passes twice in this time, at 0.1 s and 0.6 s, but is reported once, so a looping
    // clip does not flood the log.
    h.frames(61);
    EXPECT_EQ(h.log().count("no component has a method \"Segna\""), 1);
}

TEST(AnimatorController, BrokenPartsAreLeftOutWithTheReason) {
    struct Case {
        const char* json;
        const char* message;
    };
    // One fault per case, with a piece of the message that names it. A transition with neither
    // exit time nor conditions, for example, is rejected because it would hold in every frame.
    const Case cases[] = {
        {R"({"states": []})", "list of \"layers\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
         "unknown state \"B\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})", "would fire every frame"},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "P"}]}]}]}]})",
         "unknown parameter \"P\""},
        {R"({"parameters": [{"name": "F", "type": "float"}],
             "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"parameter": "F", "mode": "if"}]}]}]}]})",
         "does not fit"},
        {R"({"parameters": [{"name": "X", "type": "colour"}], "layers": []})", "a parameter needs"},
        {R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})", "default state \"Z\" not found"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "named twice"},
        {R"({"layers": [{"states": [{"name": "A", "loop": "yes"}]}]})", "type must be boolean"},
        {R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"type": "Transform", "property": "position", "keys": [[0, [1, 2]], [1, "x"]]}]}}]}]})",
         "same kind of value"},
        {R"({"layers": [{"states": [{"name": "A", "clip": {"curves": [{"type": "T", "property": "p", "interpolation": "cubic", "keys": [[0, 1]]}]}}]}]})",
         "unknown interpolation"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case, so that a message can come only from the JSON just parsed.
        Log::Capture log;
        AnimatorController::fromJson(nlohmann::json::parse(c.json), "test");
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.json;
    }
}

TEST(AnimationClip, SamplingInterpolatesStepsAndHolds) {
    // The keys of the first curve are out of order on purpose and must be sorted on loading, or
    // the samples below would be wrong.
    auto clip = AnimationClip::fromJson(nlohmann::json::parse(R"({"curves": [
        {"type": "T", "property": "a", "keys": [[1, 10], [0, 0]]},
        {"type": "T", "property": "b", "interpolation": "step", "keys": [[0, 0], [1, 10]]},
        {"type": "T", "property": "c", "interpolation": "smooth", "keys": [[0, 0], [1, 10]]}],
        "events": [{"time": 2, "function": "F"}]})"),
                                        "c", "test");
    ASSERT_TRUE(clip);
    // The length reaches to the last key or event, whichever is later: the keys end at 1 s but the
    // event lies at 2 s.
    EXPECT_FLOAT_EQ(clip->length, 2.0f);
    struct Case {
        float t, a, b, c;
    };
    // Before the first key and after the last the curve holds its end value. A step keeps the old
    // value until the next key's time and has the new one exactly there. Smooth follows 3t² - 2t³:
    // at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10 gives 1.5625.
    for (Case k : {Case{-1, 0, 0, 0}, {0.25f, 2.5f, 0, 1.5625f}, {0.5f, 5, 0, 5}, {1, 10, 10, 10}, {3, 10, 10, 10}}) {
        EXPECT_FLOAT_EQ(clip->curves[0].sample(k.t)[0], k.a) << k.t;
        EXPECT_FLOAT_EQ(clip->curves[1].sample(k.t)[0], k.b) << k.t;
        EXPECT_FLOAT_EQ(clip->curves[2].sample(k.t)[0], k.c) << k.t;
    }
}

}  // namespace
}  // namespace zv
