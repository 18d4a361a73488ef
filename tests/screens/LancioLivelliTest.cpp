// The main menu "Start": what it shows at start, where each choice leads and when, and the
// language choice.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>

#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/RectTransform.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/LancioLivelli.hpp"

namespace zv::test {
namespace {

// Opens the "Start" scene from a given save and judges the menu by its live objects, by the save
// read back with suFile() and by caricate, which lists the scenes loaded since the opening.
class LancioLivelliTest : public AmbienteSchermate {
protected:
    // The save has to be written before the scene opens, because start-up takes the language, the
    // difficulty and the music settings from it.
    void apriMenu(const Persistenti& p = {}) {
        scrivi(p);
        apri("Start");
    }
    LancioLivelli* menu() { return oggetto("Canvas")->getComponent<LancioLivelli>(); }
    Dropdown* tendina() { return oggetto("Canvas/Menu/Linguaggio/Dropdown")->getComponent<Dropdown>(); }
    PellowSequencerLoops* musica() { return oggetto("OrigineAudioMusica")->getComponent<PellowSequencerLoops>(); }
    // The name must be in the build list: the search result goes straight to erase, which may not
    // be given end().
    void togliDallaBuild(const std::string& s) {
        auto& b = h->engine().scenes().build;
        b.erase(std::find(b.begin(), b.end(), s));
    }
};

TEST_F(LancioLivelliTest, StartUpShowsVersionYearAndFullMenuAt60FramesAndStoresTheVersion) {
    Persistenti p;
    // A version other than the running one, so the check on the file below proves that start-up
    // replaced it.
    p.versione = "0.9";
    apriMenu(p);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(testo("Canvas/Versione"), "V. " + DeviceInfo::appVersion());
    std::time_t ora = std::time(nullptr);
    // tm_year counts from 1900, so 124 stands for 2024; the local time zone decides the year
    // around New Year.
    std::tm locale{};
    localtime_r(&ora, &locale);
    EXPECT_EQ(testo("Canvas/Anno"), std::to_string(1900 + locale.tm_year) + " - Tarnix");
    EXPECT_TRUE(oggetto("Canvas/Menu")->activeSelf());
    // The slim menu is inactive, so it is reached through its parent's transform, whose find also
    // returns inactive children.
    EXPECT_FALSE(oggetto("Canvas")->transform().find("MenuSlim")->gameObject().activeSelf());
    EXPECT_EQ(suFile().versione, DeviceInfo::appVersion());
    EXPECT_TRUE(menu()->pronto);
    EXPECT_FLOAT_EQ(menu()->ritardoCarica, 0.5f);
    EXPECT_FALSE(CaricamentoLivello::ritornoMenuCompleto);
    EXPECT_EQ(testo("Canvas/Menu/ButtonStart/Text"), "Play");
}

TEST_F(LancioLivelliTest, TheMenuRunsWithoutWarningsAndItsOpeningHandsOverToThePulse) {
    apriMenu();
    auto* a = oggetto("Canvas")->getComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // Layers 1 and 3 hold the opening while layer 2, the pulse, waits at weight 0. One second
    // later the weights must have changed over.
    EXPECT_TRUE(a->currentState(1).isName("MenuMulti"));
    EXPECT_TRUE(a->currentState(3).isName("MenuCompleto"));
    EXPECT_EQ(a->layerWeight(2), 0);
    h->seconds(1.0f);
    // The opening's event switched the layers.
    EXPECT_EQ(a->layerWeight(1), 0);
    EXPECT_EQ(a->layerWeight(2), 1);
    EXPECT_EQ(a->layerWeight(3), 0);
    EXPECT_TRUE(a->currentState(2).isName("Pulsa"));
    // One line above Info anywhere in the start-up or the opening fails the test and prints its
    // text.
    for (const LogLine& l : h->log().lines()) EXPECT_EQ(l.level, LogLevel::Info) << l.text;
}

TEST_F(LancioLivelliTest, TheMenuPlaysItsMusicOnlyWhenSwitchedOnAndAtTheStoredVolume) {
    struct Caso {
        bool attivaMusiche;
        float volumeMusiche;
    };
    // Two different volumes with the music on show that the stored value is used and not a fixed
    // one. The mixer is checked in the silent case too: the volume is applied even when the source
    // is disabled.
    for (Caso c : {Caso{false, 0.6f}, Caso{true, 0.6f}, Caso{true, 0.25f}}) {
        SCOPED_TRACE(std::to_string(c.attivaMusiche) + " " + std::to_string(c.volumeMusiche));
        Persistenti p;
        p.PrimoAvvio = false;
        p.attivaMusiche = c.attivaMusiche;
        // Volume and slider value are kept alike, so the record is consistent whichever of the two
        // is read.
        p.volumeMusiche = p.volumeMusicheSlider = c.volumeMusiche;
        apriMenu(p);
        h->seconds(1);
        auto* sorgente = oggetto("OrigineAudioMusica")->getComponent<AudioSource>();
        EXPECT_EQ(sorgente->enabled(), c.attivaMusiche);
        EXPECT_EQ(sorgente->isPlaying(), c.attivaMusiche);
        float db = 0;
        ASSERT_TRUE(Resources::load<AudioMixer>("AudioMixer")->getFloat("VolumeMusica", db));
        // The mixer works in decibels, so the stored linear volume goes through the music player's
        // own conversion before the comparison.
        EXPECT_FLOAT_EQ(db, PellowSequencerLoops::decibel(c.volumeMusiche));
    }
}

TEST_F(LancioLivelliTest, TheMenuAsksForTheReviewAfterTenLevelStarts) {
    Persistenti p;
    // One below the threshold: no notice, and the count stays 9. With 10 the notice appears and
    // the count returns to 0, so the next request needs ten more starts.
    p.contatAvvioLivelli = 9;
    apriMenu(p);
    EXPECT_FALSE(Services::review().noticeShowing());
    EXPECT_EQ(suFile().contatAvvioLivelli, 9);
    p.contatAvvioLivelli = 10;
    apriMenu(p);
    h->frames(3);  // the store answers the request
    EXPECT_TRUE(Services::review().noticeShowing());
    EXPECT_EQ(suFile().contatAvvioLivelli, 0);
    EXPECT_FALSE(suFile().mostraRece);
}

TEST_F(LancioLivelliTest, TheMenuStoresItsFontTableAndGermanReloadsInTheCondensedFont) {
    apriMenu();
    const auto tabella = suFile().linguaggiEFont;
    // The table is optional in the record, so its presence is asserted before it is dereferenced,
    // and its size before it is indexed.
    ASSERT_TRUE(tabella.has_value());
    ASSERT_EQ(tabella->size(), 2u);
    EXPECT_EQ((*tabella)[0].lingua, "Deutsche");
    EXPECT_EQ((*tabella)[1].lingua, "Française");
    for (const auto& l : *tabella) EXPECT_EQ(l.font, "DejaVuSansCondensed");
    // Looks the label up on each call, because the reload replaces the scene's objects and a
    // pointer kept from before it would dangle.
    auto font = [this] { return oggetto("Canvas/Menu/ButtonStart/Text")->getComponent<Text>()->font; };
    // A label without a font of its own passes as well; what matters is that the condensed font is
    // not in use yet.
    EXPECT_TRUE(!font() || font()->name().find("Condensed") == std::string::npos);

    // Option 3 is German, which has an entry in the font table.
    tendina()->setValue(3);
    // Stops at the first load. With frames of 1/60 s the limit is 3 s, so a reload that never
    // comes fails at the assertion instead of looping forever.
    for (int i = 0; i < 180 && caricate.empty(); ++i) h->frames(1);
    ASSERT_EQ(caricate, std::vector<std::string>{"Start"}) << "a language with a font record reloads the menu";
    h->frames(3);  // the labels take the font a moment after the holder has read the save
    EXPECT_EQ(testo("Canvas/Menu/ButtonStart/Text"), "Spielen");
    ASSERT_NE(font(), nullptr);
    EXPECT_EQ(font()->name(), "Fonts/DejaVuSansCondensed");
}

TEST_F(LancioLivelliTest, OneFlagPerLanguageUnderTheFlagRow) {
    apriMenu();
    Transform* fila = oggetto("Canvas/Bandierine") ? &oggetto("Canvas/Bandierine")->transform() : nullptr;
    ASSERT_NE(fila, nullptr);
    // The sizes must agree before the loop, which uses one index for both the flags and the
    // dropdown's options.
    ASSERT_EQ(fila->children().size(), tendina()->options.size());
    for (std::size_t i = 0; i < fila->children().size(); ++i) {
        Transform* t = fila->children()[i];
        auto* rt = t->gameObject().getComponent<RectTransform>();
        ASSERT_TRUE(rt && t->gameObject().getComponent<Image>());
        // Without this check, a missing option image and a missing sprite would compare equal as
        // two nulls and pass.
        ASSERT_NE(tendina()->options[i].image, nullptr) << "option " << i << " has no flag";
        EXPECT_EQ(t->gameObject().getComponent<Image>()->sprite, tendina()->options[i].image);
        EXPECT_EQ(rt->sizeDelta, (Vec2{20, 15}));
        auto* bordo = t->gameObject().getComponent<Outline>();
        ASSERT_NE(bordo, nullptr);
        EXPECT_EQ(bordo->effectColor, (Color{0, 0, 0, 1}));
    }
}

// One stored difficulty and the label it must give; the colour is not compared when the text is
// null.
struct Difficolta {
    int valore;
    const char* testo;  // nullptr: the scene's own text stays
    Color colore;
};

class DifficoltaTest : public LancioLivelliTest, public ::testing::WithParamInterface<Difficolta> {};

TEST_P(DifficoltaTest, TheDifficultyButtonNamesTheStoredDifficultyInItsColour) {
    Persistenti p;
    p.difficolta = GetParam().valore;
    apriMenu(p);
    Text* t = oggetto("Canvas/ButtonDifficolta/Difficolta")->getComponent<Text>();
    // A value outside the known difficulties must leave the label as the scene has it, both in
    // text and in colour.
    if (GetParam().testo) {
        EXPECT_EQ(t->text, GetParam().testo);
        EXPECT_EQ(t->color, GetParam().colore);
    } else {
        EXPECT_EQ(t->text, "Difficulty:");
        EXPECT_EQ(t->color, Color::white());
    }
    EXPECT_EQ(testo("Canvas/ButtonDifficolta/EtichettaDifficolta"), "Tap to change");
}

// The stored numbers do not follow the order of difficulty: 0 is medium, 1 easy, 2 hard. The
// values 3 and -1 lie just outside on either side.
INSTANTIATE_TEST_SUITE_P(Valori, DifficoltaTest,
                         ::testing::Values(Difficolta{0, "Difficulty: Medium", {1, 0.92156863f, 0.015686275f, 1}},
                                           Difficolta{1, "Difficulty: Easy", {0, 1, 0, 1}},
                                           Difficolta{2, "Difficulty: Hard", {1, 0, 0, 1}}, Difficolta{3, nullptr, {}},
                                           Difficolta{-1, nullptr, {}}));

// One button of the full menu, the scene it opens and its two side effects at the moment of the
// tap.
struct Scelta {
    const char* pulsante;
    const char* scena;
    const char* daCaricare;  // the scene-to-load string once chosen
    bool sfuma;              // the music fades out
};

class SceltaTest : public LancioLivelliTest, public ::testing::WithParamInterface<Scelta> {};

TEST_P(SceltaTest, EachMenuButtonLoadsItsSceneHalfASecondLater) {
    apriMenu();
    // Not fading before the tap, so a true afterwards can only come from the choice.
    ASSERT_FALSE(musica()->inSfumatura);
    tocca(std::string("Canvas/Menu/") + GetParam().pulsante);
    // Set by the tap itself, before the delayed load. The rows that expect "01-Liv" are choices
    // that leave the program's start value alone.
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, GetParam().daCaricare);
    EXPECT_EQ(musica()->inSfumatura, GetParam().sfuma);
    // The delay is 0.5 s: after 0.4 s the menu must still be there, and the next 0.1 s brings the
    // change.
    h->seconds(0.4f);
    EXPECT_EQ(scena(), "Start");
    h->seconds(0.1f);
    EXPECT_EQ(scena(), GetParam().scena);
    // Comparing the whole list also rules out a second load or a detour through another scene.
    EXPECT_EQ(caricate, std::vector<std::string>{GetParam().scena});
}

// The button names double as test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Pulsanti, SceltaTest,
                         ::testing::Values(Scelta{"ButtonStart", "Livelli", "", true},
                                           Scelta{"ButtonStartVeloce", "Hangar", "inf-Liv", true},
                                           Scelta{"ButtonSettaggi", "Settaggi", "01-Liv", false},
                                           Scelta{"ButtonCrediti", "Crediti", "01-Liv", false},
                                           Scelta{"Feedback", "Feedback", "01-Liv", false},
                                           Scelta{"ButtonPunteggio", "PlayGames", "01-Liv", false}),
                         [](const auto& caso) { return std::string(caso.param.pulsante); });

