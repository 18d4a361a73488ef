#include <gtest/gtest.h>
#include <string>
#include "UiFixture.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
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

}  // namespace
}  // namespace zv::test
