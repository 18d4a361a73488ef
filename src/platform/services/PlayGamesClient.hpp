// The play-games client the game talks to: sign-in, leaderboards, achievements and the
// platform's two list screens. Every result comes back through a callback that runs later, on
// the main thread, from `Services::pump` (never inside the call that asked); a callback may be
// empty when the caller ignores the result. All calls are made from the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class PlayGamesScreen { None, Achievements, Leaderboards };

// One row of the achievements screen.
struct AchievementStatus {
    std::string id;
    std::string title;
    double progress = 0.0;  // per cent, 0..100
    bool unlocked = false;  // progress reached 100
};

// One row of the leaderboards screen.
struct LeaderboardStatus {
    std::string key;
    std::string id;
    std::string title;
    std::optional<std::int64_t> best;  // the player's best score; none before the first report
};

class PlayGamesClient {
public:
    using ResultCallback = std::function<void(bool ok)>;

    virtual ~PlayGamesClient() = default;

    // Builds the default client configuration and initialises the client with it. Repeating it
    // is harmless; the other calls configure on first use when it was not done.
    virtual void configure() = 0;
    // Makes this client the game's social platform.
    virtual void activate() = 0;
    virtual bool isActive() const = 0;

    virtual bool isAuthenticated() const = 0;
    // Signs the local player in; `done(true)` when a player is signed in afterwards.
    virtual void authenticate(ResultCallback done) = 0;
    virtual void signOut() = 0;

    // Fails (done(false)) while nobody is signed in or for an identifier the client does not know.
    virtual void reportScore(std::string_view leaderboardId, std::int64_t score, ResultCallback done) = 0;
    // `percent` 0..100; 100 unlocks. Progress never goes back.
    virtual void reportProgress(std::string_view achievementId, double percent, ResultCallback done) = 0;

    // Ask for the platform's list screens; ignored while nobody is signed in.
    virtual void showAchievements() = 0;
    virtual void showLeaderboards() = 0;

    // For the in-game drawing of those screens: which one was asked for (stays until closed),
    // and the rows they list.
    virtual PlayGamesScreen requestedScreen() const = 0;
    virtual void closeScreen() = 0;
    virtual std::vector<AchievementStatus> achievements() const = 0;
    virtual std::vector<LeaderboardStatus> leaderboards() const = 0;
};

}  // namespace zv