TEST_F(LancioLivelliTest, TheSlimMenuButtonsLeadWhereTheirFullMenuTwinsDo) {
    apriMenu();
    // Start-up leaves the slim menu hidden, so it is shown by hand before its button can be
    // tapped.
    oggetto("Canvas")->transform().find("MenuSlim")->gameObject().setActive(true);
    tocca("Canvas/MenuSlim/Infinito");
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "inf-Liv");
    h->seconds(0.55f);
    EXPECT_EQ(scena(), "Hangar");
}

TEST_F(LancioLivelliTest, ALaterChoiceWithinTheDelayReplacesTheEarlierOne) {
    apriMenu();
    tocca("Canvas/Menu/ButtonSettaggi");
    // The first choice would fall due at 0.5 s, the second, made at 0.2 s, at 0.7 s. The check
    // after 0.3 s more stands at 0.5 s and must still find the menu; the one at 0.7 s finds only
    // "Crediti" loaded.
    h->seconds(0.2f);
    tocca("Canvas/Menu/ButtonCrediti");
    h->seconds(0.3f);  // past the first choice's time
    EXPECT_EQ(scena(), "Start");
    h->seconds(0.2f);
    EXPECT_EQ(caricate, std::vector<std::string>{"Crediti"});
}

TEST_F(LancioLivelliTest, TheDifficultyButtonOpensTheSettingsOnTheNextFrame) {
    apriMenu();
    tocca("Canvas/ButtonDifficolta");
    // Still the menu right after the tap; unlike the other buttons, one frame is enough for the
    // change.
    EXPECT_EQ(scena(), "Start");
    h->frames(1);
    EXPECT_EQ(scena(), "Settaggi");
}

