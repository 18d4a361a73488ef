// The services' in-game screens through the real frame loop: what the interface pass is asked to
// draw, and where the pointer goes while a screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/services/ServiceScreens.hpp"
#include "platform/services/Services.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/services/ServicesTypes.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// The titles and the notice come back as expected label texts in the tests, and the order of the
// entries is the order of the rows. The notice time of 2 seconds is what the review test divides
// into waits of 1.5 and 0.6.
constexpr const char* kSettings = R"({
  "playGames": {
    "achievements": [{"id": "a_combo", "title": "Combo of 5"}, {"id": "a_boss", "title": "Boss beaten"}],
    "leaderboards": [{"key": "easy", "id": "lb_easy", "title": "Easy"},
                     {"key": "endless", "id": "lb_endless", "title": "Endless"}]
  },
  "review": {"notice": "Thanks for rating!", "noticeSeconds": 2},
  "links": {}
})";

// The game's button fills the lower half of the 540 x 960 screen; the upper half has no interface.
constexpr Vec2 kOnGameButton{270, 240};
// The origin is at the bottom left and the halves meet at y = 480, so 720 is in the upper half and
// 240 in the lower.
constexpr Vec2 kOnGameWorld{270, 720};

// What the game sees of the pointer: whether the interface has it at each press and release.
class GameProbe : public Component {
public:
    // One entry is added for each press or release, so comparing with a one-element list checks
    // the number of events as well as the answer.
    std::vector<bool> overUiAtPress, overUiAtRelease;
    void update() override {
        if (Input::getMouseButtonDown(0)) overUiAtPress.push_back(UiSystem::isPointerOverUI());
        if (Input::getMouseButtonUp(0)) overUiAtRelease.push_back(UiSystem::isPointerOverUI());
    }
};

class ServiceScreensTest : public ::testing::Test {
protected:
    explicit ServiceScreensTest(RenderBackend backend = RenderBackend::Null) {
        // State kept for the whole process is reset first. The data folder and settings file are
        // then pointed at the temporary folder before the services are installed, so a test does
        // not pick up the player's own files.
        resetProcessState();
        Services::device().setDataFolder(tmp.path());
        std::ofstream(tmp.path() / "Services.json") << kSettings;
        Services::setSettingsFile(tmp.path() / "Services.json");

        test::HarnessOptions o;
        o.registerTypes = registerServicesTypes;
        // Keeps what the install calls return, so tests can send pointer events, look at the
        // screens and read pixels.
        o.install = [this, backend](Engine& e) {
            installServices(e);
            screens = installServiceScreens(e);
            render = &installRender(e, RenderOptions{backend});
            input = installInput(e);
            installUi(e);
        };
        h = std::make_unique<test::Harness>(o);

        // The game: a canvas with a button over the lower half of the screen.
        GameObject* canvas = h->create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        GameObject* pad = h->create("Pad", canvas);
        auto* rt = pad->addComponent<RectTransform>();
        // With no extra size the anchors alone set the rectangle: full width, and 0.5 of 960, or
        // 480, in height.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 0.5f};
        rt->sizeDelta = {0, 0};
        pad->addComponent<Image>();
        pad->addComponent<Button>()->onClick.addListener([this] { ++gameClicks; });
        probe = h->create("Probe")->addComponent<GameProbe>();
        // One frame lets the new objects settle before a test sends any input.
        h->frames(1);
    }
    // Ends the harness while the members its callbacks use, such as gameClicks, and the temporary
    // folder still exist.
    ~ServiceScreensTest() override { h.reset(); }

    PlayGamesClient& client() { return Services::playGames(); }

    void signIn() {
        // The answer comes during the next frame, so no test here pumps the queue by hand.
        client().authenticate({});
        h->frames(1);
        ASSERT_TRUE(client().isAuthenticated());
    }

    // The texts of the labels drawn by the last interface pass.
    static std::vector<std::string> labels() {
        std::vector<std::string> out;
        // These are the commands of the last pass, so after a change a frame has to run before the
        // labels show it.
        for (const Gui::Command& c : Gui::endPass())
            if (c.isLabel) out.push_back(c.text);
        return out;
    }
    static bool drawn(const std::string& text) {
        auto l = labels();
        return std::find(l.begin(), l.end(), text) != l.end();
    }

    // Press and release fall in separate frames, so the game sees each one on its own. A tap
    // therefore takes two frames.
    void tap(Vec2 at) {
        input->pressPointer(at);
        h->frames(1);
        input->releasePointer(at);
        h->frames(1);
    }

    test::TempFolder tmp;
    std::unique_ptr<test::Harness> h;
    ServiceScreensSystem* screens = nullptr;
    RenderSystem* render = nullptr;
    InputSystem* input = nullptr;
    GameProbe* probe = nullptr;
    int gameClicks = 0;
};

