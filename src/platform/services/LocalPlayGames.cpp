/*
 * Keeps sign-in state, achievement progress and best scores in one in-memory profile backed by a
 * JSON file. Public methods that use the profile go through ensureLoaded, which reads the file
 * once; changes are written back by saveProfile. Reports must pass mayReport, and only a value
 * better than the stored one is saved. Outcomes travel through answer, which queues the callback
 * instead of running it.
 */
#include "platform/services/LocalPlayGames.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {
namespace {

using nlohmann::json;

const char* const kTag = "Play Games: ";

}  // namespace

LocalPlayGames::LocalPlayGames(PlayGamesSettings settings, std::filesystem::path profileFile, MainThreadQueue& results)
    : settings_(std::move(settings)), profileFile_(std::move(profileFile)), results_(results) {}

void LocalPlayGames::configure() {
    ensureLoaded();
}

void LocalPlayGames::activate() {
    ensureLoaded();
    active_ = true;
}

void LocalPlayGames::ensureLoaded() const {
    if (loaded_) return;
    // Set before the read, so a missing or broken file is not tried again on each call; the empty
    // profile then serves as the starting state.
    loaded_ = true;
    profile_ = Profile{};
    if (!fs::exists(profileFile_)) return;  // first run: nobody has signed in yet

    std::string error;
    auto text = fs::readText(profileFile_, &error);
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    json root = text ? json::parse(*text, nullptr, false) : json();
    if (!text || root.is_discarded() || !root.is_object()) {
        Log::error(std::string(kTag) + "profile " + profileFile_.string() +
                   " cannot be read; starting from a signed-out profile");
        return;
    }
    if (auto it = root.find("signedIn"); it != root.end() && it->is_boolean()) profile_.signedIn = it->get<bool>();

    if (auto it = root.find("achievements"); it != root.end() && it->is_object()) {
        for (const auto& [id, value] : it->items()) {
            // A non-number becomes NaN, so the one test below rejects it along with values such as
            // -5 or 120. Only the bad entry is dropped; the others still load.
            double p = value.is_number() ? value.get<double>() : NAN;
            if (std::isfinite(p) && p >= 0.0 && p <= 100.0)
                profile_.progress[id] = p;
            else
                Log::warning(std::string(kTag) + "profile: bad progress for achievement \"" + id + "\" ignored");
        }
    }
    if (auto it = root.find("bestScores"); it != root.end() && it->is_object()) {
        for (const auto& [id, value] : it->items()) {
            // The parser holds non-negative integers as unsigned, so 9223372036854775808, one
            // above INT64_MAX, has to be refused before the conversion to a signed score. A
            // fraction such as 12.5 fails is_number_integer.
            bool fits =
                value.is_number_integer() && !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX);
            if (fits)
                profile_.bestScores[id] = value.get<std::int64_t>();
            else
                Log::warning(std::string(kTag) + "profile: bad best score for leaderboard \"" + id + "\" ignored");
        }
    }
}

// Writes the whole profile, so entries for ids that the settings do not list are kept. The write
// is skipped when the folder cannot be created.
bool LocalPlayGames::saveProfile() const {
    json root = {{"signedIn", profile_.signedIn}, {"achievements", json::object()}, {"bestScores", json::object()}};
    for (const auto& [id, p] : profile_.progress) root["achievements"][id] = p;
    for (const auto& [id, s] : profile_.bestScores) root["bestScores"][id] = s;

    std::string error;
    bool ok = fs::createFolders(profileFile_.parent_path(), &error) &&
              fs::writeTextAtomic(profileFile_, root.dump(2) + "\n", &error);
    if (!ok) Log::error(std::string(kTag) + "profile not saved: " + error);
    return ok;
}

void LocalPlayGames::answer(ResultCallback done, bool ok) {
    if (done) results_.post([done = std::move(done), ok] { done(ok); });
}

bool LocalPlayGames::isAuthenticated() const {
    ensureLoaded();
    return profile_.signedIn;
}

void LocalPlayGames::authenticate(ResultCallback done) {
    ensureLoaded();
    if (settings_.signInFails) {
        Log::info(std::string(kTag) + "sign-in refused (signInFails is set)");
        // A refusal also ends a sign-in remembered from an earlier run; otherwise isAuthenticated
        // would stay true after a false answer.
        if (profile_.signedIn) {
            profile_.signedIn = false;
            saveProfile();
        }
        answer(std::move(done), false);
        return;
    }
    if (!profile_.signedIn) {
        profile_.signedIn = true;
        // A sign-in that cannot be saved is rolled back, so the player stays signed out and the
        // answer is false.
        if (!saveProfile()) profile_.signedIn = false;
    }
    answer(std::move(done), profile_.signedIn);
}

