/*
 * Turns a JSON list of events into a ScriptedInput, stopping at the first fault. loadScriptedInput
 * reads the text and hands it to parseScriptedInput, which runs readEvent on each element and adds
 * the filled step to the script. The read helpers share one convention: they write into the step
 * and return an empty string, or they return a fault text, and parseScriptedInput puts the source
 * and event number in front of it. They check presence and type before fetching a value, because
 * fetching the wrong JSON type throws.
 */
#include "platform/input/ScriptedInputFile.hpp"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"

namespace zv {

namespace {
using Json = nlohmann::json;
using Kind = ScriptedInput::Kind;

// The touch kinds are absent, so a file that names one gets the unknown kind fault. A kind added
// here must also be sorted by isPointer, since readEvent treats whatever is not a pointer kind as
// a key event.
constexpr std::array<std::pair<const char*, Kind>, 5> kKinds{{{"pointerDown", Kind::PointerDown},
                                                              {"pointerMove", Kind::PointerMove},
                                                              {"pointerUp", Kind::PointerUp},
                                                              {"keyDown", Kind::KeyDown},
                                                              {"keyUp", Kind::KeyUp}}};

bool isPointer(Kind k) {
    return k == Kind::PointerDown || k == Kind::PointerMove || k == Kind::PointerUp;
}

// The type test has to come first: get<double>() throws on a value that is not a number.
bool finiteNumber(const Json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// Exactly two finite numbers are accepted; a longer or shorter list gives nullopt, not a partly
// filled vector.
std::optional<Vec2> pair(const Json& j) {
    if (!j.is_array() || j.size() != 2 || !finiteNumber(j[0]) || !finiteNumber(j[1])) return std::nullopt;
    return Vec2{j[0].get<float>(), j[1].get<float>()};
}

// Reads when the event is due; "" or the fault.
std::string readWhen(const Json& e, ScriptedInput::Step& s) {
    // Equal answers mean both fields or neither, and each case is refused.
    if (e.contains("time") == e.contains("frame")) return "needs either \"time\" or \"frame\"";
    if (e.contains("frame")) {
        // The upper limit keeps the value within int, which Step::frame uses.
        if (!e["frame"].is_number_integer() || e["frame"].get<long long>() < 0 ||
            e["frame"].get<long long>() > 100000000)
            return "\"frame\" must be a whole number >= 0";
        s.frame = e["frame"].get<int>();
        return "";
    }
    if (!finiteNumber(e["time"]) || e["time"].get<double>() < 0) return "\"time\" must be seconds >= 0";
    // Step::frame stays at -1 here, which is how ScriptedInput::add knows the step is timed.
    s.time = e["time"].get<float>();
    return "";
}

std::string readKind(const Json& e, ScriptedInput::Step& s) {
    if (!e.contains("kind") || !e["kind"].is_string()) return "needs a \"kind\"";
    const std::string k = e["kind"].get<std::string>();
    for (const auto& [name, kind] : kKinds)
        if (k == name) {
            s.kind = kind;
            return "";
        }
    return "unknown kind \"" + k + "\" (pointerDown, pointerMove, pointerUp, keyDown, keyUp)";
}

std::string readPosition(const Json& e, Vec2 screen, ScriptedInput::Step& s) {
    if (e.contains("key")) return "a pointer event has no \"key\"";
    // As with time and frame, having both fields or neither is a fault.
    if (e.contains("at") == e.contains("pixels")) return "needs either \"at\" or \"pixels\"";
    if (e.contains("pixels")) {
        // Pixel positions are taken as they are, with no check against the screen size.
        auto p = pair(e["pixels"]);
        if (!p) return "\"pixels\" must be [x, y]";
        s.position = *p;
        return "";
    }
    auto f = pair(e["at"]);
    if (!f || f->x < 0 || f->x > 1 || f->y < 0 || f->y > 1) return "\"at\" must be [x, y] in 0..1";
    // Fractions scale by the screen size: [0.5, 0.2] on a 540 by 960 screen becomes (270, 192).
    s.position = {f->x * screen.x, f->y * screen.y};
    return "";
}

std::string readKey(const Json& e, ScriptedInput::Step& s) {
    if (e.contains("at") || e.contains("pixels")) return "a key event has no position";
    if (!e.contains("key") || !e["key"].is_string()) return "needs a \"key\"";
    // None doubles as the failure value, so the name "None" is refused as unknown too.
    s.key = keyCodeFromName(e["key"].get<std::string>());
    if (s.key == KeyCode::None) return "unknown key \"" + e["key"].get<std::string>() + "\"";
    return "";
}

std::string readEvent(const Json& e, Vec2 screen, ScriptedInput::Step& s) {
    // This comes before the field loop and the helpers, which look up members by name and need an
    // object.
    if (!e.is_object()) return "must be an object";
    for (auto it = e.begin(); it != e.end(); ++it)
        if (it.key() != "time" && it.key() != "frame" && it.key() != "kind" && it.key() != "at" &&
            it.key() != "pixels" && it.key() != "key")
            return "unknown field \"" + it.key() + "\"";
    // The first fault wins, and the order matters: readKind must have set s.kind before it can
    // decide between a position and a key.
    std::string fault = readWhen(e, s);
    if (fault.empty()) fault = readKind(e, s);
    if (fault.empty()) fault = isPointer(s.kind) ? readPosition(e, screen, s) : readKey(e, s);
    return fault;
}
}  // namespace

std::optional<ScriptedInput> parseScriptedInput(std::string_view json, Vec2 screen, const std::string& source,
                                                std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next test
    // catches.
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = source + ": not a JSON list of input events";
        return std::nullopt;
    }
    ScriptedInput script;
    // An empty list is accepted and gives a script that is finished from the start.
    for (std::size_t i = 0; i < doc.size(); ++i) {
        ScriptedInput::Step s;
        if (std::string fault = readEvent(doc[i], screen, s); !fault.empty()) {
            error = source + ": event " + std::to_string(i + 1) + ": " + fault;
            return std::nullopt;
        }
        // Events need not be in order in the file, because add sorts them by time or frame.
        script.add(s);
    }
    return script;
}

std::optional<ScriptedInput> loadScriptedInput(const std::filesystem::path& file, Vec2 screen, std::string& error) {
    std::string why;
    auto text = fs::readText(file, &why);
    if (!text) {
        // The reason in brackets is added only if readText supplied one.
        error = file.string() + ": cannot be read" + (why.empty() ? "" : " (" + why + ")");
        return std::nullopt;
    }
    return parseScriptedInput(*text, screen, file.string(), error);
}

// Matching is exact and case-sensitive: "C" gives KeyCode::A plus 2 and "Alpha7" gives Alpha0 plus
// 7, while "c" gives None.
KeyCode keyCodeFromName(std::string_view name) {
    static constexpr std::array<std::pair<const char*, KeyCode>, 11> named{{{"Escape", KeyCode::Escape},
                                                                            {"Space", KeyCode::Space},
                                                                            {"Return", KeyCode::Return},
                                                                            {"Backspace", KeyCode::Backspace},
                                                                            {"Tab", KeyCode::Tab},
                                                                            {"LeftShift", KeyCode::LeftShift},
                                                                            {"RightShift", KeyCode::RightShift},
                                                                            {"LeftArrow", KeyCode::LeftArrow},
                                                                            {"RightArrow", KeyCode::RightArrow},
                                                                            {"UpArrow", KeyCode::UpArrow},
                                                                            {"DownArrow", KeyCode::DownArrow}}};
    for (const auto& [n, key] : named)
        if (name == n) return key;
    // Letters and digits are contiguous in KeyCode.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    return KeyCode::None;
}

}  // namespace zv