TEST_F(ServiceScreensTest, RequestedScreenListsItsRows) {
    signIn();
    // The reports arrive in the opposite order to the settings, yet the rows must follow the
    // settings.
    client().reportProgress("a_boss", 100, {});
    client().reportProgress("a_combo", 40, {});
    client().reportScore("lb_endless", 12345, {});
    h->frames(1);
    EXPECT_TRUE(labels().empty()) << "nothing is drawn before a screen is asked for";

    struct Case {
        const char* name;
        void (PlayGamesClient::*show)();
        std::vector<std::string> expected;  // in drawing order
    };
    // Progress of 40 still reads "Locked", since no percentage is shown. The score 12345 is
    // written with a thousands separator, and the board that got no score shows a dash.
    const Case cases[] = {
        {"achievements: unlocked only at 100 per cent",
         &PlayGamesClient::showAchievements,
         {"Achievements", "Combo of 5", "Locked", "Boss beaten", "Unlocked", "Tap to close"}},
        {"leaderboards: the best score, or a dash before the first",
         &PlayGamesClient::showLeaderboards,
         {"Leaderboards", "Easy", "-", "Endless", "12,345", "Tap to close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (client().*c.show)();
        h->frames(1);
        EXPECT_EQ(labels(), c.expected);
        client().closeScreen();
        h->frames(1);
        EXPECT_TRUE(labels().empty());
    }
}

TEST_F(ServiceScreensTest, ScreenWithNoRowsSaysSo) {
    // Settings that list nothing (a broken or empty file) still give a screen that can be closed.
    std::ofstream(tmp.path() / "Empty.json") << R"({"playGames": {"achievements": [], "leaderboards": []},
                                                   "review": {"notice": "", "noticeSeconds": 1}, "links": {}})";
    Services::setSettingsFile(tmp.path() / "Empty.json");
    // Drops the client so that the next one follows the file just set. It must come after
    // setSettingsFile and before signIn, because the sign-in belongs to the new client.
    Services::replacePlayGames(nullptr);
    signIn();
    client().showAchievements();
    h->frames(1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Achievements", "Nothing to show yet", "Tap to close"}));
    // The tap lands where the game's button lies, so it checks both that the empty screen closes
    // and that it keeps the touch to itself.
    tap(kOnGameButton);
    EXPECT_EQ(client().requestedScreen(), PlayGamesScreen::None);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(ServiceScreensTest, ScreenNeedsASignedInPlayer) {
    client().showAchievements();
    h->frames(1);
    EXPECT_TRUE(labels().empty());
    // The screen's object exists all the time and is merely inactive while nothing is shown.
    EXPECT_FALSE(screens->playGamesScreen()->activeSelf());
}

TEST_F(ServiceScreensTest, TapClosesTheScreenWithoutReachingTheGame) {
    signIn();
    // Scale 0 is a game whose time stands still; a screen that relied on scaled time could not be
    // closed there.
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale == 0 ? "at time scale 0" : "at time scale 1");
        Time::setTimeScale(scale);
        probe->overUiAtPress.clear();
        probe->overUiAtRelease.clear();
        gameClicks = 0;

        struct Case {
            const char* name;
            Vec2 at;
        };
        // Over the world there is no game interface, so a pointer reported as over the interface
        // must be caught by the screen. Over the button, the click count shows whether the touch
        // also got through to the game.
        for (const Case& c :
             {Case{"over the game's world", kOnGameWorld}, Case{"over the game's button", kOnGameButton}}) {
            SCOPED_TRACE(c.name);
            probe->overUiAtPress.clear();
            probe->overUiAtRelease.clear();
            client().showLeaderboards();
            h->frames(1);
            ASSERT_TRUE(drawn("Leaderboards"));

            tap(c.at);
            EXPECT_EQ(client().requestedScreen(), PlayGamesScreen::None);
            EXPECT_EQ(gameClicks, 0);
            EXPECT_EQ(probe->overUiAtPress, std::vector<bool>{true});
            // The screen has to hold the pointer through the frame of the release. Letting go
            // sooner would give the game a release over its own world.
            EXPECT_EQ(probe->overUiAtRelease, std::vector<bool>{true}) << "the closing release is still the screen's";
            EXPECT_FALSE(drawn("Leaderboards"));
        }

        // Once closed, touches are the game's again.
        probe->overUiAtPress.clear();
        // The same two points now behave as without a screen: the world reports no interface, and
        // the button counts its click.
        tap(kOnGameWorld);
        EXPECT_EQ(probe->overUiAtPress, std::vector<bool>{false});
        tap(kOnGameButton);
        EXPECT_EQ(gameClicks, 1);
    }
}

TEST_F(ServiceScreensTest, ScreenAskedForByACallbackCatchesAPressInThatFrame) {
    signIn();
    // As the game opens it: authenticate first, show the screen from the answer.
    client().authenticate([this](bool) { client().showAchievements(); });
    input->pressPointer(kOnGameWorld);  // arrives in the same frame as the answer
    // Both the answer and the press are handled in this frame. If the screen began to catch the
    // pointer one frame later, the press would be recorded as false and belong to the game.
    h->frames(1);
    input->releasePointer(kOnGameWorld);
    h->frames(1);
    EXPECT_EQ(gameClicks, 0);
    EXPECT_EQ(probe->overUiAtPress, std::vector<bool>{true});
    EXPECT_EQ(client().requestedScreen(), PlayGamesScreen::None) << "that tap closed it";
}

