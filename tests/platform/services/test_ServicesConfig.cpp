/*
 * Checks how service settings are read from JSON, first from the shipped file, then from small
 * texts given to parse. Faults show up in the log and not as a failed return, so a test that
 * expects or rules out a fault opens a Log::Capture before it loads. A bad entry is left out while
 * the result stays usable.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "platform/services/LinkOpener.hpp"
#include "platform/services/ServicesConfig.hpp"

namespace zv {
namespace {

// Broken settings are expected here: keep their error lines out of the test output.
class ServicesConfigBroken : public ::testing::Test {
protected:
    ServicesConfigBroken() { Log::setEcho(false); }
    // Echo is a static switch, so leaving it off would also silence the tests that run later.
    ~ServicesConfigBroken() override { Log::setEcho(true); }
};

TEST(ServicesConfigShipped, HasEveryLeaderboardTheGameAsksForAndValidLinks) {
    Log::Capture capture;
    const auto config = ServicesConfig::load(ServicesConfig::defaultFile());
    // The streamed text is evaluated only when the expectation fails, so front() is not reached
    // with an empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
    for (const char* key : {"easy", "medium", "hard", "endless"})
        EXPECT_TRUE(config.playGames.leaderboardId(key).has_value()) << key;
    EXPECT_FALSE(config.playGames.achievements.empty());
    EXPECT_FALSE(config.playGames.signInFails);
    for (const char* name : {"forum", "email", "store"}) {
        const std::string url = config.link(name);
        // An empty answer from checkUrl means that the address is acceptable.
        EXPECT_EQ(LinkOpener::checkUrl(url), "") << name << ": " << url;
    }
    EXPECT_FALSE(config.review.notice.empty());
}

TEST(ServicesConfigParse, ReadsEverySection) {
    const auto c = ServicesConfig::parse(R"({
        "playGames": {"signInFails": true,
            "leaderboards": [{"key": "hard", "id": "b1", "title": "Hard"}],
            "achievements": [{"id": "a1"}]},
        "review": {"notice": "Grazie", "noticeSeconds": 1.5},
        "links": {"forum": "https://f.example.org/"}})",
                                         "t.json");
    EXPECT_TRUE(c.playGames.signInFails);
    EXPECT_EQ(c.playGames.leaderboardId("hard"), "b1");
    EXPECT_FALSE(c.playGames.leaderboardId("easy").has_value());
    ASSERT_EQ(c.playGames.achievements.size(), 1u);
    // The entry has no title, which leaves it empty and still keeps the achievement.
    EXPECT_EQ(c.playGames.achievements[0].title, "");
    EXPECT_EQ(c.review.notice, "Grazie");
    EXPECT_DOUBLE_EQ(c.review.noticeSeconds, 1.5);
    EXPECT_EQ(c.link("forum"), "https://f.example.org/");
}

TEST_F(ServicesConfigBroken, BadEntriesAreLoggedWithTheirPathAndLeftOut) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"playGames": {"leaderboards": [], "achievements": [{"id": 5}, {"id": "ok"}]}})",
         "t.json: playGames.achievements[0].id"},
        {R"({"playGames": {"leaderboards": [], "achievements": [{"id": "ok"}, {"id": "ok"}]}})",
         "playGames.achievements[1].id: duplicate"},
        {R"({"playGames": {"leaderboards": [{"key": "easy", "id": "x"}, {"key": "easy", "id": "y"}], "achievements": []}})",
         "playGames.leaderboards[1]"},
        {R"({"playGames": {"leaderboards": [{"id": "x"}], "achievements": []}})", "playGames.leaderboards[0].key"},
        {R"({"playGames": {"leaderboards": "no", "achievements": []}})", "playGames.leaderboards: expected an array"},
        {R"({"review": {"noticeSeconds": -1}})", "review.noticeSeconds"},
        {R"({"links": {"forum": 3}})", "links.forum"},
        {R"({})", "$.playGames: missing"},
        {R"([1])", "not a JSON object"},
        {"{broken", "not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Log::Capture capture;
        const auto config = ServicesConfig::parse(c.json, "t.json");
        // The text is searched for among all captured lines, since a case with a review section
        // alone also lacks playGames and can log more than one.
        EXPECT_TRUE(capture.contains(LogLevel::Error, c.logged));
        // These limits hold for the whole table. With ids 5 and "ok" the first is dropped, and of
        // two equal ids or keys at most one may survive. A noticeSeconds of -1 must end up as a
        // positive value, and a link given as 3 must not be stored.
        EXPECT_LE(config.playGames.achievements.size(), 1u);
        EXPECT_LE(config.playGames.leaderboards.size(), 1u);
        EXPECT_GT(config.review.noticeSeconds, 0.0);
        EXPECT_TRUE(config.links.empty());
    }
}

TEST_F(ServicesConfigBroken, MissingFileGivesEmptySettings) {
    Log::Capture capture;
    const auto c = ServicesConfig::load("/nonexistent/Services.json");
    EXPECT_TRUE(capture.contains(LogLevel::Error, "Services settings not read"));
    EXPECT_TRUE(c.playGames.leaderboards.empty());
    EXPECT_EQ(c.link("forum"), "");
}

}  // namespace
}  // namespace zv
