// Reading JSON data files. `readJsonFile` reads and parses one file and refuses what would hurt the
// loaders behind it: a file that cannot be read, is not JSON, or nests deeper than any real data
// (the tree builders recurse once per level). `JsonReader` is a thin typed view over one JSON
// object: a key is present or absent, a value of the wrong type is an error, and every error is
// logged through the load context as "<file>: <object path>: <field>: <message>".
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldTraits.hpp"

namespace zv {

// Deeper nesting than this is refused: a real scene is a few dozen levels deep.
inline constexpr int kMaxJsonDepth = 256;

// The parsed file; nullopt with `error` set to "<file>: <why>" when it cannot be read, is not
// JSON or nests deeper than kMaxJsonDepth.
std::optional<Json> readJsonFile(const std::filesystem::path& file, std::string* error);
// The same for text already read; `error` gets only the reason.
std::optional<Json> parseJson(std::string_view text, std::string* error);

class JsonReader {
public:
    // `node` is the object read; its errors go to `ctx` (file and object path), with the key as the
    // field. A `node` that is not an object is logged once and reads as empty.
    JsonReader(const Json& node, LoadContext& ctx);

    bool has(std::string_view key) const;

    // Reads `key` into `out` when present and of type T (bool, int, float, std::string): true.
    // Absent: `out` is left and the result is false, logged only for `require`. Present with
    // another type: logged, `out` left, false. An int outside [min, max] is the same.
    bool read(std::string_view key, bool& out);
    bool read(std::string_view key, std::string& out);
    bool read(std::string_view key, float& out);
    bool read(std::string_view key, int& out, int min = INT32_MIN, int max = INT32_MAX);
    template <class T>
    bool require(std::string_view key, T& out) {
        if (!has(key)) return missing(key);
        return read(key, out);
    }

    // The list or object under `key`; null when absent (logged for `required`) or of another type
    // (always logged).
    const Json* list(std::string_view key, bool required = false);
    const Json* object(std::string_view key, bool required = false);

    // Logs `message` against `key`.
    void error(std::string_view key, std::string_view message);

private:
    const Json* find(std::string_view key) const;
    // The value under `key` when it has the wanted type; logs "expected <what>" otherwise.
    const Json* typed(std::string_view key, bool (Json::*is)() const noexcept, const char* what);
    bool missing(std::string_view key);

    const Json& node_;
    LoadContext& ctx_;
};

}  // namespace zv