TEST_F(LancioLivelliTest, TheDifficultyButtonLeavesAPendingChoiceAlone) {
    // With the settings missing from the build their load fails and the menu survives, which makes
    // it possible to see whether the earlier choice is still pending.
    togliDallaBuild("Settaggi");
    apriMenu();
    tocca("Canvas/Menu/ButtonCrediti");
    tocca("Canvas/ButtonDifficolta");
    h->frames(1);
    EXPECT_TRUE(h->log().contains("Scene 'Settaggi' couldn't be loaded"));
    // Past the half second of the first choice, which must still be carried out.
    h->seconds(0.5f);
    EXPECT_EQ(scena(), "Crediti");
}

TEST_F(LancioLivelliTest, AChoiceMissingFromTheBuildIsLoggedAndTheMenuStays) {
    togliDallaBuild("Livelli");
    apriMenu();
    tocca("Canvas/Menu/ButtonStart");
    h->seconds(0.6f);
    EXPECT_EQ(scena(), "Start");
    EXPECT_TRUE(h->log().contains("Scene 'Livelli' couldn't be loaded"));
    // A second choice proves that the failed load has not left the menu stuck.
    tocca("Canvas/Menu/ButtonCrediti");
    h->seconds(0.6f);
    EXPECT_EQ(scena(), "Crediti");
}