void LocalPlayGames::signOut() {
    ensureLoaded();
    // Cleared before the early return, so a requested screen closes even when nobody is signed in.
    screen_ = PlayGamesScreen::None;
    if (!profile_.signedIn) return;
    profile_.signedIn = false;
    saveProfile();
}

bool LocalPlayGames::knowsAchievement(std::string_view id) const {
    return std::any_of(settings_.achievements.begin(), settings_.achievements.end(),
                       [&](const AchievementSetting& a) { return a.id == id; });
}

bool LocalPlayGames::knowsLeaderboard(std::string_view id) const {
    return std::any_of(settings_.leaderboards.begin(), settings_.leaderboards.end(),
                       [&](const LeaderboardSetting& b) { return b.id == id; });
}

// Takes `done` by reference because it is moved from only on refusal. After a true result the
// caller still holds the callback and must answer it, which gives each report a single answer.
bool LocalPlayGames::mayReport(const char* what, const char* kind, std::string_view id, bool known,
                               ResultCallback& done) {
    ensureLoaded();
    if (!profile_.signedIn) {
        Log::warning(std::string(kTag) + what + " not reported: nobody is signed in");
        answer(std::move(done), false);
        return false;
    }
    if (!known) {
        Log::error(std::string(kTag) + "unknown " + kind + " \"" + std::string(id) + "\"");
        answer(std::move(done), false);
        return false;
    }
    return true;
}

void LocalPlayGames::reportScore(std::string_view leaderboardId, std::int64_t score, ResultCallback done) {
    if (!mayReport("score", "leaderboard", leaderboardId, knowsLeaderboard(leaderboardId), done)) return;
    const std::string id(leaderboardId);
    auto it = profile_.bestScores.find(id);
    bool ok = true;
    // A first score is stored whatever its value, even a negative one. With 500 stored, a report
    // of 300 or 500 skips the write and still answers true.
    if (it == profile_.bestScores.end() || score > it->second) {
        profile_.bestScores[id] = score;
        ok = saveProfile();
    }
    answer(std::move(done), ok);
}

void LocalPlayGames::reportProgress(std::string_view achievementId, double percent, ResultCallback done) {
    if (!mayReport("achievement", "achievement", achievementId, knowsAchievement(achievementId), done)) return;
    // Tested before the clamp because NaN compares false with both bounds; infinities are refused
    // too rather than counted as 0 or 100.
    if (!std::isfinite(percent)) {
        Log::error(std::string(kTag) + "achievement \"" + std::string(achievementId) + "\": progress is not a number");
        answer(std::move(done), false);
        return;
    }
    const double p = std::clamp(percent, 0.0, 100.0);
    // A missing entry is created at 0.0, so a first report of 0 writes nothing. With 40 stored, 25
    // changes nothing, while 130 is clamped to 100 and saved.
    double& stored = profile_.progress[std::string(achievementId)];
    bool ok = true;
    if (p > stored) {
        stored = p;
        ok = saveProfile();
    }
    answer(std::move(done), ok);
}

void LocalPlayGames::requestScreen(PlayGamesScreen screen) {
    if (!isAuthenticated()) {
        Log::warning(std::string(kTag) + "screen not shown: nobody is signed in");
        return;
    }
    screen_ = screen;
}

void LocalPlayGames::showAchievements() {
    requestScreen(PlayGamesScreen::Achievements);
}
void LocalPlayGames::showLeaderboards() {
    requestScreen(PlayGamesScreen::Leaderboards);
}

std::vector<AchievementStatus> LocalPlayGames::achievements() const {
    ensureLoaded();
    std::vector<AchievementStatus> rows;
    // The settings decide which rows appear and in what order; the profile only fills in the
    // progress.
    for (const auto& a : settings_.achievements) {
        auto it = profile_.progress.find(a.id);
        double p = it == profile_.progress.end() ? 0.0 : it->second;
        rows.push_back({a.id, a.title, p, p >= 100.0});
    }
    return rows;
}

std::vector<LeaderboardStatus> LocalPlayGames::leaderboards() const {
    ensureLoaded();
    std::vector<LeaderboardStatus> rows;
    for (const auto& b : settings_.leaderboards) {
        auto it = profile_.bestScores.find(b.id);
        // Stays empty when no score is stored, so a real best score of 0 can be told apart from
        // none.
        std::optional<std::int64_t> best;
        if (it != profile_.bestScores.end()) best = it->second;
        rows.push_back({b.key, b.id, b.title, best});
    }
    return rows;
}

}  // namespace zv
