// The underline under a UI text: fitted to the laid-out characters, following them when the layout
// changes, hidden when the range is empty or runs past the text, and the translated key text.
#include "fx/Underline.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "fx/FxTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/localization/LocalizedText.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class UnderlineTest : public ::testing::Test {
protected:
    // The types are registered through the harness's callback, while the render and UI systems
    // need its engine and are installed in the body. The canvas comes last, as the root under
    // which the labels are created.
    UnderlineTest()
        : h(repoAssets(), [] {
              registerUiTypes();
              registerLocalizationTypes();
              registerFxTypes();
          }) {
        installRender(h.engine());  // 540 x 960: a canvas scale of 0.5 screen pixels per unit
        installUi(h.engine());
        canvas = h.create("Canvas");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
    }

    // The pivot is off centre on purpose: a line anchored to the middle instead of to the text's
    // pivot would land in the wrong place and fail the position checks. With `conChiave` false the
    // label has no LocalizedText.
    Text* etichetta(const std::string& testo, bool conChiave = true) {
        GameObject* go = h.create("Link", canvas);
        auto* rt = go->addComponent<RectTransform>();
        rt->sizeDelta = {800, 120};
        rt->pivot = {0.25f, 0.5f};
        auto* t = go->addComponent<Text>();
        t->text = testo;
        t->fontSize = 60;
        t->alignment = TextAnchor::MiddleCenter;
        if (conChiave) go->addComponent<LocalizedText>();
        return t;
    }
    // Valid just after the underline has started on an object with a text. Before that, or without
    // a text, `linea()` is null.
    static RectTransform& rettaDi(const Underline& u) { return *u.linea()->getComponent<RectTransform>(); }
    static bool mostrata(const Underline& u) { return u.linea()->getComponent<Image>()->enabled(); }

    // Where the line must be for characters [inizio, fine) of the text's current layout.
    static void attesa(Text& t, int inizio, int fine, const Underline& u) {
        const TextLayout& l = t.layout();
        const Vec2 a = l.cursors[static_cast<std::size_t>(inizio)], b = l.cursors[static_cast<std::size_t>(fine)];
        const float h = l.lines.front().height;
        const RectTransform& r = rettaDi(u);
        EXPECT_NEAR(r.anchoredPosition().x, (a.x + b.x) / 2, 1e-3f);
        EXPECT_NEAR(r.anchoredPosition().y, a.y - h / 1.3f, 1e-3f);
        EXPECT_NEAR(r.sizeDelta.x, std::fabs(a.x - b.x), 1e-3f);
        EXPECT_NEAR(r.sizeDelta.y, h * 0.5f / 10, 1e-3f);  // h / 10 screen pixels
        EXPECT_TRUE(mostrata(u));
    }

    Harness h;
    GameObject* canvas = nullptr;
};

