// The scene's font table reaches the save record at start, saved only when it differs; an empty
// or switched-off table removes the stored one.
#include "state/save/ImpostaFont.hpp"

#include <gtest/gtest.h>

#include "platform/data/Template.hpp"
#include "platform/localization/Localization.hpp"
#include "state/FontDiProva.hpp"

namespace zv::test {
namespace {

// Each start goes through avvia, which deletes the save file before it creates the component. So
// salvato tells whether this start wrote a save, not whether an earlier one did. A test that wants
// a stored table must put it in record() before calling avvia, because the comparison happens in
// the one frame that avvia runs.
class ImpostaFontTest : public FontDiProva {
protected:
    // An ImpostaFont on the scene with the given table, started by one frame. The file is removed
    // first, so that a save shows as a file.
    ImpostaFont* avvia(std::vector<ImpostaFont::Linguaggio> lingue, bool applicaTabella = true) {
        holder->salvataggi->cancellaFile();
        auto* f = h->create("Fonts")->addComponent<ImpostaFont>();
        // Both fields have to be in place before the frame runs, since the component acts on them
        // when it starts.
        f->applicaTabella = applicaTabella;
        f->lingue = std::move(lingue);
        h->frames(1);
        return f;
    }
    bool salvato() const { return fs::exists(file()); }

