/*
 * Turns a Tiled map and the tilesets it refers to into a TmxMap, or logs one error and gives
 * nothing. TmxLoader::load resolves the path, checks it against the root and hands it to a
 * MapReader, which parses the XML and reads the size, then the tilesets, then the layers. That
 * order matters, because tile ids in layers and objects are checked against the tilesets already
 * stored in the map. The free functions convert attributes, colours and properties. Faults travel
 * as MapError exceptions, whose text names the place, up to load.
 */
#include "platform/tilemap/TmxLoader.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {

namespace {

namespace stdfs = std::filesystem;

// A fault in the data; caught in load(), which logs it with the file's name.
struct MapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Far beyond any real map, and small enough that no size, offset or cell count overflows an int
// or asks for gigabytes.
constexpr int kMaxSide = 4096;             // tiles across or down a map or a layer
// A separate cap on the product, since both sides can pass kMaxSide while the layer is still huge:
// 4096x4096 would be 16777216 cells.
constexpr long long kMaxCells = 250000;    // tiles in one layer
constexpr int kMaxPixels = 4096;           // a tile's size, a tileset's margin or spacing
constexpr int kMaxTilesetTiles = 1 << 16;  // tiles and columns of one tileset
constexpr int kMaxNesting = 64;            // groups in groups, class properties in class properties

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// Returns a view into the caller's characters, so it is valid only as long as they are. Text that
// is all white space gives an empty view.
std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// Accepts a number only when it fills the whole text, apart from white space around it.
// Out-of-range values fail too, because from_chars reports them as an error. On false, `out` may
// already have been written, so callers must not use it.
template <typename T>
bool parseNumber(std::string_view text, T& out) {
    text = trimmed(text);
    if (text.empty()) return false;
    // from_chars does not take a leading plus sign, so "+5" is cut to "5" first.
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "12px" parses as 12 but stops at the "p".
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars reads "inf" and "nan" as valid floating-point values; they are turned down here
    // so that no coordinate or property holds one.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Describes the element being read, for error messages: `layer "Nemici" object 3`.
std::string describe(const pugi::xml_node& node) {
    std::string d = node.name();
    if (const auto id = node.attribute("id")) d += " " + std::string(id.value());
    // An empty name is left out, so the message does not show a bare pair of quotes.
    if (const auto name = node.attribute("name"); name && *name.value()) d += " " + inQuotes(name.value());
    return d;
}

// The fallback covers only an absent attribute. One that is present but malformed throws, so a
// typing error in the file is not replaced by a default.
int intAttribute(const pugi::xml_node& node, const char* name, int fallback, bool required = false) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        if (required) throw MapError(describe(node) + " lacks the attribute " + inQuotes(name));
        return fallback;
    }
    int value = 0;
    if (!parseNumber(a.value(), value))
        throw MapError(describe(node) + ": attribute " + name + "=" + inQuotes(a.value()) + " is not an integer");
    return value;
}

int positiveAttribute(const pugi::xml_node& node, const char* name, int max) {
    // The attribute is required, so the fallback of 0 is never returned; a missing size throws
    // inside intAttribute.
    const int v = intAttribute(node, name, 0, true);
    if (v <= 0 || v > max)
        throw MapError(describe(node) + ": attribute " + name + " must be 1.." + std::to_string(max));
    return v;
}

// An absent attribute counts as 0, which passes. Tilesets rely on this, as they may leave out
// spacing, margin or columns.
int boundedAttribute(const pugi::xml_node& node, const char* name, int max) {
    const int v = intAttribute(node, name, 0);
    if (v < 0 || v > max) throw MapError(describe(node) + ": attribute " + name + " must be 0.." + std::to_string(max));
    return v;
}

// The limit is inclusive: 500x500 is exactly 250000 and passes, while 501x500 is 250500 and
// throws. Callers have already held each side to 1..kMaxSide.
void checkCells(int width, int height, const std::string& where) {
    if (static_cast<long long>(width) * height > kMaxCells)
        throw MapError(where + ": " + std::to_string(width) + "x" + std::to_string(height) +
                       " tiles is more than the " + std::to_string(kMaxCells) + " a layer may hold");
}