TEST_F(LancioLivelliTest, TheListButtonStoresTheFullMenuAndReloadsTheMenu) {
    apriMenu();
    oggetto("Canvas")->transform().find("MenuSlim")->gameObject().setActive(true);
    tocca("Canvas/MenuSlim/Lista");
    // Checked right after the tap: this button does not wait for the half-second delay.
    EXPECT_EQ(caricate, std::vector<std::string>{"Start"});
    EXPECT_TRUE(suFile().menuCompleto);
    // The reloaded menu's start-up clears the flag again on its first frame.
    EXPECT_TRUE(CaricamentoLivello::ritornoMenuCompleto);
}

TEST_F(LancioLivelliTest, QuitAsksTheApplicationToClose) {
    apriMenu();
    // Makes sure the request seen below comes from the tap.
    EXPECT_FALSE(h->engine().quitRequested());
    tocca("Canvas/Menu/ButtonEsci");
    EXPECT_TRUE(h->engine().quitRequested());
}

TEST_F(LancioLivelliTest, ALanguageWithoutFontsChangesTheTextsAtOnceAndIsStored) {
    apriMenu();
    // Italian has no entry in the font table, so the texts change in place, without the reload
    // that German needs.
    tendina()->setValue(1);
    h->frames(1);
    EXPECT_EQ(Localization::instance().currentLanguage(), "Italiano");
    EXPECT_EQ(testo("Canvas/Menu/ButtonStart/Text"), "Gioca");
    // The default difficulty is 0, medium. Its label joins two words, so it shows that composed
    // texts follow the language as well.
    EXPECT_EQ(testo("Canvas/ButtonDifficolta/Difficolta"), "Difficoltà: Media");
    EXPECT_EQ(testo("Canvas/ButtonDifficolta/EtichettaDifficolta"), "Tocca per cambiare");
    EXPECT_EQ(testo("Canvas/Menu/Linguaggio/Dropdown/Label"), "Italiano");
    EXPECT_EQ(suFile().Lingua, 1);
    EXPECT_TRUE(caricate.empty()) << "the menu was reloaded";
}

