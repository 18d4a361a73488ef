#include <gtest/gtest.h>
#include <string>
#include "UiFixture.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"

namespace zv::test {
namespace {

class UiRenderTest : public UiFixture {
protected:
    UiRenderTest() : UiFixture(RenderBackend::Offscreen) { root_ = canvas(); }

    // Pixels brighter than `threshold` in a screen rectangle (bottom-left origin).
    int litPixels(int x0, int y0, int w, int h, float threshold = 0.5f) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (auto c = render_->screenPixel(x, y); c && (c->r + c->g + c->b) / 3 > threshold) ++n;
        return n;
    }
    Color at(int x, int y) { return render_->screenPixel(x, y).value_or(Color::clear()); }

    GameObject* root_ = nullptr;
};

TEST_F(UiRenderTest, TextDrawsInsideItsRectangle) {
    const std::string samples[] = {"Ciao", "àèéìòù ñ ß ç", "❤", "<b>Più</b> <color=#00ff00>vite</color>"};
    for (const std::string& s : samples) {
        SCOPED_TRACE(s);
        // 400 x 200 units in the middle of the screen: pixels 170..370, 430..530.
        GameObject* go = rectObject("Testo", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 200});
        auto* t = go->addComponent<Text>();
        t->text = s;
        t->fontSize = 80;
        t->alignment = TextAnchor::MiddleCenter;
        frame();
        EXPECT_GT(litPixels(170, 430, 200, 100, 0.2f), 40);
        EXPECT_EQ(litPixels(0, 0, 540, 400, 0.2f), 0);  // nothing below it
        h_->scene().destroyImmediate(go);
    }
}

TEST_F(UiRenderTest, ImageFillShowsOnlyItsPart) {
    GameObject* go = rectObject("Barra", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
    auto* img = go->addComponent<Image>();
    img->color = Color::red();
    img->type = ImageType::Filled;
    img->setFillAmount(0.5f);
    frame();
    // The bar spans pixels 170..370; half of it from the left is red.
    EXPECT_FLOAT_EQ(at(200, 480).r, 1);
    EXPECT_FLOAT_EQ(at(360, 480).r, 0);
    img->setFillAmount(7);  // clamped to full
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
    frame();
    EXPECT_FLOAT_EQ(at(360, 480).r, 1);
    img->fillMethod = FillMethod::Radial360;
    img->setFillAmount(0.25f);  // a quarter clockwise from the bottom: the lower-left part
    frame();
    EXPECT_FLOAT_EQ(at(200, 460).r, 1);
    EXPECT_FLOAT_EQ(at(340, 500).r, 0);
}

TEST_F(UiRenderTest, OutlineDrawsAroundAndLaterSiblingsOnTop) {
    GameObject* below = rectObject("Sotto", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    below->addComponent<Image>()->color = Color::red();
    auto* outline = below->addComponent<Outline>();
    outline->effectColor = Color::white();
    outline->effectDistance = {20, 20};
    GameObject* above = rectObject("Sopra", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100});
    above->addComponent<Image>()->color = Color::blue();
    frame();
    EXPECT_FLOAT_EQ(at(270, 480).b, 1);  // the later sibling
    EXPECT_FLOAT_EQ(at(230, 450).r, 1);  // the image itself
    Color edge = at(270, 480 + 50 + 5);  // just past its top: the outline
    EXPECT_FLOAT_EQ(edge.g, 1);
}

// Draws a fill and a label from the interface pass.
class Sovrapposizione : public Component {
public:
    int passes = 0;
    void onGui() override {
        ++passes;
        Gui::fillRect({0, 0, 100, 50}, Color::green());  // top-left corner of the screen
        GuiStyle style;
        style.fontSize = 40;
        style.alignment = TextAnchor::UpperRight;
        Gui::label({0, 900, 540, 60}, "(60 fps)", style);
    }
};

TEST_F(UiRenderTest, InterfacePassRunsOncePerFrameAndDrawsOnTop) {
    auto* overlay = h_->create("Fps")->addComponent<Sovrapposizione>();
    GameObject* under = rectObject("Pannello", root_, {0, 1}, {0, 1}, {400, 400}, {200, -200});
    under->addComponent<Image>()->color = Color::red();
    frame();
    frame();
    EXPECT_EQ(overlay->passes, 2);
    EXPECT_FLOAT_EQ(at(50, 935).g, 1);  // y down from the top in the pass, up here
    EXPECT_FLOAT_EQ(at(50, 935).r, 0);
    EXPECT_GT(litPixels(340, 0, 200, 60), 20);        // the label at the lower right
    Gui::fillRect({0, 0, 540, 960}, Color::white());  // outside the pass: ignored
    EXPECT_FALSE(Gui::inPass());
}

// A window 200 units wide (pixels 220..320 across, 430..530 up) masks a red child three times its
// size: the child shows only inside the window, a grandchild masked again only where both windows
// overlap, and switching the mask off lets the whole child show.
TEST_F(UiRenderTest, MaskedChildrenDrawOnlyInsideTheMasksRectangle) {
    GameObject* finestra = rectObject("Finestra", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    auto* mask = finestra->addComponent<RectMask2D>();
    GameObject* rullo = rectObject("Rullo", finestra, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600}, {0, 150});
    rullo->addComponent<Image>()->color = Color::red();
    // Its own window: the right half of the outer one and beyond (pixels 270..370 across).
    GameObject* interna = rectObject("Interna", finestra, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {100, 0});
    interna->addComponent<RectMask2D>();
    GameObject* blu = rectObject("Blu", interna, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 100});
    blu->addComponent<Image>()->color = Color::blue();
    frame();
    EXPECT_FLOAT_EQ(at(230, 520).r, 1);  // inside the window, above the blue strip
    EXPECT_FLOAT_EQ(at(310, 440).r, 1);
    EXPECT_FLOAT_EQ(at(270, 560).r, 0);  // the child goes on above the window: hidden
    EXPECT_FLOAT_EQ(at(200, 480).r, 0);
    EXPECT_FLOAT_EQ(at(300, 480).b, 1);  // both windows
    EXPECT_FLOAT_EQ(at(240, 480).b, 0);  // the outer window only: the inner mask hides it
    EXPECT_FLOAT_EQ(at(340, 480).b, 0);  // the inner window only: the outer mask hides it
    EXPECT_FLOAT_EQ(at(240, 480).r, 1);  // the red child under it shows there instead
    mask->setEnabled(false);
    frame();
    EXPECT_FLOAT_EQ(at(270, 560).r, 1);
    EXPECT_FLOAT_EQ(at(340, 480).b, 1);
}