float floatAttribute(const pugi::xml_node& node, const char* name, float fallback) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return fallback;
    float value = 0;
    if (!parseNumber(a.value(), value))
        throw MapError(describe(node) + ": attribute " + name + "=" + inQuotes(a.value()) + " is not a number");
    return value;
}

// Read as unsigned 32 bits because flip flags sit in the top bits: tile 1 flipped horizontally is
// 2147483649, which an int cannot hold. An absent attribute gives 0, the id of an empty cell. The
// flags are still in the result, so callers mask them.
std::uint32_t gidAttribute(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute a = node.attribute(name);
    if (!a) return 0;
    std::uint32_t value = 0;
    if (!parseNumber(a.value(), value))
        throw MapError(describe(node) + ": attribute " + name + "=" + inQuotes(a.value()) + " is not a tile id");
    return value;
}

// Visible unless the file says otherwise, since a missing attribute counts as 1.
bool visibleAttribute(const pugi::xml_node& node) {
    return intAttribute(node, "visible", 1) != 0;
}

std::string typeAttribute(const pugi::xml_node& node) {
    // Tiled 1.9 renamed "type" to "class".
    if (const auto c = node.attribute("class")) return c.value();
    return node.attribute("type").value();
}

// "#AARRGGBB" or "#RRGGBB" ("#" optional); empty = unset (all zero).
bool parseColor(std::string_view text, TmxColor& out) {
    // Cleared first, so an empty text leaves all four channels at zero and still counts as
    // success.
    out = {};
    if (text.empty()) return true;
    if (text.front() == '#') text.remove_prefix(1);
    // Only the two full lengths pass, so a short form such as "#FFF" is refused, as is a lone "#".
    if (text.size() != 6 && text.size() != 8) return false;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    const bool hasAlpha = text.size() == 8;
    // With six digits the top byte of `v` is zero, which would mean fully transparent, so alpha is
    // set to 255 instead. "#80FF0000" gives a=128, r=255, g=0, b=0; "#FF0000" gives the same red
    // with a=255.
    out.a = hasAlpha ? static_cast<std::uint8_t>(v >> 24) : 255;
    out.r = static_cast<std::uint8_t>(v >> 16);
    out.g = static_cast<std::uint8_t>(v >> 8);
    out.b = static_cast<std::uint8_t>(v);
    return true;
}

// Declared ahead because readProperty and readProperties call each other for class properties. The
// default depth of 0 is for callers outside that recursion.
TmxProperties readProperties(const pugi::xml_node& owner, const std::string& where, int depth = 0);

// Keeps the written text for each type and also fills the field that matches the type. A value
// that does not parse throws, so a property that is returned has a typed field that agrees with
// its text. `where` is the prefix that error messages start with.
TmxProperty readProperty(const pugi::xml_node& node, const std::string& where, int depth) {
    TmxProperty p;
    p.name = node.attribute("name").value();
    if (p.name.empty()) throw MapError(where + ": a property has no name");
    // A property without a type attribute is a string.
    const std::string type = node.attribute("type") ? node.attribute("type").value() : "string";
    // Multi-line strings are written as the element's text instead of the value attribute.
    p.text = node.attribute("value") ? node.attribute("value").value() : node.text().get();
    // Builds the exception without throwing it, so the throw stays visible at each call. It
    // captures by reference and reads `p.name` and `p.text` as they are at that moment.
    const auto wrong = [&](const char* what) {
        return MapError(where + ": property " + inQuotes(p.name) + " = " + inQuotes(p.text) + " is not " + what);
    };
    if (type == "string") {
        p.type = TmxPropertyType::String;
    } else if (type == "file") {
        p.type = TmxPropertyType::File;
    } else if (type == "int") {
        p.type = TmxPropertyType::Int;
        if (!parseNumber(p.text, p.intValue)) throw wrong("an int");
        // Set as well, so a caller that wants a number can read floatValue for both Int and Float.
        p.floatValue = static_cast<double>(p.intValue);
    } else if (type == "float") {
        p.type = TmxPropertyType::Float;
        if (!parseNumber(p.text, p.floatValue)) throw wrong("a float");
    } else if (type == "bool") {
        p.type = TmxPropertyType::Bool;
        // The match is exact: "True", "1" or an empty value is refused.
        if (p.text != "true" && p.text != "false") throw wrong("a bool (true or false)");
        p.boolValue = p.text == "true";
    } else if (type == "color") {
        p.type = TmxPropertyType::Color;
        if (!parseColor(p.text, p.color)) throw wrong("a colour (#AARRGGBB)");
    } else if (type == "object") {
        p.type = TmxPropertyType::Object;
        // 0 is allowed and means that no object is referenced; only negative ids are refused.
        if (!parseNumber(p.text, p.intValue) || p.intValue < 0) throw wrong("an object id");
    } else if (type == "class") {
        p.type = TmxPropertyType::Class;
        // Replaces the text read above: for a class, `text` holds the class's name, while the
        // values are in `members`.
        p.text = node.attribute("propertytype").value();
        // Bounds the recursion. The outermost class has depth 0, so 64 nested classes pass and the
        // 65th, at depth 64, throws.
        if (depth >= kMaxNesting)
            throw MapError(where + ": property " + inQuotes(p.name) + " nests classes deeper than " +
                           std::to_string(kMaxNesting));
        // The label grows with each level, so a fault deep inside reads like: map property "spawn"
        // property "speed" = "fast" is not a float.
        const TmxProperties members = readProperties(node, where + " property " + inQuotes(p.name), depth + 1);
        p.members = members.all();
    } else {
        throw MapError(where + ": property " + inQuotes(p.name) + " has the unknown type " + inQuotes(type));
    }
    return p;
}

