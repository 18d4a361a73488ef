// Timed input read from a small JSON file, for headless runs (zelvane --input FILE):
//
//   [{"time": 0.5, "kind": "pointerDown", "at": [0.5, 0.2]},
//    {"frame": 40, "kind": "pointerUp", "pixels": [270, 192]},
//    {"time": 1, "kind": "keyDown", "key": "Escape"}]
//
// Each event has either "time" (unscaled seconds from the first frame, >= 0) or "frame" (frame number
// from the first frame, 0), and a "kind": pointerDown, pointerMove, pointerUp, keyDown or keyUp.
// Pointer events have "at" (viewport fractions 0..1, y up) or "pixels" (screen pixels, bottom-left
// origin); key events have "key" (a KeyCode name: "Escape", "Space", "A", "Alpha1", "LeftArrow" ...).
// Anything else is refused with one line naming the file and the event (counted from 1).
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.hpp"
#include "platform/input/ScriptedInput.hpp"

namespace zv {

// `screen` is the screen size in pixels, which viewport fractions are taken of.
std::optional<ScriptedInput> parseScriptedInput(std::string_view json, Vec2 screen, const std::string& source,
                                                std::string& error);
std::optional<ScriptedInput> loadScriptedInput(const std::filesystem::path& file, Vec2 screen, std::string& error);

// The key of a KeyCode name ("Escape", "A", "Alpha0"); None for an unknown name.
KeyCode keyCodeFromName(std::string_view name);

}  // namespace zv
