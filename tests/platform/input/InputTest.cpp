/*
 * Feeds the input system from scripts, direct calls and SDL events, and checks what the static
 * Input functions report frame by frame. Input reaches those functions when a frame runs, so tests
 * advance the harness before they read. The last test follows the pointer further, through a
 * screen-to-world mapping and a picking system, to the mouse callbacks of a component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/PointerTargets.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Everything left of x = 0 belongs to one object.
struct HalfPlane : EngineSystem, PointerTargets {
    // A null result means that no object lies under the pointer.
    Ref<GameObject> target;
    GameObject* objectAt(Vec2 p) override { return p.x < 0 ? target.get() : nullptr; }
};

struct MouseLog : Component {
    std::vector<std::string> calls;
    void onMouseDown() override { calls.push_back("down"); }
    void onMouseDrag() override { calls.push_back("drag"); }
    void onMouseUp() override { calls.push_back("up"); }
};

class InputFixture : public ::testing::Test {
protected:
    test::Harness h;
    // Needs the engine of h, so it has to be declared after h.
    InputSystem* in = installInput(h.engine());
    // The mapping is static and would otherwise carry over into the next test.
    void TearDown() override { Input::setScreenToWorld({}); }
};

TEST_F(InputFixture, PointerDownHeldUpEachForTheirFrame) {
    ScriptedInput s;
    // Script times are in seconds. The half frames put each event clearly between two frames, so
    // rounding cannot shift it: the move at 2.5 frames first shows at index 3, and the release at
    // 4.5 shows at index 5.
    s.pointerDown(0, {10, 20}).pointerMove(2.5f / 60, {30, 40}).pointerUp(4.5f / 60, {30, 40});
    in->play(std::move(s));
    struct Frame {
        bool held, down, up;
        Vec2 at;
    };
    std::vector<Frame> expected{{true, true, false, {10, 20}},  {true, false, false, {10, 20}},
                                {true, false, false, {10, 20}}, {true, false, false, {30, 40}},
                                {true, false, false, {30, 40}}, {false, false, true, {30, 40}},
                                {false, false, false, {30, 40}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        h.frames(1);
        EXPECT_EQ(Input::getMouseButton(0), expected[i].held) << i;
        EXPECT_EQ(Input::getMouseButtonDown(0), expected[i].down) << i;
        EXPECT_EQ(Input::getMouseButtonUp(0), expected[i].up) << i;
        EXPECT_EQ(Input::mousePosition(), expected[i].at) << i;
    }
    EXPECT_TRUE(in->scriptFinished());
}

TEST_F(InputFixture, AxesFromArrowsAndLetters) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal, vertical;
    };
    // Opposite keys cancel out, and two keys for the same direction still give 1 or -1, not 2.
    std::vector<Case> cases{{{}, 0, 0},
                            {{KeyCode::LeftArrow}, -1, 0},
                            {{KeyCode::D}, 1, 0},
                            {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0, 0},
                            {{KeyCode::W, KeyCode::RightArrow}, 1, 1},
                            {{KeyCode::DownArrow, KeyCode::S}, 0, -1}};
    for (auto& c : cases) {
        for (KeyCode k : c.held) in->pressKey(k);
        h.frames(1);
        EXPECT_EQ(Input::getAxis("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::getAxis("Vertical"), c.vertical);
        for (KeyCode k : c.held) in->releaseKey(k);
        // Lets the releases take effect, so the next case starts with no key held.
        h.frames(1);
    }
    // An unknown axis reads as 0 and logs an error that names it.
    EXPECT_EQ(Input::getAxis("Fire1"), 0);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "\"Fire1\""));
}

TEST_F(InputFixture, EscapeIsBackForOneFrame) {
    // Held for 0.05 seconds, which is three frames of 1/60: the key stays down in the second
    // frame, but backPressed is true only in the first.
    in->play(ScriptedInput().key(0, KeyCode::Escape, 0.05f));
    h.frames(1);
    EXPECT_TRUE(Input::backPressed());
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    h.frames(1);
    EXPECT_FALSE(Input::backPressed());
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    h.frames(3);
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
}

TEST_F(InputFixture, OnlyTheFirstFingerWithoutMultiTouch) {
    // Both rounds use the same input system, so each has to end with no touches left.
    for (bool multi : {false, true}) {
        Input::setMultiTouchEnabled(multi);
        in->touchDown(1, {100, 100});
        in->touchDown(2, {300, 300});
        h.frames(1);
        EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
        EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::mousePosition(), Vec2(100, 100));
        in->touchMove(2, {310, 300});
        in->touchUp(1, {100, 100});
        h.frames(1);
        // The mouse follows the first finger, so lifting that finger releases button 0 even while
        // the second stays down.
        EXPECT_TRUE(Input::getMouseButtonUp(0));
        in->touchUp(2, {310, 300});
        h.frames(2);
        EXPECT_EQ(Input::touchCount(), 0);
        EXPECT_EQ(Input::getTouch(5).fingerId, 0);  // out of range: empty
    }
}

TEST_F(InputFixture, SdlEventsAreTranslated) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    in->handleEvent(e);
    // SDL_Event is a union, so it is cleared before each reuse to keep fields of the previous
    // event out of the next.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 5;
    e.button.y = 7;
    in->handleEvent(e);
    e = {};
    e.type = SDL_QUIT;
    in->handleEvent(e);
    h.frames(1);
    EXPECT_TRUE(Input::backPressed());
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(5, 7));  // no window: no flip
    EXPECT_TRUE(Input::quitRequested());
}

TEST_F(InputFixture, MouseCallbacksGoToTheObjectUnderThePointer) {
    // The engine takes ownership of the system and returns a plain pointer to it.
    auto* picker = h.engine().addSystem(std::make_unique<HalfPlane>());
    GameObject* thumb = h.create("Pollice");
    picker->target = thumb;
    auto* log = thumb->addComponent<MouseLog>();
    // Shifts x by 100, so screen 150 is world 50, outside the half plane, and screen 50 is world
    // -50, inside it.
    Input::setScreenToWorld([](Vec2 s) { return Vec2{s.x - 100, s.y}; });
    ScriptedInput s;
    s.pointerDown(0, {150, 0});  // world x 50: nothing there
    s.pointerUp(1.5f / 60, {150, 0});
    s.pointerDown(3.5f / 60, {50, 0});  // world x -50: the thumb
    // World x is now 300, off the object, but the object that took the press keeps its drag and up
    // calls.
    s.pointerMove(4.5f / 60, {400, 0});
    s.pointerUp(6.5f / 60, {400, 0});
    in->play(std::move(s));
    h.frames(10);
    // The first press hits nothing and leaves no calls. The second goes down at frame index 4 and
    // up at index 7, and the two held frames between them give two drags although the pointer
    // moves only once.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"down", "drag", "drag", "up"}));
}

}  // namespace
}  // namespace zv