// A masked child catches the pointer only inside the window; what lies under the hidden part gets it.
TEST_F(UiRenderTest, MaskedChildrenCatchThePointerOnlyInsideTheMask) {
    GameObject* sotto = rectObject("Sotto", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000, 1000});
    auto* fondo = sotto->addComponent<Image>();
    GameObject* finestra = rectObject("Finestra", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    finestra->addComponent<RectMask2D>();
    GameObject* rullo = rectObject("Rullo", finestra, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
    auto* immagine = rullo->addComponent<Image>();
    frame();
    EXPECT_EQ(ui_->raycast({270, 480}), immagine);
    EXPECT_EQ(ui_->raycast({270, 580}), fondo);
    EXPECT_EQ(ui_->raycast({150, 480}), fondo);
}

// A dropdown's open list lies over the controls laid out after the dropdown: it shows on top of them
// and catches the touches there, while a layer of its own at a lower order than another root canvas
// stays under that canvas.
TEST_F(UiRenderTest, AnOpenDropdownListDrawsAndCatchesTouchesAboveLaterControls) {
    // The dropdown at pixels 170..370 across, 492..542 up; its two rows open below it, down to 392.
    GameObject* tendina = rectObject("Lingue", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100}, {0, 75});
    tendina->addComponent<Image>()->color = Color::white();
    auto* d = tendina->addComponent<Dropdown>();
    d->options = {{"English", nullptr}, {"Italiano", nullptr}};
    d->itemHeight = 100;
    // A later sibling right under it, where the list opens (pixels 170..370, 417..467).
    GameObject* esci = rectObject("Esci", root_, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100}, {0, -75});
    auto* blu = esci->addComponent<Image>();
    blu->color = Color::blue();
    frame();
    EXPECT_EQ(ui_->raycast({270, 430}), blu);
    tap({270, 517});
    ASSERT_TRUE(d->isExpanded());
    frame();
    EXPECT_LT(at(270, 430).b, 0.5f) << "the list is drawn under the later control";
    Graphic* preso = ui_->raycast({270, 430});
    ASSERT_NE(preso, nullptr);
    EXPECT_NE(preso, blu);
    tap({270, 430});  // the list's second row
    EXPECT_EQ(d->value(), 1);
    EXPECT_FALSE(d->isExpanded());

    // Another root canvas above the list's layer covers it.
    tap({270, 517});
    ASSERT_TRUE(d->isExpanded());
    GameObject* sopra = canvas(Dropdown::kListSortingOrder + 1);
    GameObject* velo = rectObject("Velo", sopra, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    auto* rosso = velo->addComponent<Image>();
    rosso->color = Color::red();
    frame();
    EXPECT_FLOAT_EQ(at(270, 430).r, 1);
    EXPECT_EQ(ui_->raycast({270, 430}), rosso);
}

}  // namespace
}  // namespace zv::test