TmxProperties readProperties(const pugi::xml_node& owner, const std::string& where, int depth) {
    TmxProperties props;
    // Goes through set(), so a name that occurs twice keeps its first position but takes the last
    // value.
    for (const pugi::xml_node& list : owner.children("properties"))
        for (const pugi::xml_node& node : list.children("property")) props.set(readProperty(node, where, depth));
    return props;
}

// Without an <image> child the three outputs stay untouched, so a new tileset or tile keeps its
// empty source and zero size.
void readImage(const pugi::xml_node& owner, std::string& source, int& width, int& height) {
    const pugi::xml_node image = owner.child("image");
    if (!image) return;
    // Only pictures named by a path are handled, so picture data held inside the XML is refused
    // rather than leaving an empty source.
    if (image.child("data")) throw MapError(describe(owner) + ": images embedded in the file are not supported");
    source = image.attribute("source").value();
    width = intAttribute(image, "width", 0);
    height = intAttribute(image, "height", 0);
}

// Fills the tileset's own description from a <tileset> element (embedded, or the root of a .tsx).
void readTilesetBody(const pugi::xml_node& node, TmxTileset& set) {
    // `node` is the element in the map or the root of a .tsx, so firstGid and source, which belong
    // to the map's reference, are left to the caller.
    set.name = node.attribute("name").value();
    set.tileWidth = boundedAttribute(node, "tilewidth", kMaxPixels);
    set.tileHeight = boundedAttribute(node, "tileheight", kMaxPixels);
    set.tileCount = boundedAttribute(node, "tilecount", kMaxTilesetTiles);
    set.columns = boundedAttribute(node, "columns", kMaxTilesetTiles);
    set.spacing = boundedAttribute(node, "spacing", kMaxPixels);
    set.margin = boundedAttribute(node, "margin", kMaxPixels);
    const std::string where = "tileset " + inQuotes(set.name);
    set.properties = readProperties(node, where);
    readImage(node, set.image, set.imageWidth, set.imageHeight);
    for (const pugi::xml_node& t : node.children("tile")) {
        TmxTile tile;
        // The id is required, because a default of 0 would silently attach the tile's properties
        // to tile 0.
        const int id = intAttribute(t, "id", 0, true);
        // Checked before the cast below, which would turn -1 into 4294967295.
        if (id < 0) throw MapError(where + ": tile id " + std::to_string(id) + " is negative");
        tile.id = static_cast<std::uint32_t>(id);
        tile.type = typeAttribute(t);
        tile.properties = readProperties(t, where + " tile " + std::to_string(id));
        readImage(t, tile.image, tile.imageWidth, tile.imageHeight);
        set.tiles.push_back(std::move(tile));
    }
}