    // The two rows fill opposite halves: this one has 0 for the normal size, spacing and minimum
    // but sets the alternative values, and the Italian row does the reverse. A copy that mixed up
    // the two groups would therefore differ.
    static ImpostaFont::Linguaggio tedesco() { return {"Deutsche", "DejaVuSans-Bold", 0, 0, 0, 30, 16, 0.9f, 8, 18}; }
    static ImpostaFont::Linguaggio italiano() { return {"Italiano", "DejaVuSans", 24, 1.5f, 12, 36, 0, 0, 0, 0}; }
    static Persistenti::Linguaggio comeSalvato(const ImpostaFont::Linguaggio& l) {
        return voce(l.lingua, l.font, l.size, l.lineSpacing, l.minSize, l.maxSize, l.sizeAlternativo,
                    l.lineSpacingAlternativo, l.minSizeAlternativo, l.maxSizeAlternativo);
    }
};

TEST_F(ImpostaFontTest, ANewTableIsCopiedWholeAndSaved) {
    // The stored table has one row more than the scene's and holds Italian in the same place with
    // other values. A merge by language, or a copy that left the third row behind, would fail the
    // comparison.
    record().linguaggiEFont = std::vector<Persistenti::Linguaggio>{voce("English", "Vecchio", 1, 1, 1, 1),
                                                                   voce("Italiano", "Vecchio", 2, 2, 2, 2),
                                                                   voce("Español", "Vecchio", 3, 3, 3, 3)};
    avvia({tedesco(), italiano()});
    const std::vector<Persistenti::Linguaggio> atteso = {comeSalvato(tedesco()), comeSalvato(italiano())};
    EXPECT_EQ(record().linguaggiEFont, atteso);
    ASSERT_TRUE(salvato());
    EXPECT_EQ(suFile().linguaggiEFont, atteso);
}

TEST_F(ImpostaFontTest, OnlyADifferentTableIsSaved) {
    // Gives the stored form of the German row with just the change made by cambia, so that each
    // case below tests a single difference.
    auto con = [](auto cambia) {
        Persistenti::Linguaggio v = comeSalvato(tedesco());
        cambia(v);
        return v;
    };
    struct Caso {
        const char* nome;
        std::vector<Persistenti::Linguaggio> salvata;
        bool salva;
    } casi[] = {
        {"the same", {comeSalvato(tedesco())}, false},
        // Stored names that contain the scene's count as the same.
        {"names containing the scene's",
         {con([](auto& v) {
             // The match works in one direction. The stored "DejaVuSans-Bold.ttf" contains the
             // scene's "DejaVuSans-Bold" and counts as the same, while the stored "DejaVuSans" of
             // the next case is only a part of it and counts as different.
             v.lingua = "Deutsche (DE)";
             v.font = "DejaVuSans-Bold.ttf";
         })},
         false},
        {"another font", {con([](auto& v) { v.font = "DejaVuSans"; })}, true},
        {"no language name", {con([](auto& v) { v.lingua.reset(); })}, true},
        {"another size", {con([](auto& v) { v.size = 1; })}, true},
        {"another alternative line spacing", {con([](auto& v) { v.lineSpacingAlternativo = 1; })}, true},
        {"another alternative best-fit maximum", {con([](auto& v) { v.maxSizeAlternativo = 19; })}, true},
        {"a longer table", {comeSalvato(tedesco()), comeSalvato(italiano())}, true},
        {"no table", {}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one record, so each must put back its own stored table before it starts
        // another component.
        record().linguaggiEFont = c.salvata;
        avvia({tedesco()});
        EXPECT_EQ(salvato(), c.salva);
        // When nothing is saved, the record must also keep its own longer names rather than take
        // over the scene's.
        if (c.salva)
            EXPECT_EQ(record().linguaggiEFont, std::vector{comeSalvato(tedesco())});
        else
            EXPECT_EQ(record().linguaggiEFont, c.salvata);
    }
}

TEST_F(ImpostaFontTest, AnEmptyOrSwitchedOffTableRemovesTheStoredOne) {
    struct Caso {
        const char* nome;
        std::vector<ImpostaFont::Linguaggio> lingue;
        bool applica;
    } casi[] = {{"empty", {}, true}, {"switched off", {tedesco()}, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        record().linguaggiEFont = std::vector<Persistenti::Linguaggio>{comeSalvato(tedesco())};
        avvia(c.lingue, c.applica);
        EXPECT_EQ(record().linguaggiEFont, std::nullopt) << "no table at all, not an empty one";
        ASSERT_TRUE(salvato());
        EXPECT_EQ(suFile().linguaggiEFont, std::nullopt);
        // Nothing stored, nothing to remove: no save.
        avvia(c.lingue, c.applica);
        // avvia deleted the file written by the first start, so a file here could only come from
        // the second one.
        EXPECT_FALSE(salvato());
    }
}

TEST_F(ImpostaFontTest, LabelsOnTheSameSceneApplyTheSceneTableFromTheFirstFrame) {
    // The current language chooses the row. German is the second one in the table, so a label that
    // simply took the first would end with a maximum of 36, not 30.
    ASSERT_TRUE(Localization::instance().setCurrentLanguage("Deutsche"));
    Text* t = etichetta();
    avvia({italiano(), tedesco()});
    EXPECT_EQ(t->font, grassetto());
    EXPECT_EQ(t->resizeTextMaxSize, 30);
    // The German row has size 0, and the label is expected to stay at sizeIniziale instead of
    // shrinking to 0.
    EXPECT_EQ(t->fontSize, sizeIniziale);
}

TEST_F(ImpostaFontTest, TheComponentsReadFromSceneData) {
    LoadContext ctx;
    ctx.file = "Start.json";
    auto* f = h->create("Fonts")->addComponent<ImpostaFont>();
    data::readFields(*f, Json::parse(R"({"applicaTabella": true, "lingue": [{"lingua": "Deutsche", "maxSize": 30}]})"),
                     ctx);
    auto* c = h->create("Etichetta")->addComponent<ChiamaSettaFont>();
    data::readFields(*c, Json::parse(R"({"usaAlternativo": true})"), ctx);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_TRUE(f->applicaTabella);
    ASSERT_EQ(f->lingue.size(), 1u);
    EXPECT_EQ(f->lingue[0].lingua, "Deutsche");
    EXPECT_EQ(f->lingue[0].maxSize, 30);
    EXPECT_TRUE(c->usaAlternativo);
}

TEST_F(ImpostaFontTest, TheTableReadsFromSceneData) {
    LoadContext ctx;
    ctx.file = "Start.json";
    ImpostaFont::Linguaggio l;
    FieldTraits<ImpostaFont::Linguaggio>::read(
        l,
        Json::parse(
            R"({"lingua": "Deutsche", "font": "DejaVuSans-Bold", "maxSize": 30, "lineSpacingAlternativo": 0.9})"),
        ctx);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_EQ(l.lingua, "Deutsche");
    EXPECT_EQ(l.font, "DejaVuSans-Bold");
    EXPECT_EQ(l.maxSize, 30);
    // A field that the JSON leaves out keeps its default and is not an error.
    EXPECT_EQ(l.size, 0);
    EXPECT_FLOAT_EQ(l.lineSpacingAlternativo, 0.9f);

    ImpostaFont::Linguaggio riletto;
    FieldTraits<ImpostaFont::Linguaggio>::read(riletto, FieldTraits<ImpostaFont::Linguaggio>::write(l), ctx);
    EXPECT_EQ(ctx.errors, 0);
    // The row that was written and read back goes through comeSalvato because corrisponde compares
    // a stored row with a scene's row.
    EXPECT_TRUE(ImpostaFont::corrisponde(comeSalvato(riletto), l));

    // An unknown field, text in place of a number and a bare string in place of an object each
    // count as exactly one error. The context is new for each case, so the counts do not add up.
    for (const char* rotto : {R"({"lingua": "Deutsche", "dimensione": 3})", R"({"size": "grande"})", R"("Deutsche")"}) {
        SCOPED_TRACE(rotto);
        LoadContext c;
        ImpostaFont::Linguaggio x;
        FieldTraits<ImpostaFont::Linguaggio>::read(x, Json::parse(rotto), c);
        EXPECT_EQ(c.errors, 1);
    }
}

}  // namespace
}  // namespace zv::test
