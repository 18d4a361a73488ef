/*
 * Draws the list screen that the play-games client has requested and closes it on a click. Each
 * onGui call asks the client afresh for the screen and its rows, so the overlay holds no state of
 * its own. The rows are first reduced to plain title, value and colour, which lets one layout
 * serve both lists.
 */
#include "platform/services/PlayGamesOverlay.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Text.hpp"
#include "platform/render/Screen.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Gui.hpp"

namespace zv {
namespace {

struct Row {
    std::string title;
    std::string value;
    Color valueColor;
};

constexpr Color kBackdrop{0.02f, 0.02f, 0.06f, 0.92f};
constexpr Color kTitleBar{0.13f, 0.15f, 0.25f, 1};
constexpr Color kRowEven{1, 1, 1, 0.06f};
constexpr Color kRowOdd{1, 1, 1, 0.12f};
constexpr Color kUnlocked{0.35f, 0.9f, 0.4f, 1};
constexpr Color kMuted{0.6f, 0.6f, 0.65f, 1};

// Anything other than Achievements is treated as the leaderboards, so the caller must rule out
// None first. A row without a title shows its id instead, and a leaderboard without a score shows
// a muted dash.
std::vector<Row> rowsOf(const PlayGamesClient& client, PlayGamesScreen screen) {
    std::vector<Row> rows;
    if (screen == PlayGamesScreen::Achievements) {
        for (const AchievementStatus& a : client.achievements())
            rows.push_back({a.title.empty() ? a.id : a.title, a.unlocked ? "Unlocked" : "Locked",
                            a.unlocked ? kUnlocked : kMuted});
    } else {
        for (const LeaderboardStatus& b : client.leaderboards())
            rows.push_back({b.title.empty() ? b.id : b.title, b.best ? text::formatInteger(*b.best, "N0") : "-",
                            b.best ? Color::white() : kMuted});
    }
    return rows;
}

GuiStyle style(float size, TextAnchor alignment, Color color = Color::white()) {
    GuiStyle s;
    // Adding 0.5 before the cast rounds to the nearest whole size: 12.3 gives 12 and 12.6 gives
    // 13. The lower bound of 1 keeps a tiny screen from asking for size 0.
    s.fontSize = std::max(1, static_cast<int>(size + 0.5f));
    s.alignment = alignment;
    s.color = color;
    return s;
}

}  // namespace

void PlayGamesOverlay::onGui() {
    PlayGamesClient& client = Services::playGames();
    const PlayGamesScreen screen = client.requestedScreen();
    if (screen == PlayGamesScreen::None) return;

    // Laid out for the 540 x 960 picture and scaled with the screen's height.
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // One layout unit in pixels: 1 at a height of 960, 2 at 1920. Widths come from the real screen
    // width, so other aspect ratios stretch the rows, not the text.
    const float unit = h / 960.f;
    const float margin = 24 * unit;
    const float titleHeight = 72 * unit;
    const float footHeight = 56 * unit;

    Gui::fillRect({0, 0, w, h}, kBackdrop);
    Gui::fillRect({0, 0, w, titleHeight}, kTitleBar);
    Gui::label({margin, 0, w - 2 * margin, titleHeight},
               screen == PlayGamesScreen::Achievements ? "Achievements" : "Leaderboards",
               style(30 * unit, TextAnchor::MiddleCenter));

    const std::vector<Row> rows = rowsOf(client, screen);
    const float top = titleHeight + margin / 2;
    // At a height of 960, top is 72 + 12 = 84, which leaves 960 - 84 - 56 = 820 for the rows.
    const float room = h - top - footHeight;
    // The empty case must be split off because the row height below divides by the number of rows.
    if (rows.empty()) {
        Gui::label({margin, top, w - 2 * margin, 48 * unit}, "Nothing to show yet",
                   style(20 * unit, TextAnchor::MiddleCenter, kMuted));
    } else {
        // Rows shrink together so that a long list still fits above the closing line.
        const float rowHeight = std::min(52 * unit, room / static_cast<float>(rows.size()));
        // With 820 of room, 15 rows keep the full 52 and size 20. With 40 rows each is 20.5 high,
        // so the text drops to 12.3 and still fits its row.
        const float fontSize = std::min(20 * unit, rowHeight * 0.6f);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Rect line{margin, top + rowHeight * static_cast<float>(i), w - 2 * margin, rowHeight};
            Gui::fillRect(line, i % 2 ? kRowOdd : kRowEven);
            // Insets the text by half a margin on each side, while the background keeps the full
            // row width.
            const Rect inside{line.x + margin / 2, line.y, line.width - margin, line.height};
            Gui::label(inside, rows[i].title, style(fontSize, TextAnchor::MiddleLeft));
            Gui::label(inside, rows[i].value, style(fontSize, TextAnchor::MiddleRight, rows[i].valueColor));
        }
    }
    Gui::label({margin, h - footHeight, w - 2 * margin, footHeight}, "Tap to close",
               style(18 * unit, TextAnchor::MiddleCenter, kMuted));
}

void PlayGamesOverlay::onPointerClick(const PointerEventData&) {
    // Only clears the client's request; the next onGui then finds None and draws nothing.
    Services::playGames().closeScreen();
}

}  // namespace zv