// The open language list reaches down over the Quit button: a tap on a language there chooses it and
// does not quit.
TEST_F(LancioLivelliTest, ALanguageTappedOverTheQuitButtonIsChosenAndTheGameStays) {
    apriMenu();
    // Gives an element's rectangle in world coordinates. Taking the minimum and the absolute
    // difference of two opposite corners keeps the size positive even if an axis is flipped.
    auto rettangolo = [](GameObject* go) {
        auto* rt = go->getComponent<RectTransform>();
        const Vec3 a = rt->toWorld({rt->rect().xMin(), rt->rect().yMin()}),
                   b = rt->toWorld({rt->rect().xMax(), rt->rect().yMax()});
        return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    };
    const Rect esci = rettangolo(oggetto("Canvas/Menu/ButtonEsci"));
    tocca("Canvas/Menu/Linguaggio/Dropdown");
    ASSERT_TRUE(tendina()->isExpanded());
    Transform* elenco = oggetto("Canvas/Menu/Linguaggio/Dropdown")->transform().find("Dropdown List");
    ASSERT_NE(elenco, nullptr);
    int riga = -1;
    Vec2 punto;
    // When several rows cross the button, the last one found is used.
    for (std::size_t i = 1; i < elenco->children().size(); ++i) {  // row 0 is the language in use
        const Rect r = rettangolo(&elenco->children()[i]->gameObject());
        // The overlap runs from the larger lower edge to the smaller upper edge: spans 100 to 200
        // and 150 to 300 share 150 to 200. The strict comparison below leaves out rectangles that
        // merely touch.
        const float x0 = std::max(r.xMin(), esci.xMin()), x1 = std::min(r.xMax(), esci.xMax());
        const float y0 = std::max(r.yMin(), esci.yMin()), y1 = std::min(r.yMax(), esci.yMax());
        if (x0 < x1 && y0 < y1) {
            riga = static_cast<int>(i);
            // The middle of the overlap lies inside both rectangles, so the tap could reach either
            // control, and only the open list's precedence decides.
            punto = {(x0 + x1) / 2, (y0 + y1) / 2};
        }
    }
    // Without an overlapping row the tap would prove nothing, so the test stops here.
    ASSERT_GE(riga, 1) << "no other language's row lies over the Quit button";
    // Press and release get a frame each, so that the interface handles them as two events of one
    // tap at the same point.
    input->pressPointer(punto);
    h->frames(1);
    input->releasePointer(punto);
    h->frames(1);
    EXPECT_FALSE(h->engine().quitRequested());
    // Rows follow the order of the options, so the row's index is the dropdown value expected.
    EXPECT_EQ(tendina()->value(), riga);
    EXPECT_FALSE(tendina()->isExpanded());
}

// A change between two languages, with the name of the one that gets a font record.
struct LinguaConFont {
    const char* caso;
    int linguaIniziale;
    int linguaScelta;
    const char* conFont;
};

class LinguaConFontTest : public LancioLivelliTest, public ::testing::WithParamInterface<LinguaConFont> {};