TEST_F(ServiceScreensTest, SigningOutTakesTheScreenAway) {
    signIn();
    client().showAchievements();
    h->frames(1);
    ASSERT_TRUE(screens->playGamesScreen()->activeSelf());
    client().signOut();
    h->frames(1);
    EXPECT_FALSE(screens->playGamesScreen()->activeSelf());
    EXPECT_TRUE(labels().empty());
    // Checks that the inactive screen no longer blocks the button beneath it.
    tap(kOnGameButton);
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(ServiceScreensTest, DestroyedScreensAreMadeAgain) {
    signIn();
    h->scene().destroy(screens->host());
    // Two frames leave room for the host to be destroyed and for the system to notice and build
    // another.
    h->frames(2);
    ASSERT_NE(screens->host(), nullptr);
    // Finding the host by name in the scene shows that host() returns a live object there and not
    // a pointer to the destroyed one.
    EXPECT_EQ(h->scene().find(ServiceScreensSystem::kHostName), screens->host());
    client().showAchievements();
    h->frames(1);
    EXPECT_TRUE(drawn("Achievements"));
    tap(kOnGameButton);
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(ServiceScreensTest, ReviewNoticeShowsForItsTimeAndLetsTouchesThrough) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale == 0 ? "at time scale 0" : "at time scale 1");
        Time::setTimeScale(scale);
        gameClicks = 0;
        // Filled by the callback in the next frame. A launch needs the value from a fresh request,
        // so each round of the loop makes its own.
        std::optional<ReviewInfo> flow;
        Services::review().requestReviewFlow([&](bool, ReviewInfo info) { flow = info; });
        h->frames(1);
        ASSERT_TRUE(flow);
        Services::review().launchReviewFlow(*flow, {});
        h->frames(1);
        EXPECT_TRUE(drawn("Thanks for rating!"));

        tap({270, 100});  // under the banner
        EXPECT_EQ(gameClicks, 1);
        EXPECT_EQ(probe->overUiAtPress.back(), true) << "the game's own button, not the banner";
        // Near the top and far above the button's edge at 480, so false means that the notice does
        // not catch the pointer.
        tap({270, 880});
        EXPECT_EQ(probe->overUiAtPress.back(), false);

        // The two taps have already used four frames, which with these 1.5 seconds must stay below
        // the notice's 2. The further 0.6 brings the total past 2.1 seconds. It holds at time
        // scale 0 too, so the notice runs on unscaled time.
        h->seconds(1.5f);
        EXPECT_TRUE(drawn("Thanks for rating!"));
        h->seconds(0.6f);
        EXPECT_FALSE(drawn("Thanks for rating!"));
        EXPECT_TRUE(labels().empty());
    }
}

// The same screens through the offscreen renderer: what the player really sees.
class ServiceScreensPictureTest : public ServiceScreensTest {
protected:
    // Runs the same setup with a backend that draws real pixels, where the base class defaults to
    // one named Null.
    ServiceScreensPictureTest() : ServiceScreensTest(RenderBackend::Offscreen) {}

    float brightness(int x, int y) {
        // A pixel that cannot be read counts as the clear colour.
        Color c = render->screenPixel(x, y).value_or(Color::clear());
        return (c.r + c.g + c.b) / 3;
    }
    // Pixels brighter than half in a screen rectangle (bottom-left origin).
    int litPixels(int x0, int y0, int w, int hgt) {
        int n = 0;
        for (int y = y0; y < y0 + hgt; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (brightness(x, y) > 0.5f) ++n;
        return n;
    }
};

TEST_F(ServiceScreensPictureTest, ListCoversTheGameUntilClosed) {
    // The backend in use can differ from the one asked for, so the test looks at the actual one
    // and skips if there are no pixels to read.
    if (render->backend() != RenderBackend::Offscreen) GTEST_SKIP() << "no offscreen renderer here";
    signIn();
    h->frames(1);
    EXPECT_GT(brightness(270, 240), 0.9f) << "the game's white button";
    // The rectangle spans y from 890 to 959, the top strip of the screen, where the title will
    // appear.
    EXPECT_EQ(litPixels(40, 890, 460, 70), 0) << "nothing in the title bar's place yet";

    client().showAchievements();
    h->frames(1);
    // x = 20 still lies on the full-width white button, so a value below 0.2 there can only come
    // from something drawn over it.
    EXPECT_LT(brightness(20, 240), 0.2f) << "the backdrop dims the game";
    // Only a small share of the 32200 pixels has to be lit, so the check does not depend on the
    // exact shape of the letters.
    EXPECT_GT(litPixels(40, 890, 460, 70), 30) << "the title is written";

    tap(kOnGameButton);
    // One more frame after the tap makes sure the picture read next was drawn without the screen.
    h->frames(1);
    EXPECT_GT(brightness(20, 240), 0.9f);
    EXPECT_EQ(gameClicks, 0);
}

}  // namespace
}  // namespace zv
