// Plain file access for the engine and the game: whole-file reads and writes, folders.
// Errors never throw: they come back as false / nullopt with a message in `error` when given.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::fs {

using Path = std::filesystem::path;
using Bytes = std::vector<std::uint8_t>;

// The largest file a plain read takes: far beyond any asset or save, small enough that a link to an
// endless device or a runaway file cannot eat the memory.
inline constexpr std::size_t kDefaultReadLimit = std::size_t{256} << 20;

// Reads a whole regular file. A folder, a pipe, a device (also behind a link) or a file longer than
// `limit` bytes is refused without blocking; every error names the path.
std::optional<Bytes> readBytes(const Path& file, std::string* error = nullptr, std::size_t limit = kDefaultReadLimit);
std::optional<std::string> readText(const Path& file, std::string* error = nullptr,
                                    std::size_t limit = kDefaultReadLimit);

// Writes a temporary file (the target's name + ".tmp", replacing one a killed run left) beside the
// target, flushes and closes it, renames it over the target and syncs the folder, so a crash or a
// full disk never leaves a half-written file in the target's place.
bool writeAtomic(const Path& file, const void* data, std::size_t size, std::string* error = nullptr);
inline bool writeAtomic(const Path& file, const Bytes& data, std::string* error = nullptr) {
    return writeAtomic(file, data.data(), data.size(), error);
}
inline bool writeTextAtomic(const Path& file, const std::string& text, std::string* error = nullptr) {
    return writeAtomic(file, text.data(), text.size(), error);
}

bool exists(const Path& p);
// True when `p` names a regular file (after links).
bool isRegularFile(const Path& p);
bool createFolders(const Path& folder, std::string* error = nullptr);
bool removeFile(const Path& file, std::string* error = nullptr);
// Renames, replacing an existing target.
bool renameReplacing(const Path& from, const Path& to, std::string* error = nullptr);
// File names (not paths) in a folder, sorted; empty when the folder is missing.
std::vector<std::string> listFolder(const Path& folder, bool filesOnly = true);

// True when `p` (after resolving links) lies inside `root`. Both must exist for links to resolve;
// a path that does not exist yet is judged lexically.
bool isInside(const Path& root, const Path& p);
// True when `p` lies inside `root` or inside the game's own built-in assets folder (where a data
// folder given on the command line may link to). Data files are read only from such places.
bool isInsideAssets(const Path& root, const Path& p);

}  // namespace zv::fs