// Entering or leaving a language with a font record of its own reloads the menu, which then
// starts in the new language.
TEST_P(LinguaConFontTest, ReloadsTheMenuInTheNewLanguage) {
    Persistenti p;
    p.Lingua = GetParam().linguaIniziale;
    Persistenti::Linguaggio l;
    l.lingua = GetParam().conFont;
    l.font = "DejaVuSans-Bold";
    l.size = 40;
    // Needs a default record whose font table is present, since the optional is dereferenced
    // unchecked; the entry is added to whatever the table already holds.
    p.linguaggiEFont->push_back(l);
    apriMenu(p);
    // A copy, because the current language changes during the reload and the old name is compared
    // after the choice.
    const std::string prima = Localization::instance().currentLanguage();
    ASSERT_EQ(prima, GestoreSalvataggi::nomeLingua(GetParam().linguaIniziale));
    tendina()->setValue(GetParam().linguaScelta);
    EXPECT_EQ(Localization::instance().currentLanguage(), prima) << "switched before the reload";
    // The choice is stored before the reload, since the reopened menu learns its language from the
    // save.
    EXPECT_EQ(suFile().Lingua, GetParam().linguaScelta);
    // The reload goes through the fader: "Start" loads once the screen is fully covered.
    for (int i = 0; i < 180 && caricate.empty(); ++i) h->frames(1);
    h->frames(2);  // the reloaded menu starts
    EXPECT_EQ(caricate, std::vector<std::string>{"Start"});
    EXPECT_EQ(Localization::instance().currentLanguage(), GestoreSalvataggi::nomeLingua(GetParam().linguaScelta));
    EXPECT_EQ(tendina()->value(), GetParam().linguaScelta);
}

// The record belongs to German in both rows: once it is the language entered, from 0 to 3, and
// once the one left, from 3 to 0.
INSTANTIATE_TEST_SUITE_P(Casi, LinguaConFontTest,
                         ::testing::Values(LinguaConFont{"VersoUnaConFont", 0, 3, "Deutsche"},
                                           LinguaConFont{"DaUnaConFont", 3, 0, "Deutsche"}),
                         [](const auto& caso) { return std::string(caso.param.caso); });

TEST_F(LancioLivelliTest, StartUpShowsTheStoredLanguageWithoutReloading) {
    Persistenti p;
    p.Lingua = 2;
    apriMenu(p);
    h->frames(2);
    // Start-up puts the dropdown on the stored language. That must not count as a choice by the
    // player, or the menu could reload itself at each opening.
    EXPECT_EQ(tendina()->value(), 2);
    EXPECT_EQ(Localization::instance().currentLanguage(), "Español");
    EXPECT_EQ(testo("Canvas/Menu/ButtonStart/Text"), "Jugar");
    EXPECT_TRUE(caricate.empty());
    // An empty list of loads would not reveal one that is still waiting for its delay, so the
    // pending call is checked too.
    EXPECT_FALSE(menu()->isInvoking("caricaScenaScelta"));
}

TEST_F(LancioLivelliTest, ALanguageChoiceCancelsAPendingMenuChoice) {
    apriMenu();
    tocca("Canvas/Menu/ButtonCrediti");
    // Option 4, French, is in the font table, so this choice reloads the menu.
    tendina()->setValue(4);
    // Well past the 0.5 s at which the credits would have opened.
    h->seconds(0.7f);
    EXPECT_EQ(scena(), "Start");
    EXPECT_EQ(Localization::instance().currentLanguage(), "Française");
}

// A stored version and the state of the news panel before and after start-up.
struct News {
    const char* caso;
    std::optional<std::string> memorizzata;  // nullopt: never written
    bool primaVisibile;
    bool dopoVisibile;
};

class NewsTest : public LancioLivelliTest, public ::testing::WithParamInterface<News> {};

TEST_P(NewsTest, TheNewsPanelShowsOnlyAfterAnUpdate) {
    Persistenti p;
    p.versione = GetParam().memorizzata;
    scrivi(p);
    // Only loads the scene: the switch and the panel's state must be in place before the first
    // frame, in which start-up decides about the news.
    ASSERT_TRUE(h->loadScene("Start"));
    menu()->mostraNews = true;
    oggetto("Canvas")->transform().find("News")->gameObject().setActive(GetParam().primaVisibile);
    h->frames(1);
    EXPECT_EQ(oggetto("Canvas")->transform().find("News")->gameObject().activeSelf(), GetParam().dopoVisibile);
}

// An older version opens the panel and the same version closes it even if it was open. With no
// version stored it stays hidden, and an unreadable one leaves an open panel open.
INSTANTIATE_TEST_SUITE_P(Versioni, NewsTest,
                         ::testing::Values(News{"Aggiornata", "0.9.0", false, true},
                                           News{"Stessa", DeviceInfo::appVersion(), true, false},
                                           News{"MaiScritta", std::nullopt, false, false},
                                           News{"Illeggibile", "versione", true, true}),
                         [](const auto& caso) { return std::string(caso.param.caso); });

}  // namespace
}  // namespace zv::test
