/*
 * Turns the services' JSON text into a ServicesConfig, logging a problem and carrying on wherever
 * a value is unusable. Data flows from load, which reads the text, to parse, which passes the root
 * object to one function per section; these fill their part of the config through a shared Reader
 * that checks types and logs paths. A missing section leaves that part at its defaults, and the
 * sections do not depend on each other. Duplicate checks happen here, so the lookups below can
 * stop at the first match.
 */
#include "platform/services/ServicesConfig.hpp"

#include "platform/data/Resources.hpp"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {
namespace {

using nlohmann::json;

// Reads one section of the file; each problem names the file and the JSON path of the value.
class Reader {
public:
    explicit Reader(const std::string& fileName) : file_(fileName) {}

    void problem(const std::string& path, const std::string& what) const {
        Log::error(file_ + ": " + path + ": " + what);
    }

    // A required non-empty string member; nullopt (logged) when absent or of another type.
    std::optional<std::string> text(const json& obj, const char* name, const std::string& path) const {
        auto it = obj.find(name);
        // The order matters: the end test guards the dereference, and the type test keeps get from
        // throwing on a number or an object.
        if (it == obj.end() || !it->is_string() || it->get<std::string>().empty()) {
            problem(path + "." + name, "expected a non-empty string");
            return std::nullopt;
        }
        return it->get<std::string>();
    }

    // An optional string member: empty when absent, logged when of another type.
    std::string optionalText(const json& obj, const char* name, const std::string& path) const {
        auto it = obj.find(name);
        if (it == obj.end()) return {};
        if (!it->is_string()) {
            problem(path + "." + name, "expected a string");
            return {};
        }
        return it->get<std::string>();
    }

    // The returned pointer points into the parent document, so it is valid only while the root
    // parsed in ServicesConfig::parse is alive and unchanged.
    const json* object(const json& parent, const char* name, const std::string& path) const {
        auto it = parent.find(name);
        if (it == parent.end()) {
            problem(path + "." + name, "missing");
            return nullptr;
        }
        if (!it->is_object()) {
            problem(path + "." + name, "expected an object");
            return nullptr;
        }
        return &*it;
    }

    const json* array(const json& parent, const char* name, const std::string& path) const {
        auto it = parent.find(name);
        if (it == parent.end()) {
            problem(path + "." + name, "missing");
            return nullptr;
        }
        if (!it->is_array()) {
            problem(path + "." + name, "expected an array");
            return nullptr;
        }
        return &*it;
    }

private:
    std::string file_;
};

void readAchievements(const Reader& r, const json& section, PlayGamesSettings& out) {
    const json* list = r.array(section, "achievements", "playGames");
    if (!list) return;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = "playGames.achievements[" + std::to_string(i) + "]";
        const json& entry = (*list)[i];
        if (!entry.is_object()) {
            r.problem(path, "expected an object");
            continue;
        }
        auto id = r.text(entry, "id", path);
        if (!id) continue;
        // The first entry with an identifier wins. For ids a, b, a the third insert reports false,
        // the problem is logged at playGames.achievements[2].id, and the list keeps a, b.
        if (!seen.insert(*id).second) {
            r.problem(path + ".id", "duplicate identifier \"" + *id + "\" left out");
            continue;
        }
        // A title that is absent or of the wrong type becomes empty; the entry itself is kept.
        out.achievements.push_back({*id, r.optionalText(entry, "title", path)});
    }
}

