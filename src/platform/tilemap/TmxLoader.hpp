// Reads Tiled maps (.tmx, orthogonal, finite) and their external tilesets (.tsx) into TmxMap.
// Tile data may be CSV, uncompressed Base64 or XML tiles; compressed data is refused. Every map and
// tileset file must lie inside the loader's root folder. A bad map (missing or unreadable file, malformed
// XML, an attribute or property of the wrong type, an unknown tileset or gid) logs one error that names the
// file and the fault, and gives no map; nothing throws.
#pragma once
#include <filesystem>
#include <optional>

#include "platform/tilemap/TmxMap.hpp"

namespace zv {

class TmxLoader {
public:
    // Where the game's maps live: "<assets>/Maps".
    static std::filesystem::path defaultRoot();

    explicit TmxLoader(std::filesystem::path root = defaultRoot());
    const std::filesystem::path& root() const { return root_; }

    // `map` is relative to the root (or an absolute path inside it).
    std::optional<TmxMap> load(const std::filesystem::path& map) const;

private:
    std::filesystem::path root_;
};

}  // namespace zv
