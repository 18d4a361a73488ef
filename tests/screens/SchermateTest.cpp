/*
 * Runs the small menu screens (credits, closing screen, news, feedback and review prompt) and
 * checks what a player would notice: texts, colours, the scene reached and the links opened. Tests
 * open a scene through the fixture, tap objects by their path and let frames or seconds pass
 * before looking at the result. Link opening goes through a process starter that records the
 * command lines in the fixture instead of running them. The review test works on the save record,
 * which it sets up afresh for every row of its table.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/Crediti.hpp"
#include "screens/Feedbacks.hpp"
#include "screens/News.hpp"
#include "screens/Recensione.hpp"
#include "screens/StellaFeedback.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv::test {
namespace {

// Notes the programs the link opener would start.
class SpawnerDiProva final : public ProcessSpawner {
public:
    // Keeps a reference and no copy, so the test can read the list after the spawner has been
    // handed over; the list must outlive any start().
    explicit SpawnerDiProva(std::vector<std::vector<std::string>>& avvii) : avvii_(avvii) {}
    bool start(const std::vector<std::string>& argv, std::string*) override {
        // Reports success without starting anything, so the opener behaves as if the program had
        // run.
        avvii_.push_back(argv);
        return true;
    }

private:
    std::vector<std::vector<std::string>>& avvii_;
};

class SchermateTest : public AmbienteSchermate {
protected:
    SchermateTest() : AmbienteSchermate(schermateDelMenu()) {
        // Members are initialized before the constructor body runs, so avvii already exists when
        // the spawner takes its reference.
        Services::replaceLinks(std::make_unique<LinkOpener>(std::make_unique<SpawnerDiProva>(avvii)));
    }

    std::vector<std::vector<std::string>> avvii;
};

// --- Credits and closing screen ------------------------------------------------------------

TEST_F(SchermateTest, CreditsShowYearAndVersionAt30FramesAndLeadOn) {
    apri("Crediti");
    // The expected year is taken from the system clock, so the test does not have to change with
    // the calendar.
    const int anno = static_cast<int>(
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())).year());
    EXPECT_EQ(testo("Canvas/Anno"), std::to_string(anno) + " - Tarnix");
    EXPECT_EQ(testo("Canvas/Versione"), "V. " + DeviceInfo::appVersion());
    EXPECT_EQ(Time::targetFrameRate(), 30);

    premi("Canvas/Contact");
    EXPECT_EQ(scena(), "Feedback");

    apri("Crediti");
    premi("Canvas/Indietro");
    EXPECT_EQ(scena(), "Crediti");  // the fade covers the screen first
    // The back button fades before it changes scene, so the new scene is checked after enough time
    // for the fade; the contact button above has already arrived without this wait.
    h->seconds(3);
    EXPECT_EQ(scena(), "Start");
}

// Needs no scene, since the text comes from a static function: 987 is padded to "0987", while 2031
// already has four digits.
TEST(CreditiAnno, YearIsWrittenWithFourDigits) {
    EXPECT_EQ(Crediti::scrittaAnno(2031), "2031 - Tarnix");
    EXPECT_EQ(Crediti::scrittaAnno(987), "0987 - Tarnix");
}

// No time is advanced between the tap and the check, so this button, unlike the one on the
// credits, must change scene without a long fade.
TEST_F(SchermateTest, TheEndLeadsToTheResults) {
    apri("TheEnd");
    premi("Canvas/Indietro");
    EXPECT_EQ(scena(), "Risultati");
}

// The panel gets a parent of its own, so that closing the parent instead of the panel would be
// noticed.
TEST_F(SchermateTest, NewsCloseHidesOnlyThePanel) {
    apri("Start");
    GameObject* menu = h->create("Menu");
    GameObject* pannello = h->create("News", menu);
    pannello->addComponent<News>()->ChiudiNews();
    EXPECT_FALSE(pannello->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
}

// --- Feedback ------------------------------------------------------------------------------

TEST_F(SchermateTest, FeedbackButtonsOpenTheShippedLinksWithTheSystemOpener) {
    apri("Feedback");
    EXPECT_EQ(Time::targetFrameRate(), 30);
    premi("Canvas/Forum");
    premi("Canvas/Email");
    // The expected addresses come from the settings, so changing a shipped link does not break the
    // test; the comparison covers the number of starts and their order too.
    const std::vector<std::vector<std::string>> attesi = {
        {"xdg-open", Services::settings().link("forum")},
        {"xdg-open", Services::settings().link("email")},
    };
    EXPECT_EQ(avvii, attesi);
    // Without this, an empty forum setting would match an equally empty argument above.
    EXPECT_FALSE(attesi[0][1].empty());
}

// Every row puts its own link on the forum button and counts the starts: one for the first two
// rows, none for the other three.
TEST_F(SchermateTest, OnlySafeLinksReachTheSystemOpener) {
    struct Caso {
        const char* link;
        bool aperto;
    };
    const Caso casi[] = {
        {"https://example.org/forum?x=1&y=2", true},
        {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"https://example.org/$(rm -rf ~)", false},
        {"--help", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.link);
        avvii.clear();
        apri("Feedback");
        auto* feedbacks = GameObject::find("Schermata")->getComponent<Feedbacks>();
        // Set after apri, on the component of the scene just opened, so that it replaces the
        // shipped link before the tap.
        feedbacks->linkForum = c.link;
        premi("Canvas/Forum");
        EXPECT_EQ(avvii.size(), c.aperto ? 1u : 0u);
        if (c.aperto) {
            // The link must arrive whole as a single argument, with its "?" and "&" untouched.
            EXPECT_EQ(avvii[0], (std::vector<std::string>{"xdg-open", c.link}));
        }
    }
}

TEST_F(SchermateTest, StarsLightUpToTheChosenOne) {
    apri("Feedback");
    // Writes one character per star, left to right: Y for yellow, a dot for grey, and a question
    // mark for any other colour, which matches no expected string.
    auto gialle = [] {
        std::string s;
        for (int i = 1; i <= 5; ++i) {
            const Color c = GameObject::find("Canvas/Stelle/Stella" + std::to_string(i) + "/StellaText")
                                ->getComponent<Text>()
                                ->color;
            s += c == StellaFeedback::giallo ? 'Y' : c == StellaFeedback::grigio ? '.' : '?';
        }
        return s;
    };
    EXPECT_EQ(gialle(), ".....");
    struct Caso {
        int stella;
        const char* atteso;
    };
    // The choices go down as well as up: after three stars, choosing the first must put out stars
    // 2 and 3, and going from five to two must put out the last three.
    for (Caso c : {Caso{3, "YYY.."}, Caso{1, "Y...."}, Caso{5, "YYYYY"}, Caso{2, "YY..."}}) {
        premi("Canvas/Stelle/Stella" + std::to_string(c.stella));
        EXPECT_EQ(gialle(), c.atteso) << "star " << c.stella;
    }
    // The whole record is compared, so a rating stored in any field would show. Lingua is set to 0
    // because the file holds that value here.
    EXPECT_EQ(suFile(), [] {
        Persistenti p;
        p.Lingua = 0;
        return p;
    }());  // only shown, never stored
    premi("Canvas/ButtonEsci");
    h->seconds(3);
    EXPECT_EQ(scena(), "Start");
}

// --- Review prompt -------------------------------------------------------------------------

TEST_F(SchermateTest, ReviewIsAskedExactlyAtTheThreshold) {
    struct Caso {
        // conta and mostraRece are stored before the start; chiesta says whether the notice must
        // show, and contaDopo is the counter expected afterwards.
        std::int32_t conta;
        bool mostraRece;
        bool chiesta;
        std::int32_t contaDopo;
    };
    // With the threshold at 5, a count of 4 stays as it is, 5 asks and returns to 0, and 6 returns
    // to 0 without asking.
    const Caso casi[] = {
        {0, false, false, 0}, {4, false, false, 4}, {5, false, true, 0},
        {6, false, false, 0}, {6, true, false, 0},  // past the threshold: restart without asking
        {5, true, false, 5},                        // already due at the threshold: left alone
        {2, true, true, 2},                         // due from an earlier run: asked now
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("count " + std::to_string(c.conta) + (c.mostraRece ? " due" : ""));
        // Services start anew for each row, so a notice shown by one row is not counted in the
        // next; the data folder has to be set again after the reset.
        Services::reset();
        Services::device().setDataFolder(dati.path());
        Persistenti p;
        p.contatAvvioLivelli = c.conta;
        p.mostraRece = c.mostraRece;
        apri("Start", p);
        auto* recensione = h->create("Recensione")->addComponent<Recensione>();
        // Set before any frame runs, so that the component's first update already works with 5.
        recensione->sogliaAvvii = 5;
        h->frames(3);

        EXPECT_EQ(Services::review().noticeShowing(), c.chiesta);
        const Persistenti& r = DichiarazionePersistenti::salvataggiDiScena()->record;
        EXPECT_EQ(r.contatAvvioLivelli, c.contaDopo);
        // The due mark survives in a single row, count 5 with the mark set: for count 6 the last
        // condition fails, and for count 2 the question has been asked.
        EXPECT_EQ(r.mostraRece, c.mostraRece && !c.chiesta && c.conta == 5);
    }
}

}  // namespace
}  // namespace zv::test
