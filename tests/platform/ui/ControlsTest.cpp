/*
 * Drives the toggle, slider, scrollbar and dropdown through setters and simulated touches, then
 * checks the value each one keeps and the changes it reports. Tests build their control under the
 * canvas made in the constructor, and most add a listener that records into events_ or a local
 * before acting. Touches are given in screen pixels and rectangles in canvas units, two units to a
 * pixel. Setter reports are compared straight after the call, with no frame in between.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "UiFixture.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace zv::test {
namespace {

class ControlsTest : public UiFixture {
protected:
    ControlsTest() { root_ = canvas(); }
    // A control's object: 400 x 100 units at the screen's lower-left (200 x 50 pixels).
    GameObject* control(const std::string& name) {
        // Both anchors lie at the parent's lower-left corner, so {200, 50} is the rectangle's
        // centre and it spans 0..400 by 0..100 units. A touch at pixel {100, 25} therefore hits
        // its middle.
        GameObject* go = rectObject(name, root_, {0, 0}, {0, 0}, {400, 100}, {200, 50});
        // Touches are found by raycasting against graphics, so the control needs an image to be
        // hit.
        go->addComponent<Image>();
        return go;
    }
    GameObject* root_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(ControlsTest, ToggleReportsOnlyRealChanges) {
    auto* t = control("Suoni")->addComponent<Toggle>();
    t->onValueChanged.addListener([&](bool on) { events_.push_back(on ? "on" : "off"); });
    t->setIsOn(true);  // already on
    t->setIsOn(false);
    t->setIsOn(false);
    // Turning it on silently makes the tap a change from on to off; a reporting setter here would
    // add an "on" between the two records.
    t->setIsOnWithoutNotify(true);
    tap({100, 25});  // a click flips it
    EXPECT_EQ(events_, (std::vector<std::string>{"off", "off"}));
    EXPECT_FALSE(t->isOn());
}

TEST_F(ControlsTest, ToggleShowsItsCheckmarkWhileOn) {
    GameObject* go = control("Musica");
    GameObject* mark = rectObject("Checkmark", go, {0, 0}, {1, 1}, {});
    auto* check = mark->addComponent<Image>();
    auto* t = go->addComponent<Toggle>();
    t->graphic = check;
    t->setIsOn(false);
    EXPECT_FALSE(check->enabled());
    t->setIsOn(true);
    EXPECT_TRUE(check->enabled());
}

TEST_F(ControlsTest, SliderValueIsClampedRoundedAndReportedOnChange) {
    struct Case {
        float min, max;
        bool whole;
        float start, set, expected;
    };
    // Every start value differs from the expected result, so the first setValue is a real change
    // and must report exactly once. With whole numbers 1.4 becomes 1 and 1.6 becomes 2; NaN ends
    // as 0, the minimum.
    const Case cases[] = {
        {0, 1, false, 0.5f, 0.7f, 0.7f}, {0, 1, false, 0.5f, 2, 1}, {0, 1, false, 0.5f, -1, 0},
        {0, 2, true, 2, 1.4f, 1},        {0, 2, true, 0, 1.6f, 2},  {0, 1, false, 0.5f, std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set);
        GameObject* go = control("Slider");
        auto* s = go->addComponent<Slider>();
        s->minValue = c.min, s->maxValue = c.max, s->wholeNumbers = c.whole;
        s->setValueWithoutNotify(c.start);
        std::vector<float> seen;
        s->onValueChanged.addListener([&](float v) { seen.push_back(v); });
        s->setValue(c.set);
        // The comparison must use the adjusted value: 2 is clamped to 1 the first time, and the
        // repeat gives 1 again. For NaN this also shows that it isn't stored, as NaN never equals
        // itself and would report twice.
        s->setValue(c.set);  // no second report
        EXPECT_FLOAT_EQ(s->value(), c.expected);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FLOAT_EQ(seen[0], c.expected);
        // The next round builds its slider in the same place, so the old one goes at once.
        h_->scene().destroyImmediate(go);
    }
}

TEST_F(ControlsTest, SliderFollowsThePointerAndDrivesItsFill) {
    GameObject* go = control("SliderSuoni");
    GameObject* area = rectObject("Fill Area", go, {0, 0}, {1, 1}, {});
    // Anchors from {0, 0} to {0, 1} start the fill at zero width and full height; the slider then
    // widens it by moving anchorMax.x to the value's fraction of the range.
    GameObject* fill = rectObject("Fill", area, {0, 0}, {0, 1}, {});
    auto* s = go->addComponent<Slider>();
    s->fillRect = fill->getComponent<RectTransform>();
    int changes = 0;
    s->onValueChanged.addListener([&](float) { ++changes; });
    press({50, 25});  // a quarter along the 200-pixel track
    EXPECT_NEAR(s->value(), 0.25f, 1e-3);
    move({150, 25});
    EXPECT_NEAR(s->value(), 0.75f, 1e-3);
    move({150, 40});  // same x: no change
    release({150, 40});
    EXPECT_EQ(changes, 2);
    EXPECT_NEAR(fill->getComponent<RectTransform>()->anchorMax.x, 0.75f, 1e-3);
}

TEST_F(ControlsTest, ScrollbarClampsAndReportsOnChange) {
    auto* bar = control("Barra")->addComponent<Scrollbar>();
    std::vector<float> seen;
    bar->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    bar->setValue(0.5f);
    bar->setValue(0.5f);
    // 3 is clamped to 1 before it is stored and reported, so the listener never sees a value out
    // of range.
    bar->setValue(3);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(bar->value(), 1);
}

TEST_F(ControlsTest, DropdownChangesSynchronouslyAndShowsTheChoice) {
    GameObject* go = control("Dropdown");
    GameObject* label = rectObject("Label", go, {0, 0}, {1, 1}, {});
    auto* caption = label->addComponent<Text>();
    auto* d = go->addComponent<Dropdown>();
    d->options = {{"English", nullptr}, {"Italiano", nullptr}, {"Español", nullptr}};
    d->captionText = caption;
    d->refreshShownValue();
    std::vector<int> seen;
    d->onValueChanged.addListener([&](int v) {
        seen.push_back(v);
        events_.push_back(caption->text);  // the caption already shows it
    });
    // The selection starts at index 0, so choosing 0 again reports nothing. Of the three calls
    // only setValue(2) changes the index; 9 is brought back to 2, which is already chosen.
    d->setValue(0);
    d->setValue(2);
    d->setValue(9);  // clamped to the last: no change
    EXPECT_EQ(seen, (std::vector<int>{2}));
    EXPECT_EQ(events_, (std::vector<std::string>{"Español"}));
}

TEST_F(ControlsTest, DropdownListChoosesARowByClick) {
    GameObject* go = rectObject("Dropdown", root_, {0, 0}, {0, 0}, {400, 100}, {200, 1800});
    go->addComponent<Image>();
    auto* d = go->addComponent<Dropdown>();
    d->options = {{"English", nullptr}, {"Italiano", nullptr}};
    d->itemHeight = 100;
    std::vector<int> seen;
    // Only the second row can show that a click reports: the first row is index 0, the starting
    // value, and choosing it would change nothing.
    d->onValueChanged.addListener([&](int v) { seen.push_back(v); });
    tap({100, 900});  // the dropdown itself, 1800 units up
    ASSERT_TRUE(d->isExpanded());
    frame();
    tap({100, 825});  // second row: 1750 - 100 - 50 units = 1600 ... 1700 units
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

}  // namespace
}  // namespace zv::test