// Returns the document by value because xml_node is only a handle into it: callers must keep the
// document alive while they use its nodes.
pugi::xml_document parseXml(const stdfs::path& file) {
    std::string error;
    const auto text = fs::readText(file, &error);
    if (!text) throw MapError("cannot be read: " + error);
    pugi::xml_document doc;
    // load_buffer works on its own copy, so `text` may go away when this function returns.
    const pugi::xml_parse_result result = doc.load_buffer(text->data(), text->size());
    if (!result) throw MapError("malformed XML at byte " + std::to_string(result.offset) + ": " + result.description());
    return doc;
}

// Reads one map file. Its methods return finished parts or throw, so a TmxMap leaves read() only
// when the whole file was accepted.
class MapReader {
public:
    MapReader(const stdfs::path& root, const stdfs::path& file) : root_(root), file_(file) {}

    // Checks the kind of map and its limits before reading the contents, so an unsupported file
    // fails early with the fitting message.
    TmxMap read() {
        pugi::xml_document doc = parseXml(file_);
        const pugi::xml_node node = doc.child("map");
        if (!node) throw MapError("the root element is not <map>");
        TmxMap map;
        map.file = file_;
        // Without the attribute the map keeps its default, "orthogonal", and passes the check
        // below.
        if (const auto o = node.attribute("orientation")) map.orientation = o.value();
        if (map.orientation != "orthogonal")
            throw MapError("orientation " + inQuotes(map.orientation) + " is not supported (orthogonal only)");
        if (intAttribute(node, "infinite", 0) != 0) throw MapError("infinite maps are not supported");
        map.width = positiveAttribute(node, "width", kMaxSide);
        map.height = positiveAttribute(node, "height", kMaxSide);
        checkCells(map.width, map.height, "the map");
        map.tileWidth = positiveAttribute(node, "tilewidth", kMaxPixels);
        map.tileHeight = positiveAttribute(node, "tileheight", kMaxPixels);
        map.properties = readProperties(node, "map");

        // Tilesets must be in place before readLayers, since checkGid looks ids up in
        // map.tilesets; the other way round, the first non-empty cell would throw.
        for (const pugi::xml_node& t : node.children("tileset")) map.tilesets.push_back(readTileset(t));
        // Files may list tilesets in another order; sorting keeps the ascending firstGid that
        // TmxMap promises.
        std::sort(map.tilesets.begin(), map.tilesets.end(),
                  [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
        readLayers(node, map);
        return map;
    }

private:
    // firstGid and source come from the map's element. The description comes from that same
    // element when it is embedded, or else from the .tsx that source names.
    TmxTileset readTileset(const pugi::xml_node& node) {
        TmxTileset set;
        const int first = intAttribute(node, "firstgid", 0, true);
        // Gid 0 means an empty cell, so no tileset can start there.
        if (first <= 0) throw MapError("a tileset's firstgid must be above 0");
        set.firstGid = static_cast<std::uint32_t>(first);
        set.source = node.attribute("source").value();
        if (set.source.empty()) {
            readTilesetBody(node, set);
            // An embedded tileset's image paths are relative to the map, so they are resolved from
            // the map's folder.
            checkImages(set, file_.parent_path());
            return set;
        }
        // The source is relative to the map's folder, not to the root. Normalising folds the ".."
        // parts before the check below: from Maps/caves/a.tmx, "../rock.tsx" becomes
        // Maps/rock.tsx.
        const stdfs::path tsx = (file_.parent_path() / set.source).lexically_normal();
        if (!fs::isInside(root_, tsx))
            throw MapError("tileset " + inQuotes(set.source) + " lies outside the maps folder " + root_.string());
        try {
            pugi::xml_document doc = parseXml(tsx);
            const pugi::xml_node root = doc.child("tileset");
            if (!root) throw MapError("the root element is not <tileset>");
            readTilesetBody(root, set);
            // Here the image paths start from the .tsx file's own folder, which may differ from
            // the map's.
            checkImages(set, tsx.parent_path());
        } catch (const MapError& e) {
            // Faults inside the .tsx get its path in front; otherwise the log would show only the
            // map's name, which load adds.
            throw MapError("tileset " + tsx.string() + ": " + e.what());
        }
        return set;
    }

    // A tileset's pictures are read from the maps folder like its .tsx files, never from elsewhere.
    void checkImages(const TmxTileset& set, const stdfs::path& folder) const {
        const auto check = [&](const std::string& image) {
            // An empty path means no picture and is skipped. Others are normalised first, so ".."
            // parts are resolved before the comparison.
            if (!image.empty() && !fs::isInsideAssets(root_, (folder / image).lexically_normal()))
                throw MapError("tileset " + inQuotes(set.name) + ": image " + inQuotes(image) +
                               " lies outside the maps folder " + root_.string());
        };
        check(set.image);
        for (const TmxTile& t : set.tiles) check(t.image);
    }

    // Walks the children in file order and goes into groups as it meets them, so nested layers
    // land in the same flat lists. Given layer A, a group holding B, then layer C, tileLayers is
    // A, B, C. Elements of other kinds are passed over.
    void readLayers(const pugi::xml_node& parent, TmxMap& map, int depth = 0) {
        // The map element is depth 0, so 64 nested groups pass and the 65th throws.
        if (depth > kMaxNesting) throw MapError("layer groups nest deeper than " + std::to_string(kMaxNesting));
        for (const pugi::xml_node& child : parent.children()) {
            const std::string_view kind = child.name();
            if (kind == "layer")
                map.tileLayers.push_back(readTileLayer(child, map));
            else if (kind == "objectgroup")
                map.objectGroups.push_back(readObjectGroup(child, map));
            else if (kind == "group")
                readLayers(child, map, depth + 1);
        }
    }

    // Expects an id with the flags already masked off. 0 passes as an empty cell or a plain shape.
    // Otherwise the nearest tileset below the id must also hold it, which catches ids past the end
    // of a tileset.
    static void checkGid(std::uint32_t gid, const TmxMap& map, const std::string& where) {
        if (gid == 0) return;
        const TmxTileset* set = map.tilesetFor(gid);
        if (!set || !set->holds(gid))
            throw MapError(where + ": tile id " + std::to_string(gid) + " belongs to no tileset");
    }

    TmxTileLayer readTileLayer(const pugi::xml_node& node, const TmxMap& map) {
        TmxTileLayer layer = readTileLayerHeader(node);
        const std::string where = "layer " + inQuotes(layer.name);
        layer.properties = readProperties(node, where);
        // The cells still carry their flags here; splitFlags separates them once the count is
        // known to be right.
        const std::vector<std::uint32_t> raw = readTileData(tileDataOf(node, where), where);
        checkCellCount(layer, raw.size(), where);
        splitFlags(raw, map, where, layer);
        return layer;
    }

    static TmxTileLayer readTileLayerHeader(const pugi::xml_node& node) {
        TmxTileLayer layer;
        layer.id = intAttribute(node, "id", 0);
        layer.name = node.attribute("name").value();
        // A layer has its own size, which is held to the same limits as the map's but is not
        // compared with it.
        layer.width = positiveAttribute(node, "width", kMaxSide);
        layer.height = positiveAttribute(node, "height", kMaxSide);
        checkCells(layer.width, layer.height, "layer " + inQuotes(layer.name));
        layer.visible = visibleAttribute(node);
        layer.opacity = floatAttribute(node, "opacity", 1);
        return layer;
    }

    static pugi::xml_node tileDataOf(const pugi::xml_node& node, const std::string& where) {
        const pugi::xml_node data = node.child("data");
        if (!data) throw MapError(where + " has no <data>");
        // Chunks hold their cells in child elements, so without this check the data would be read
        // as a plain list and fail with a misleading message.
        if (data.child("chunk")) throw MapError(where + ": chunked (infinite) tile data is not supported");
        return data;
    }

    // Afterwards `gids` and `flips` have exactly width * height entries, which the row-by-row
    // indexing in TmxTileLayer::gidAt relies on.
    static void checkCellCount(const TmxTileLayer& layer, std::size_t tiles, const std::string& where) {
        const std::size_t cells = static_cast<std::size_t>(layer.width) * static_cast<std::size_t>(layer.height);
        if (tiles != cells)
            throw MapError(where + " holds " + std::to_string(tiles) + " tiles instead of " + std::to_string(cells));
    }

    // Each raw cell becomes its tile id (checked against the tilesets) and its flip bits.
    static void splitFlags(const std::vector<std::uint32_t>& raw, const TmxMap& map, const std::string& where,
                           TmxTileLayer& layer) {
        // Both lists grow together, so one index serves the id and the flips of a cell. The raw
        // value 0x80000005 gives id 5 and flips 8, as the shift by 28 leaves the top four bits.
        layer.gids.reserve(raw.size());
        layer.flips.reserve(raw.size());
        for (std::uint32_t g : raw) {
            checkGid(g & kTmxGidMask, map, where);
            layer.gids.push_back(g & kTmxGidMask);
            layer.flips.push_back(static_cast<std::uint8_t>(g >> 28));
        }
    }

    // The three formats all give the same list of raw cells, so the steps that follow do not
    // depend on the encoding.
    static std::vector<std::uint32_t> readTileData(const pugi::xml_node& data, const std::string& where) {
        const std::string encoding = data.attribute("encoding").value();
        const std::string compression = data.attribute("compression").value();
        // Tested before the encoding, because compressed data is also marked as base64 and would
        // otherwise be decoded into meaningless cells.
        if (!compression.empty())
            throw MapError(where + ": compressed tile data (" + compression +
                           ") is not supported; save the map with CSV or uncompressed Base64 layers");
        if (encoding.empty()) return readXmlTiles(data);
        if (encoding == "csv") return readCsvTiles(data.text().get(), where);
        if (encoding == "base64") return readBase64Tiles(data.text().get(), where);
        throw MapError(where + ": unknown tile data encoding " + inQuotes(encoding));
    }

    static std::vector<std::uint32_t> readXmlTiles(const pugi::xml_node& data) {
        std::vector<std::uint32_t> gids;
        // A <tile> without a gid is an empty cell and adds a 0, which keeps the later cells in
        // their places.
        for (const pugi::xml_node& t : data.children("tile")) gids.push_back(gidAttribute(t, "gid"));
        return gids;
    }

    // A trailing comma (or none) both end the list; any other empty cell is an error.
    static std::vector<std::uint32_t> readCsvTiles(std::string_view text, const std::string& where) {
        std::vector<std::uint32_t> gids;
        std::size_t pos = 0;
        while (pos <= text.size()) {
            // Without a further comma, find gives npos and min turns it into the end of the text,
            // so the last cell needs no special case.
            const std::size_t comma = std::min(text.find(',', pos), text.size());
            const std::string_view cell = trimmed(text.substr(pos, comma - pos));
            // Only an empty cell that reaches the end of the text is skipped. "1,2,\n" gives 1 and
            // 2, while the middle cell of "1,,2" goes on to parseNumber and throws. Line breaks
            // between rows are trimmed with the cell.
            if (!(cell.empty() && comma == text.size())) {
                std::uint32_t g = 0;
                if (!parseNumber(cell, g))
                    throw MapError(where + ": CSV tile data holds " + inQuotes(cell) + ", not a tile id");
                gids.push_back(g);
            }
            // After the last cell this is one past the size, which ends the loop.
            pos = comma + 1;
        }
        return gids;
    }

    // Little-endian 32-bit cells.
    static std::vector<std::uint32_t> readBase64Tiles(std::string_view text, const std::string& where) {
        const std::vector<std::uint8_t> bytes = decodeBase64(text, where);
        // This check also keeps the loop below from reading past the end, as it takes four bytes
        // at a time.
        if (bytes.size() % 4 != 0) throw MapError(where + ": Base64 tile data is not a whole number of tiles");
        std::vector<std::uint32_t> gids;
        gids.reserve(bytes.size() / 4);
        // Each byte is widened before its shift, so the top one, which carries the flags, does not
        // land in the sign bit of an int. Bytes 05 00 00 80 give 0x80000005.
        for (std::size_t i = 0; i < bytes.size(); i += 4)
            gids.push_back(std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                           std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24);
        return gids;
    }

    // Collects six bits per character and emits a byte whenever eight are ready. "AQAAAA=="
    // carries 36 bits: four bytes, 1 0 0 0, with the last 4 bits dropped, so it is a single cell
    // with id 1.
    static std::vector<std::uint8_t> decodeBase64(std::string_view text, const std::string& where) {
        const auto value = [](char c) -> int {
            if (c >= 'A' && c <= 'Z') return c - 'A';
            if (c >= 'a' && c <= 'z') return c - 'a' + 26;
            if (c >= '0' && c <= '9') return c - '0' + 52;
            if (c == '+') return 62;
            if (c == '/') return 63;
            return -1;
        };
        std::vector<std::uint8_t> out;
        std::uint32_t buffer = 0;
        int bits = 0;
        bool padding = false;
        for (char c : text) {
            // The editor puts line breaks and indentation around the data, so white space may
            // occur anywhere.
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
            if (c == '=') {
                padding = true;
                continue;
            }
            const int v = value(c);
            // Padding may only be followed by more padding or white space; a data character after
            // "=" means that the text was cut or joined.
            if (v < 0 || padding) throw MapError(where + ": Base64 tile data is damaged");
            // Only the lowest `bits` bits are still waiting. Older ones move up and fall off the
            // top, which unsigned arithmetic allows, and the cast below drops those that remain.
            buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
            bits += 6;
            if (bits >= 8) {
                bits -= 8;
                out.push_back(static_cast<std::uint8_t>(buffer >> bits));
            }
        }
        return out;
    }

    // Positions and sizes stay in the file's pixels, and a missing number counts as 0, as for a
    // point without width and height.
    TmxObjectGroup readObjectGroup(const pugi::xml_node& node, const TmxMap& map) {
        TmxObjectGroup group;
        group.id = intAttribute(node, "id", 0);
        group.name = node.attribute("name").value();
        group.visible = visibleAttribute(node);
        group.opacity = floatAttribute(node, "opacity", 1);
        const std::string where = "object layer " + inQuotes(group.name);
        group.properties = readProperties(node, where);
        for (const pugi::xml_node& o : node.children("object")) {
            TmxObject object;
            object.id = intAttribute(o, "id", 0);
            object.name = o.attribute("name").value();
            object.type = typeAttribute(o);
            object.x = floatAttribute(o, "x", 0);
            object.y = floatAttribute(o, "y", 0);
            object.width = floatAttribute(o, "width", 0);
            object.height = floatAttribute(o, "height", 0);
            object.rotation = floatAttribute(o, "rotation", 0);
            object.visible = visibleAttribute(o);
            const std::uint32_t raw = gidAttribute(o, "gid");
            // Objects keep their flips as separate bools, unlike tile layers, which keep the four
            // bits in one byte.
            object.gid = raw & kTmxGidMask;
            object.flipHorizontal = raw & kTmxFlipHorizontal;
            object.flipVertical = raw & kTmxFlipVertical;
            object.flipDiagonal = raw & kTmxFlipDiagonal;
            const std::string objectWhere = where + " object " + std::to_string(object.id);
            // For a shape the gid is 0, which passes; a tile object must name a tile that some
            // tileset holds.
            checkGid(object.gid, map, objectWhere);
            object.properties = readProperties(o, objectWhere);
            group.objects.push_back(std::move(object));
        }
        return group;
    }

    // A reference to the loader's own path. The reader lives only within the load call, so the
    // loader outlasts it.
    const stdfs::path& root_;
    stdfs::path file_;
};

}  // namespace

// ZV_DEFAULT_ASSETS, when the build defines it, gives the assets folder. Otherwise the path is
// relative, so it depends on the working directory.
std::filesystem::path TmxLoader::defaultRoot() {
#ifdef ZV_DEFAULT_ASSETS
    return std::filesystem::path(ZV_DEFAULT_ASSETS) / "Maps";
#else
    return std::filesystem::path("assets") / "Maps";
#endif
}

TmxLoader::TmxLoader(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<TmxMap> TmxLoader::load(const std::filesystem::path& map) const {
    // Normalised before the check below, so "caves/../../x.tmx" is compared by where it really
    // leads.
    const stdfs::path file = (map.is_absolute() ? map : root_ / map).lexically_normal();
    try {
        // Thrown inside the try so that it is logged like a fault in the data.
        if (!fs::isInside(root_, file)) throw MapError("lies outside the maps folder " + root_.string());
        return MapReader(root_, file).read();
    } catch (const std::exception& e) {
        // Catches std::exception rather than MapError alone, so errors from the standard library
        // also end as a log line and an empty result.
        Log::error("Tiled map " + file.string() + ": " + e.what());
    }
    return std::nullopt;
}

}  // namespace zv
