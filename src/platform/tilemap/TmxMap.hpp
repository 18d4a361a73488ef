// A Tiled map (.tmx) as plain data: size, tilesets, tile layers and object groups with custom properties.
// Values are as the editor wrote them: pixels, y down, object x/y at the object's top-left corner (a tile
// object's at its bottom-left), rotation in degrees clockwise. Turning them into world units is the
// importer's job. Made by TmxLoader.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Flag bits a gid carries in the file; TmxMap's gids have them masked off and kept as flip flags.
inline constexpr std::uint32_t kTmxFlipHorizontal = 0x80000000u;
inline constexpr std::uint32_t kTmxFlipVertical = 0x40000000u;
inline constexpr std::uint32_t kTmxFlipDiagonal = 0x20000000u;
inline constexpr std::uint32_t kTmxRotateHex120 = 0x10000000u;
inline constexpr std::uint32_t kTmxGidMask = 0x0FFFFFFFu;

enum class TmxPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

struct TmxColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const TmxColor&, const TmxColor&) = default;
};

struct TmxProperty {
    std::string name;
    TmxPropertyType type = TmxPropertyType::String;
    // The value exactly as written (for Class: the class's name). Every type keeps it, so callers that
    // want texts (the game's tile data) read this.
    std::string text;
    long long intValue = 0;            // Int; Object: the referenced object's id (0 = none)
    double floatValue = 0;             // Float (also set for Int)
    bool boolValue = false;            // Bool
    TmxColor color;                    // Color: "#AARRGGBB" or "#RRGGBB"; an empty value is all zero
    std::vector<TmxProperty> members;  // Class: its member properties
};

// Custom properties of one element, in file order; names are unique within one list.
class TmxProperties {
public:
    const std::vector<TmxProperty>& all() const { return list_; }
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }

    const TmxProperty* find(std::string_view name) const;
    // The property's text, or `fallback` when it is absent.
    std::string text(std::string_view name, std::string_view fallback = {}) const;
    // Adds a property, or replaces the one with the same name in its place.
    void set(TmxProperty property);
    // `over`'s properties replace or extend these.
    void overlay(const TmxProperties& over);

private:
    std::vector<TmxProperty> list_;
};

struct TmxTile {
    std::uint32_t id = 0;  // local to its tileset
    std::string type;      // "type" or, from Tiled 1.9, "class"
    TmxProperties properties;
    std::string image;  // image-collection tilesets: the tile's own image, relative to the tileset file
    int imageWidth = 0, imageHeight = 0;
};

struct TmxTileset {
    std::uint32_t firstGid = 1;
    std::string name;
    std::string source;  // the external .tsx as written in the map, relative to it; empty when embedded
    int tileWidth = 0, tileHeight = 0, tileCount = 0, columns = 0, spacing = 0, margin = 0;
    std::string image;  // relative to the file that declares the tileset
    int imageWidth = 0, imageHeight = 0;
    TmxProperties properties;
    std::vector<TmxTile> tiles;  // only the tiles the file describes (with a type, properties or image)

    const TmxTile* tile(std::uint32_t localId) const;
    // True when the gid (flags masked) belongs to this tileset's range, or for an image collection, to
    // one of its tiles.
    bool holds(std::uint32_t gid) const;
};

struct TmxTileLayer {
    int id = 0;
    std::string name;
    int width = 0, height = 0;  // tiles
    bool visible = true;
    float opacity = 1;
    TmxProperties properties;
    // Row by row from the top-left, width * height entries; 0 = empty cell.
    std::vector<std::uint32_t> gids;
    std::vector<std::uint8_t> flips;  // per cell: the flag bits above, shifted down by 28

    // 0 outside the layer.
    std::uint32_t gidAt(int x, int y) const;
};

struct TmxObject {
    int id = 0;
    std::string name;
    std::string type;  // "type" or, from Tiled 1.9, "class"
    float x = 0, y = 0, width = 0, height = 0, rotation = 0;
    std::uint32_t gid = 0;  // 0 for shapes
    bool flipHorizontal = false, flipVertical = false, flipDiagonal = false;
    bool visible = true;
    TmxProperties properties;  // the object's own; TmxMap::objectProperties() adds its tile's
};

struct TmxObjectGroup {
    int id = 0;
    std::string name;
    bool visible = true;
    float opacity = 1;
    TmxProperties properties;
    std::vector<TmxObject> objects;  // in file order
};

struct TmxMap {
    std::filesystem::path file;
    std::string orientation = "orthogonal";
    int width = 0, height = 0;          // tiles
    int tileWidth = 0, tileHeight = 0;  // pixels
    TmxProperties properties;
    std::vector<TmxTileset> tilesets;          // by ascending firstGid
    std::vector<TmxTileLayer> tileLayers;      // in file order, group layers flattened
    std::vector<TmxObjectGroup> objectGroups;  // in file order, group layers flattened

    // First layer of that name, or nullptr.
    const TmxObjectGroup* objectGroup(std::string_view name) const;
    const TmxTileLayer* tileLayer(std::string_view name) const;

    const TmxTileset* tilesetFor(std::uint32_t gid) const;
    // The tile's description, or nullptr when the gid is 0 or its tile has none.
    const TmxTile* tileFor(std::uint32_t gid) const;
    // The properties a tile object shows in the editor: its tile's, with its own over them.
    TmxProperties objectProperties(const TmxObject& object) const;
};

}  // namespace zv
