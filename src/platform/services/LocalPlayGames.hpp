// The play-games client of this build: everything is kept on this machine, in a profile file
// ("play-games.json" in the data folder) that remembers whether the player is signed in, the
// progress of each achievement and the best score of each leaderboard. Identifiers come from the
// services settings; reports to unknown identifiers fail, as they would on the real service.
//
// Profile format: {"signedIn": bool, "achievements": {id: percent}, "bestScores": {id: int}}.
// A profile that cannot be read is logged and replaced by a fresh one at the next change.
#pragma once
#include <filesystem>
#include <map>

#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/PlayGamesClient.hpp"
#include "platform/services/ServicesConfig.hpp"

namespace zv {

class LocalPlayGames final : public PlayGamesClient {
public:
    // `results` receives every callback and must outlive this client. The profile is read at
    // `configure` (or the first call that needs it) from `profileFile`.
    LocalPlayGames(PlayGamesSettings settings, std::filesystem::path profileFile, MainThreadQueue& results);

    void configure() override;
    void activate() override;
    bool isActive() const override { return active_; }

    bool isAuthenticated() const override;
    void authenticate(ResultCallback done) override;
    void signOut() override;

    void reportScore(std::string_view leaderboardId, std::int64_t score, ResultCallback done) override;
    void reportProgress(std::string_view achievementId, double percent, ResultCallback done) override;

    void showAchievements() override;
    void showLeaderboards() override;

    PlayGamesScreen requestedScreen() const override { return screen_; }
    void closeScreen() override { screen_ = PlayGamesScreen::None; }
    std::vector<AchievementStatus> achievements() const override;
    std::vector<LeaderboardStatus> leaderboards() const override;

    static constexpr const char* profileFileName = "play-games.json";

private:
    struct Profile {
        bool signedIn = false;
        std::map<std::string, double> progress;          // achievement id -> per cent
        std::map<std::string, std::int64_t> bestScores;  // leaderboard id -> score
    };

    void ensureLoaded() const;
    bool saveProfile() const;
    void answer(ResultCallback done, bool ok);
    void requestScreen(PlayGamesScreen screen);
    bool knowsAchievement(std::string_view id) const;
    bool knowsLeaderboard(std::string_view id) const;
    // Answers false (logged) and returns false while nobody is signed in or for an unknown id.
    bool mayReport(const char* what, const char* kind, std::string_view id, bool known, ResultCallback& done);

    PlayGamesSettings settings_;
    std::filesystem::path profileFile_;
    MainThreadQueue& results_;
    mutable Profile profile_;
    mutable bool loaded_ = false;
    bool active_ = false;
    PlayGamesScreen screen_ = PlayGamesScreen::None;
};

}  // namespace zv
