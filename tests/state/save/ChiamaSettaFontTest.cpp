// Labels take the current language's font, sizes, line spacing and best-fit bounds from the
// record's font table when they are enabled.
#include "state/save/ChiamaSettaFont.hpp"

#include <gtest/gtest.h>

#include "platform/localization/Localization.hpp"
#include "state/FontDiProva.hpp"

namespace zv::test {
namespace {

using ChiamaSettaFontTest = FontDiProva;

struct Aspetto {
    std::string font;
    int size;
    float lineSpacing;
    int minSize, maxSize;
};

void controllaAspetto(Text& t, const Aspetto& atteso) {
    ASSERT_TRUE(t.font);
    EXPECT_EQ(t.font->name(), atteso.font);
    EXPECT_EQ(t.fontSize, atteso.size);
    EXPECT_FLOAT_EQ(t.lineSpacing, atteso.lineSpacing);
    EXPECT_EQ(t.resizeTextMinSize, atteso.minSize);
    EXPECT_EQ(t.resizeTextMaxSize, atteso.maxSize);
}

TEST_F(ChiamaSettaFontTest, EachLanguageGetsItsOwnFontAndSizes) {
    record().linguaggiEFont = std::vector<Persistenti::Linguaggio>{
        voce("Italiano", "DejaVuSans-Bold", 24, 1.5f, 12, 36),
        voce("Deutsche", "DejaVuSans-Bold", 0, 0, 0, 30),
        voce("Française (FR)", "DejaVuSans-Bold", 18, 0.8f, 8, 22),
        // Never reached: the first entry naming the language wins.
        voce("Italiano", "DejaVuSans", 99, 9, 9, 99),
    };
    struct Caso {
        const char* lingua;
        Aspetto atteso;
    } casi[] = {
        {"Italiano", {"Fonts/DejaVuSans-Bold", 24, 1.5f, 12, 36}},
        // A size of 0 keeps the label's own; only the font and the best-fit maximum change.
        {"Deutsche", {"Fonts/DejaVuSans-Bold", sizeIniziale, lineSpacingIniziale, minIniziale, 30}},
        // An entry applies when its name contains the language's.
        {"Française", {"Fonts/DejaVuSans-Bold", 18, 0.8f, 8, 22}},
        // No entry: the label is left as set up.
        {"Español", {"Fonts/DejaVuSans", sizeIniziale, lineSpacingIniziale, minIniziale, maxIniziale}},
        {"English", {"Fonts/DejaVuSans", sizeIniziale, lineSpacingIniziale, minIniziale, maxIniziale}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lingua);
        ASSERT_TRUE(Localization::instance().setCurrentLanguage(c.lingua));
        Text* t = etichetta();
        t->setEnabled(false);
        // The first application waits for the holder's start-up.
        controllaAspetto(*t, {"Fonts/DejaVuSans", sizeIniziale, lineSpacingIniziale, minIniziale, maxIniziale});
        h->frames(1);
        controllaAspetto(*t, c.atteso);
        EXPECT_TRUE(t->enabled());
        // Best fit works within the new bounds: a short word in a wide label grows to the maximum.
        EXPECT_EQ(t->layout().fontSize, c.atteso.maxSize);
    }
}

TEST_F(ChiamaSettaFontTest, WithoutAFontTableLabelsKeepTheirLook) {
    ASSERT_TRUE(Localization::instance().setCurrentLanguage("Deutsche"));
    Text* t = etichetta();
    t->setEnabled(false);
    h->frames(2);
    controllaAspetto(*t, {"Fonts/DejaVuSans", sizeIniziale, lineSpacingIniziale, minIniziale, maxIniziale});
    EXPECT_FALSE(t->enabled());
}

TEST_F(ChiamaSettaFontTest, ALabelShownAgainAfterALanguageChangeTakesTheNewFontAtOnce) {
    record().linguaggiEFont = std::vector<Persistenti::Linguaggio>{voce("Italiano", "DejaVuSans-Bold", 30, 2, 0, 0)};
    Text* t = etichetta();
    h->frames(1);
    controllaAspetto(*t, {"Fonts/DejaVuSans", sizeIniziale, lineSpacingIniziale, minIniziale, maxIniziale});

    ASSERT_TRUE(Localization::instance().setCurrentLanguage("Italiano"));
    t->gameObject().setActive(false);
    t->gameObject().setActive(true);
    controllaAspetto(*t, {"Fonts/DejaVuSans-Bold", 30, 2, minIniziale, maxIniziale});
}

TEST_F(ChiamaSettaFontTest, AlternativeLabelsTakeTheAlternativeSizes) {
    record().linguaggiEFont =
        std::vector<Persistenti::Linguaggio>{voce("Deutsche", "DejaVuSans-Bold", 24, 1.5f, 12, 36, 16, 0.9f, 0, 18)};
    ASSERT_TRUE(Localization::instance().setCurrentLanguage("Deutsche"));
    Text* normale = etichetta(false);
    Text* alternativa = etichetta(true);
    h->frames(1);
    controllaAspetto(*normale, {"Fonts/DejaVuSans-Bold", 24, 1.5f, 12, 36});
    // The alternative best-fit minimum of 0 keeps the label's own.
    controllaAspetto(*alternativa, {"Fonts/DejaVuSans-Bold", 16, 0.9f, minIniziale, 18});
}

TEST_F(ChiamaSettaFontTest, FontNamesLoadWithoutTheirExtension) {
    const std::shared_ptr<Font> ripiego = regolare();
    struct Caso {
        const char* nome;
        std::shared_ptr<Font> atteso;
    } casi[] = {
        {"DejaVuSans-Bold", grassetto()},
        {"DejaVuSans-Bold.ttf", grassetto()},
        {"DejaVuSans.Bold.ttf", regolare()},  // cut at the first dot
        {"Mancante", ripiego},
        {"", ripiego},
        {".ttf", ripiego},
        {"../../Fonts/DejaVuSans-Bold", ripiego},  // nothing outside the resources
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ChiamaSettaFont::CaricaFont(c.nome, ripiego), c.atteso);
    }
    EXPECT_EQ(ChiamaSettaFont::CaricaFont("Mancante", nullptr), nullptr);
}

TEST_F(ChiamaSettaFontTest, AnObjectWithoutALabelIsLoggedAndLeftAlone) {
    record().linguaggiEFont =
        std::vector<Persistenti::Linguaggio>{voce("English", "DejaVuSans-Bold", 24, 1.5f, 12, 36)};
    GameObject* go = h->create("SenzaTesto", canvas);
    go->addComponent<ChiamaSettaFont>();
    h->frames(2);
    EXPECT_TRUE(h->log().contains("\"SenzaTesto\" has no Text"));
}

TEST_F(ChiamaSettaFontTest, ASceneWithoutTheSaveHolderLeavesLabelsAlone) {
    record().linguaggiEFont =
        std::vector<Persistenti::Linguaggio>{voce("English", "DejaVuSans-Bold", 24, 1.5f, 12, 36)};
    h->scene().destroy(controller);
    h->frames(1);
    Text* t = etichetta();
    h->frames(2);
    controllaAspetto(*t, {"Fonts/DejaVuSans", sizeIniziale, lineSpacingIniziale, minIniziale, maxIniziale});
}

// A font the game lacks, or a file that is not a font, keeps the label's font; the sizes of the
// entry still apply and the text still lays out.
class FontMancanteTest : public FontDiProva {
protected:
    std::filesystem::path cartellaAssets() override { return fixtures() / "fonts"; }
};

TEST_F(FontMancanteTest, AMissingOrBrokenFontKeepsTheLabelsFontAndItStaysReadable) {
    const std::shared_ptr<Font> proprio =
        Font::open(repoAssets() / "Resources" / "Fonts" / "DejaVuSans.ttf", "Fonts/DejaVuSans");
    ASSERT_TRUE(proprio);
    for (const char* nome : {"Mancante", "Rotto.ttf"}) {
        SCOPED_TRACE(nome);
        record().linguaggiEFont = std::vector<Persistenti::Linguaggio>{voce("English", nome, 26, 1.2f, 0, 0)};
        h->log().clear();
        Text* t = etichetta(false, proprio);
        h->frames(1);
        EXPECT_EQ(t->font, proprio);
        EXPECT_EQ(t->fontSize, 26);
        EXPECT_FLOAT_EQ(t->lineSpacing, 1.2f);
        EXPECT_TRUE(h->log().contains(LogLevel::Warning, "the label keeps its font"));
        EXPECT_EQ(t->layout().glyphs.size(), 5u);
        for (const LaidGlyph& g : t->layout().glyphs) EXPECT_GT(g.advance, 0);
    }
}

}  // namespace
}  // namespace zv::test