TEST_F(UnderlineTest, SpansTheWholeTextInGreyUnderTheFirstLine) {
    Text* t = etichetta("Play now");
    auto* u = t->gameObject().addComponent<Underline>();
    h.frames(2);
    // The test never sets the end index: the component fills it in at its start with the length of
    // the text.
    EXPECT_EQ(u->indiceFine, 8);
    ASSERT_NE(u->linea(), nullptr);
    EXPECT_EQ(u->linea()->name(), "Underline");
    EXPECT_EQ(u->linea()->transform().parent(), &t->transform());
    // The anchors are expected at the text's pivot, the origin from which the cursors are
    // measured, so a cursor position can serve directly as the anchored position.
    EXPECT_EQ(rettaDi(*u).anchorMin, (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(rettaDi(*u).anchorMax, (Vec2{0.25f, 0.5f}));
    const Color grigio = u->linea()->getComponent<Image>()->color;
    EXPECT_EQ(grigio, (Color{0.5f, 0.5f, 0.5f, 1}));
    attesa(*t, 0, 8, *u);
    EXPECT_GT(rettaDi(*u).sizeDelta.x, 100);  // the text is really laid out
}

TEST_F(UnderlineTest, StartsAtTheChosenCharacterAndFollowsTheLayout) {
    Text* t = etichetta("Play now");
    auto* u = t->gameObject().addComponent<Underline>();
    // Set before the first frame. The start fills in the end and leaves this chosen beginning
    // alone.
    u->indiceInizio = 3;
    h.frames(2);
    attesa(*t, 3, 8, *u);
    // Kept to prove that the line really grew, since `attesa` compares it with the current layout
    // alone.
    const float larghezza = rettaDi(*u).sizeDelta.x;
    t->fontSize = 90;
    // Nothing tells the component about the new size: it has to notice the changed layout within
    // one frame.
    h.frames(1);
    attesa(*t, 3, 8, *u);
    EXPECT_GT(rettaDi(*u).sizeDelta.x, larghezza);
    // Code points, not bytes: an accented word keeps the line on its characters.
    t->text = "Perché sì";
    // The end still stands at 8 from the first text and is not updated by a new one. This text has
    // 9 characters but 11 bytes, as é and ì take two each, so counting bytes would shift the line.
    u->indiceFine = 9;
    h.frames(1);
    attesa(*t, 3, 9, *u);
}

TEST_F(UnderlineTest, HiddenWhileTheRangeIsEmptyOrPastTheText) {
    struct Caso {
        const char* nome;
        const char* testo;
        int inizio;
        int fine;
    };
    const Caso casi[] = {
        {"empty text", "", 0, 0},
        {"start at the end", "Play", 4, 4},
        {"end before start", "Play", 3, 2},
        {"end past the laid-out characters", "Play", 0, 5},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        Text* t = etichetta(caso.testo);
        auto* u = t->gameObject().addComponent<Underline>();
        // The start overwrites the end index with the text's length, so the ranges of the table
        // are set only after this frame.
        h.frames(1);
        u->indiceInizio = caso.inizio;
        u->indiceFine = caso.fine;
        // The range is judged again in this frame. In the last case the end, 5, lies past the 4
        // characters of "Play", so there is no cursor for it and the line must be hidden rather
        // than read outside the list.
        h.frames(1);
        EXPECT_FALSE(mostrata(*u));
    }
}

TEST_F(UnderlineTest, ATextShortenedAfterStartHidesTheLine) {
    Text* t = etichetta("Options");
    auto* u = t->gameObject().addComponent<Underline>();
    h.frames(2);
    EXPECT_TRUE(mostrata(*u));
    // The end index keeps the 7 of "Options" while three characters are left, so the range runs
    // past the text.
    t->text = "Opt";
    h.frames(1);
    EXPECT_FALSE(mostrata(*u));
}

TEST_F(UnderlineTest, TakesTheTranslationOfItsKeyBeforeMeasuring) {
    ASSERT_TRUE(Localization::instance().loadSheet("Prova", "Key,English,Italiano\nMenu.Gioca,Play,Gioca ora\n"));
    Localization::instance().setCurrentLanguage("Italiano");
    Text* t = etichetta("?");
    // The key and the language are in place before the underline is added, so its start can
    // already fetch the translation.
    t->gameObject().getComponent<LocalizedText>()->key = "Menu.Gioca";
    auto* u = t->gameObject().addComponent<Underline>();
    h.frames(2);
    EXPECT_EQ(t->text, "Gioca ora");
    // Measured after the translation: "Gioca ora" has 9 characters, while the placeholder "?"
    // would have given 1.
    EXPECT_EQ(u->indiceFine, 9);
    attesa(*t, 0, 9, *u);
}

TEST_F(UnderlineTest, WithoutTheKeyComponentUnderlinesTheTextAsItIs) {
    Text* t = etichetta("Credits", false);
    // With no key to look up, the start must go on with the text as it is and count its 7
    // characters.
    auto* u = t->gameObject().addComponent<Underline>();
    h.frames(2);
    EXPECT_EQ(u->indiceFine, 7);
    attesa(*t, 0, 7, *u);
}

TEST_F(UnderlineTest, AnObjectWithoutTextLogsAndDrawsNothing) {
    GameObject* go = h.create("Vuoto", canvas);
    go->addComponent<RectTransform>();
    auto* u = go->addComponent<Underline>();
    h.frames(2);
    // Without a text no line object is created at all, and the frames above must run on without
    // one. The missing text is reported in the log.
    EXPECT_EQ(u->linea(), nullptr);
    EXPECT_TRUE(h.log().contains("has no UI text"));
}

}  // namespace
}  // namespace zv::test