void readLeaderboards(const Reader& r, const json& section, PlayGamesSettings& out) {
    const json* list = r.array(section, "leaderboards", "playGames");
    if (!list) return;
    std::set<std::string> keys, ids;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = "playGames.leaderboards[" + std::to_string(i) + "]";
        const json& entry = (*list)[i];
        if (!entry.is_object()) {
            r.problem(path, "expected an object");
            continue;
        }
        // Both members are read before either is tested, so an entry lacking both gets two log
        // lines in one run.
        auto key = r.text(entry, "key", path);
        auto id = r.text(entry, "id", path);
        if (!key || !id) continue;
        // Both sets are checked before either is changed, so a rejected entry reserves nothing.
        // With (easy, A), (easy, B), (hard, B) the second is left out for its key, and the third
        // is still accepted because B was never recorded.
        if (keys.count(*key) || ids.count(*id)) {
            r.problem(path, "duplicate key or identifier left out");
            continue;
        }
        keys.insert(*key);
        ids.insert(*id);
        out.leaderboards.push_back({*key, *id, r.optionalText(entry, "title", path)});
    }
}

void readPlayGames(const Reader& r, const json& root, PlayGamesSettings& out) {
    const json* section = r.object(root, "playGames", "$");
    if (!section) return;
    readAchievements(r, *section, out);
    readLeaderboards(r, *section, out);
    // Absence is normal and silent here; a value of another type is logged and the default of
    // false stays.
    if (auto it = section->find("signInFails"); it != section->end()) {
        if (it->is_boolean())
            out.signInFails = it->get<bool>();
        else
            r.problem("playGames.signInFails", "expected true or false");
    }
}

void readReview(const Reader& r, const json& root, ReviewSettings& out) {
    const json* section = r.object(root, "review", "$");
    if (!section) return;
    out.notice = r.optionalText(*section, "notice", "review");
    if (auto it = section->find("noticeSeconds"); it != section->end()) {
        // The -1 stands for a value that is not a number, so it fails the same test as zero or a
        // negative. Given "5" as a string, the problem is logged and the default of 3.0 seconds
        // stays.
        double s = it->is_number() ? it->get<double>() : -1.0;
        if (std::isfinite(s) && s > 0.0)
            out.noticeSeconds = s;
        else
            r.problem("review.noticeSeconds", "expected a positive number of seconds");
    }
}

void readLinks(const Reader& r, const json& root, std::map<std::string, std::string>& out) {
    const json* section = r.object(root, "links", "$");
    if (!section) return;
    for (const auto& [name, value] : section->items()) {
        // An empty address is dropped rather than stored, so link later warns about the name
        // instead of returning an empty string silently.
        if (value.is_string() && !value.get<std::string>().empty())
            out[name] = value.get<std::string>();
        else
            r.problem("links." + name, "expected a non-empty string");
    }
}

}  // namespace

std::optional<std::string> PlayGamesSettings::leaderboardId(std::string_view key) const {
    for (const auto& board : leaderboards)
        if (board.key == key) return board.id;
    return std::nullopt;
}

std::string ServicesConfig::link(std::string_view name) const {
    // The map compares std::string keys only, so the view has to be copied into a string for the
    // search.
    auto it = links.find(std::string(name));
    if (it != links.end()) return it->second;
    Log::warning("No link named \"" + std::string(name) + "\" in the services settings");
    return {};
}

ServicesConfig ServicesConfig::parse(std::string_view text, const std::string& fileName) {
    ServicesConfig config;
    // The false argument turns off exceptions: malformed text, empty text included, gives a
    // discarded value that the next line catches. Valid JSON whose root is an array or a number is
    // refused there too.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::error(fileName + ": not a JSON object; Play Games, review and links have no settings");
        return config;
    }
    Reader reader(fileName);
    readPlayGames(reader, root, config.playGames);
    readReview(reader, root, config.review);
    readLinks(reader, root, config.links);
    return config;
}

ServicesConfig ServicesConfig::load(const std::filesystem::path& file) {
    std::string error;
    auto text = fs::readText(file, &error);
    if (!text) {
        Log::error("Services settings not read (" + error + "); Play Games, review and links have no settings");
        // The result is a default config, with empty lists and links but the review notice time
        // still at 3.0 seconds.
        return {};
    }
    return parse(*text, file.string());
}

std::filesystem::path ServicesConfig::defaultFile() {
    return Resources::root() / "Config" / "Services.json";
}

}  // namespace zv
