/*
 * Checks that a JSON list of input events becomes a script that reaches Input on the right frames,
 * and that faulty lists are refused with a one-line reason. Parsing takes the screen size because
 * positions may be given as fractions of it. The playback test hands the parsed script to the
 * InputSystem, then steps the harness a few frames at a time and reads Input after each stretch.
 * The fault and key-name tests need no engine and call the parsing functions directly.
 */
#include "platform/input/ScriptedInputFile.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Fractional positions are scaled by this size: [0.5, 0.25] becomes (0.5 * 540, 0.25 * 960) =
// (270, 240).
const Vec2 kScreen{540, 960};

class InputFile : public ::testing::Test {
protected:
    test::Harness h;
    // Must stay declared after h, since members are initialised in order and this one uses the
    // harness's engine.
    InputSystem* in = installInput(h.engine());
};

TEST_F(InputFile, FramesSecondsFractionsAndPixelsReachTheInputWhenDue) {
    std::string error;
    // The events are not listed in the order they fall due: the keyDown at time 0 stands fourth
    // and is still expected first.
    auto script = parseScriptedInput(R"([
        {"frame": 2, "kind": "pointerDown", "at": [0.5, 0.25]},
        {"time": 0.09, "kind": "pointerMove", "pixels": [100, 700]},
        {"frame": 8, "kind": "pointerUp", "pixels": [100, 700]},
        {"time": 0, "kind": "keyDown", "key": "Escape"},
        {"frame": 1, "kind": "keyUp", "key": "Escape"}])",
                                     kScreen, "prova.json", error);
    ASSERT_TRUE(script) << error;
    in->play(std::move(*script));
    h.frames(1);  // frame 0, time 0
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::getMouseButton(0));
    h.frames(1);  // frame 1
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    h.frames(1);  // frame 2
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(270, 240));  // y up: a quarter of the height from the bottom
    // At 60 frames a second frame 5 is at 0.083 s, so frame 6 is the first one past 0.09 s.
    h.frames(4);                                        // frame 6, 0.1 s in: the move at 0.09 s has come
    EXPECT_EQ(Input::mousePosition(), Vec2(100, 700));
    EXPECT_TRUE(Input::getMouseButton(0));
    h.frames(2);  // frame 8
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_TRUE(in->scriptFinished());
}

TEST(InputFileFaults, EachIsRefusedWithTheFileAndTheEvent) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Messages count events from 1, and a good first event does not hide a fault in the second.
    // Giving both "time" and "frame" is refused in the same words as giving neither.
    const std::vector<Case> cases{
        {"{\"time\": 1}", "f.json: not a JSON list of input events"},
        {"[{\"time\": 1, \"kind\": \"pointerDown\"", "f.json: not a JSON list of input events"},
        {"[{\"time\": 1, \"kind\": \"tap\", \"at\": [0, 0]}]", "f.json: event 1: unknown kind \"tap\""},
        {"[{\"frame\": 0, \"kind\": \"pointerDown\", \"at\": [0, 0]}, {\"kind\": \"pointerUp\", \"at\": [0, 0]}]",
         "f.json: event 2: needs either \"time\" or \"frame\""},
        {"[{\"time\": 1, \"frame\": 3, \"kind\": \"keyDown\", \"key\": \"A\"}]",
         "f.json: event 1: needs either \"time\" or \"frame\""},
        {"[{\"time\": -1, \"kind\": \"keyDown\", \"key\": \"A\"}]", "f.json: event 1: \"time\" must be seconds >= 0"},
        {"[{\"frame\": 1.5, \"kind\": \"keyDown\", \"key\": \"A\"}]", "f.json: event 1: \"frame\" must be a whole"},
        {"[{\"time\": 1, \"kind\": \"pointerDown\"}]", "f.json: event 1: needs either \"at\" or \"pixels\""},
        {"[{\"time\": 1, \"kind\": \"pointerDown\", \"at\": [0.5, 1.5]}]",
         "f.json: event 1: \"at\" must be [x, y] in 0..1"},
        {"[{\"time\": 1, \"kind\": \"pointerDown\", \"pixels\": [1]}]", "f.json: event 1: \"pixels\" must be [x, y]"},
        {"[{\"time\": 1, \"kind\": \"keyDown\", \"key\": \"Enter\"}]", "f.json: event 1: unknown key \"Enter\""},
        {"[{\"time\": 1, \"kind\": \"keyDown\"}]", "f.json: event 1: needs a \"key\""},
        {"[{\"time\": 1, \"kind\": \"keyUp\", \"key\": \"A\", \"at\": [0, 0]}]",
         "f.json: event 1: a key event has no position"},
        {"[{\"time\": 1, \"kind\": \"pointerUp\", \"at\": [0, 0], \"button\": 2}]",
         "f.json: event 1: unknown field \"button\""},
        {"[3]", "f.json: event 1: must be an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parseScriptedInput(c.json, kScreen, "f.json", error)) << c.json;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: the message may run on after the expected text, as with "must be a whole".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
    std::string error;
    EXPECT_FALSE(loadScriptedInput("/nonexistent/input.json", kScreen, error));
    EXPECT_EQ(error.rfind("/nonexistent/input.json: cannot be read", 0), 0u) << error;
}

// Names match exactly, case included: "A" is a key but "a" is not, and "Alpha" without its digit
// gives None, as does an empty name.
TEST(InputFileKeys, NamesOfKeyCodes) {
    EXPECT_EQ(keyCodeFromName("Escape"), KeyCode::Escape);
    EXPECT_EQ(keyCodeFromName("DownArrow"), KeyCode::DownArrow);
    EXPECT_EQ(keyCodeFromName("A"), KeyCode::A);
    EXPECT_EQ(keyCodeFromName("Z"), KeyCode::Z);
    EXPECT_EQ(keyCodeFromName("Alpha0"), KeyCode::Alpha0);
    EXPECT_EQ(keyCodeFromName("Alpha9"), KeyCode::Alpha9);
    EXPECT_EQ(keyCodeFromName("a"), KeyCode::None);
    EXPECT_EQ(keyCodeFromName("Alpha"), KeyCode::None);
    EXPECT_EQ(keyCodeFromName(""), KeyCode::None);
}

}  // namespace
}  // namespace zv
