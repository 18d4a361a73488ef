/*
 * Turns a JSON file into a parsed document and gives checked access to the keys of one object in
 * it. Text passes a nesting check before the parser sees it, and failures come back as nullopt
 * with a reason. A JsonReader then looks keys up through find() and typed(), which log a wrong
 * type through the LoadContext. The reader holds references to both the node and the context, so
 * they must outlive it.
 */
#include "platform/data/JsonReader.hpp"

#include <cmath>

#include "platform/core/FileSystem.hpp"

namespace zv {
namespace {

// The deepest nesting of arrays and objects in `text`, counted outside strings; stops counting
// past `limit`. The parser itself would cope, but every tree builder after it recurses per level.
int nestingDepth(std::string_view text, int limit) {
    // For {"a": [1, "]"]} the brace gives 1 and the bracket 2; the bracket inside the string is
    // skipped, so the result is 2.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is consumed here, so an escaped quote does not end
            // the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The result is then limit + 1, enough for the caller's comparison without scanning
            // the rest.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    if (nestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which has to be
    // tested before use.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

std::optional<Json> readJsonFile(const std::filesystem::path& file, std::string* error) {
    std::string why;
    const auto text = fs::readText(file, &why);
    if (!text) {
        if (error) *error = why;  // names the file already
        return std::nullopt;
    }
    auto doc = parseJson(*text, &why);
    if (!doc && error) *error = file.string() + ": " + why;
    return doc;
}

JsonReader::JsonReader(const Json& node, LoadContext& ctx) : node_(node), ctx_(ctx) {
    if (!node_.is_object()) {
        // The error concerns the whole node, so a field name left in the context must not be
        // attached to it.
        ctx_.field.clear();
        ctx_.error("expected a JSON object");
    }
}

const Json* JsonReader::find(std::string_view key) const {
    if (!node_.is_object()) return nullptr;
    const auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
}

bool JsonReader::has(std::string_view key) const {
    return find(key) != nullptr;
}

void JsonReader::error(std::string_view key, std::string_view message) {
    // The caller may have its own field set in the shared context, so it is put back after
    // logging.
    const std::string keep = ctx_.field;
    ctx_.field = std::string(key);
    ctx_.error(message);
    ctx_.field = keep;
}

bool JsonReader::missing(std::string_view key) {
    error(key, "is required");
    return false;
}

// `is` is one of Json's type predicates. Null means absent or wrong type, and only the second is
// logged; a key holding JSON null counts as present.
const Json* JsonReader::typed(std::string_view key, bool (Json::*is)() const noexcept, const char* what) {
    const Json* v = find(key);
    if (!v) return nullptr;
    if (((*v).*is)()) return v;
    error(key, std::string("expected ") + what);
    return nullptr;
}

bool JsonReader::read(std::string_view key, bool& out) {
    const Json* v = typed(key, &Json::is_boolean, "a boolean");
    if (v) out = v->get<bool>();
    return v != nullptr;
}

bool JsonReader::read(std::string_view key, std::string& out) {
    const Json* v = typed(key, &Json::is_string, "a string");
    if (v) out = v->get<std::string>();
    return v != nullptr;
}

bool JsonReader::read(std::string_view key, float& out) {
    const Json* v = typed(key, &Json::is_number, "a number");
    if (!v) return false;
    // The check is made on the narrowed value: 1e300 is a finite double but becomes infinity as a
    // float, and is refused.
    const double d = v->get<double>();
    if (!std::isfinite(static_cast<float>(d))) {
        error(key, "expected a finite number");
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonReader::read(std::string_view key, int& out, int min, int max) {
    const Json* v = typed(key, &Json::is_number_integer, "an integer");
    if (!v) return false;
    // An unsigned value is capped at INT64_MAX before the cast. Without that, 18446744073709551615
    // would turn into -1 and pass the default range; capped, it fails the check below.
    const auto wide = v->is_number_unsigned() ? static_cast<long long>(std::min<std::uint64_t>(
                                                    v->get<std::uint64_t>(), static_cast<std::uint64_t>(INT64_MAX)))
                                              : v->get<long long>();
    if (wide < min || wide > max) {
        error(key, "expected an integer " + std::to_string(min) + ".." + std::to_string(max));
        return false;
    }
    out = static_cast<int>(wide);
    return true;
}

const Json* JsonReader::list(std::string_view key, bool required) {
    // The comma expression logs the missing key, then yields null.
    if (!has(key)) return required ? (missing(key), nullptr) : nullptr;
    return typed(key, &Json::is_array, "a list");
}

const Json* JsonReader::object(std::string_view key, bool required) {
    if (!has(key)) return required ? (missing(key), nullptr) : nullptr;
    return typed(key, &Json::is_object, "an object");
}

}  // namespace zv
