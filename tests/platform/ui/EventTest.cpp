/*
 * Checks how simulated touches find their target among overlapping elements and how button clicks
 * reach their handlers. The fixture gives each test a canvas and a calls_ list; buttons append
 * their own name to it, and handlers bound by method name append "bound" through the static log of
 * Registro. Tests then compare the list in order, so it shows both who was called and when. The
 * last test adds a scroll view that takes over a press begun on a button inside it.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "UiFixture.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/UiSystem.hpp"

namespace zv::test {
namespace {

// Records the handlers bound to it by method name.
class Registro : public Component {
public:
    // Static because the bound method is called on a component that knows nothing of the running
    // test. It must point to a live vector before segna() runs, since segna() doesn't check it.
    static inline std::vector<std::string>* log = nullptr;
    void segna() { log->push_back("bound"); }
};

class EventTest : public UiFixture {
protected:
    EventTest() {
        // GoogleTest builds a new fixture for each test, while the registry is shared by the whole
        // process, so the type is added only when it isn't there yet.
        if (!TypeRegistry::instance().find<Registro>())
            TypeRegistry::instance().add<Registro>("Registro").method("segna", &Registro::segna);
        Registro::log = &calls_;
        root_ = canvas();
    }
    // The destructor body runs before calls_ is destroyed, so the static pointer never outlives
    // the vector it points to.
    ~EventTest() override { Registro::log = nullptr; }

    // A button 200 x 200 units (100 x 100 pixels) centred on a screen point.
    Button* button(const std::string& name, Vec2 screenCentre, GameObject* parent = nullptr) {
        // Doubling turns pixels into canvas units. The position counts from the parent's
        // lower-left corner, so screenCentre is a true screen point only while that corner lies at
        // the screen's lower-left, as it does for the parents used here.
        GameObject* go = rectObject(name, parent ? parent : root_, {0, 0}, {0, 0}, {200, 200}, screenCentre * 2);
        go->addComponent<Image>();
        auto* b = go->addComponent<Button>();
        // The name is captured by value, because the listener runs long after the parameter is
        // gone.
        b->onClick.addListener([this, name] { calls_.push_back(name); });
        return b;
    }

    GameObject* root_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(EventTest, ClickGoesToTheTopmostTargetOnly) {
    button("Below", {200, 200});
    button("Above", {220, 220});  // later sibling: drawn on top
    // Below covers pixels 150..250 and Above 170..270 on both axes, so {210, 210} lies in both and
    // {160, 160} in Below alone.
    tap({210, 210});
    EXPECT_EQ(calls_, (std::vector<std::string>{"Above"}));
    tap({160, 160});  // only the lower one is there
    EXPECT_EQ(calls_, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(EventTest, BlockingAndPassingThrough) {
    struct Case {
        const char* name;
        bool coverCatches;  // the image over the button is a raycast target
        bool interactable;  // of the button
        std::vector<std::string> clicks;
    };
    const Case cases[] = {
        {"a decoration that ignores the pointer lets the click through", false, true, {"Target"}},
        {"an image that catches the pointer blocks the button", true, true, {}},
        {"a disabled button catches but does not click", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls_.clear();
        // The holder fills the canvas, so positions inside it match those on the canvas, and
        // destroying it removes both the button and its cover before the next case.
        GameObject* holder = rectObject("Holder", root_, {0, 0}, {1, 1}, {});
        Button* b = button("Target", {300, 300}, holder);
        b->setInteractable(c.interactable);
        GameObject* cover = rectObject("Cover", holder, {0, 0}, {0, 0}, {100, 100}, {600, 600});
        cover->addComponent<Image>()->raycastTarget = c.coverCatches;
        frame();
        // True in all three cases: where the cover lets the pointer through, the button's own
        // image still catches it, even when the button is disabled.
        EXPECT_TRUE(UiSystem::isPointerOverUI({300, 300}));
        tap({300, 300});
        EXPECT_EQ(calls_, c.clicks);
        h_->scene().destroyImmediate(holder);
    }
    EXPECT_FALSE(UiSystem::isPointerOverUI({300, 300}));
}

TEST_F(EventTest, PointerOverUiTellsTheGameToIgnoreTheTouch) {
    button("Pause", {500, 900});
    frame();
    press({500, 900});
    EXPECT_TRUE(UiSystem::isPointerOverUI());
    release({500, 900});
    // The button covers pixels 450..550 by 850..950, so this touch misses it. The call without a
    // point answers for the current touch.
    press({100, 100});
    EXPECT_FALSE(UiSystem::isPointerOverUI());
}

TEST_F(EventTest, ReleasingElsewhereDoesNotClick) {
    button("A", {100, 100});
    button("B", {400, 400});
    press({100, 100});
    release({400, 400});
    EXPECT_TRUE(calls_.empty());
}

TEST_F(EventTest, ButtonsWorkWhileTheGameIsPaused) {
    button("Esci", {270, 480});
    Time::setTimeScale(0);
    tap({270, 480});
    // The time scale is global, so it is put back for the tests that follow.
    Time::setTimeScale(1);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Esci"}));
}

TEST_F(EventTest, BoundHandlersRunBeforeCodeListenersInOrder) {
    GameObject* receiver = h_->create("Receiver");
    receiver->addComponent<Registro>();
    Button* b = button("Ok", {270, 480});
    b->onClick.addListener([this] { calls_.push_back("second"); });
    // Added last but run first: bound handlers go before code listeners whatever the order of
    // registration. "segna" is looked up on the receiver's components, so the Registro above must
    // be attached.
    b->onClick.persistent.push_back({receiver, "segna"});
    b->press();
    EXPECT_EQ(calls_, (std::vector<std::string>{"bound", "Ok", "second"}));
    calls_.clear();
    b->onClick.removeAllListeners();  // code listeners go, the bound handler stays
    b->press();
    EXPECT_EQ(calls_, (std::vector<std::string>{"bound"}));
}

TEST_F(EventTest, BoundHandlerWithoutMethodIsLoggedNotFatal) {
    GameObject* receiver = h_->create("Receiver");
    Button* b = button("Ok", {270, 480});
    // The receiver has no component with such a method, and the next entry has no target at all.
    // Each is logged and skipped, and the code listener still runs after them.
    b->onClick.persistent.push_back({receiver, "manca"});
    b->onClick.persistent.push_back({nullptr, "segna"});
    b->press();
    EXPECT_TRUE(h_->log().contains("UI handler \"manca\" not found on object Receiver"));
    EXPECT_TRUE(h_->log().contains("UI handler \"segna\" has no target object"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"Ok"}));
}

TEST_F(EventTest, DraggingAScrollViewCancelsTheButtonPress) {
    // A 400 x 400 unit viewport at the lower-left; content twice as tall holding a button.
    GameObject* view = rectObject("Viewport", root_, {0, 0}, {0, 0}, {400, 400}, {200, 200});
    view->addComponent<Image>();
    // Anchored along the viewport's bottom edge with its pivot there, the content is as wide as
    // the viewport and 800 units tall, which leaves 800 - 400 = 400 units to scroll.
    GameObject* content = rectObject("Content", view, {0, 0}, {1, 0}, {0, 800}, {0, 0}, {0.5f, 0});
    auto* scroll = view->addComponent<ScrollRect>();
    scroll->content = content->getComponent<RectTransform>();
    scroll->horizontal = false;
    std::vector<Vec2> positions;
    scroll->onValueChanged.addListener([&](Vec2 p) { positions.push_back(p); });
    button("Pianeta", {100, 100}, content);
    frame();
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 0}));  // the content's bottom shows
    press({100, 100});
    move({100, 90});
    move({100, 50});  // 50 pixels down = 100 units: the content goes down, showing more of its top
    // The button has followed the content down from pixels 50..150 to 0..100, so the release lands
    // on it; the click is lost because the press became a drag, not because the pointer left the
    // button.
    release({100, 50});
    EXPECT_TRUE(calls_.empty());
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-3);  // 100 of 400 spare units
    // Dragging up past the start stops at the content's bottom.
    press({100, 50});
    move({100, 70});
    // From the press this is 150 pixels, or 300 units, upward, but only the 100 units scrolled
    // before can be taken back, so the position stops at 0.
    move({100, 200});
    release({100, 200});
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4);
    EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace zv::test
