// The settings of the platform services: Play Games identifiers, the review notice and the
// outside links, read from a JSON file under the resources ("Config/Services.json").
// Loading never fails: a missing or broken file, or a bad entry, is logged with the file and the
// entry's path, and what could not be read is left out (no leaderboards, no links...).
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

struct AchievementSetting {
    std::string id;
    std::string title;  // shown in the in-game achievements list
};

struct LeaderboardSetting {
    std::string key;    // what the game asks for ("easy", "medium", "hard", "endless")
    std::string id;     // what the score is reported to
    std::string title;  // shown in the in-game leaderboards list
};

struct PlayGamesSettings {
    std::vector<AchievementSetting> achievements;  // in display order, ids unique
    std::vector<LeaderboardSetting> leaderboards;  // in display order, keys and ids unique
    bool signInFails = false;                      // the local client refuses every sign-in (tests)

    // Identifier of the leaderboard with that key; nullopt when there is none.
    std::optional<std::string> leaderboardId(std::string_view key) const;
};

struct ReviewSettings {
    std::string notice;          // text of the short in-game notice shown when the flow launches
    double noticeSeconds = 3.0;  // how long it shows, in real seconds (> 0)
};

struct ServicesConfig {
    PlayGamesSettings playGames;
    ReviewSettings review;
    std::map<std::string, std::string> links;  // name ("forum", "email", "store") -> URL

    // The URL of a named link, or an empty string (logged) when there is none.
    std::string link(std::string_view name) const;

    static ServicesConfig load(const std::filesystem::path& file);
    static ServicesConfig parse(std::string_view json, const std::string& fileName);
    // The file shipped with the game: Config/Services.json under the resources folder in use.
    static std::filesystem::path defaultFile();
};

}  // namespace zv
