// Text colour cycling: the order of the colours, stopping and resuming, the self-stop, the manual
// start, and the menu's captions highlighted by a tap.
#include <optional>
#include <vector>

#include "screens/AmbienteSchermate.hpp"
#include "screens/RuotaColoriTesto.hpp"

namespace zv::test {
namespace {

const Color kBianco{1, 1, 1, 1};
const Color kRosso{1, 0, 0, 1};
const Color kVerde{0, 1, 0, 1};
const Color kBlu{0, 0, 1, 1};

class RuotaColoriTestoTest : public AmbienteSchermate {
protected:
    // A text in `kBianco` with a cycler set up by `imposta` before the object is first enabled,
    // then one frame for its start.
    void crea(const std::function<void(RuotaColoriTesto&)>& imposta) {
        GameObject* go = h->create("Etichetta");
        // Inactive while it is being set up: on an active object the cycler would be enabled as
        // soon as it was added, before it had its colours and interval.
        go->setActive(false);
        testo = go->addComponent<Text>();
        testo->color = kBianco;
        ruota = go->addComponent<RuotaColoriTesto>();
        // White is left out of the list, so in these tests a white text means its own colour is
        // showing.
        ruota->colori = {kRosso, kVerde, kBlu};
        ruota->intervallo = 0.2f;
        imposta(*ruota);
        go->setActive(true);
        h->frames(1);
    }
    // The colours shown in the middle of each of the next `n` intervals of 0.2 s, counted from now.
    std::vector<Color> mostrati(int n) {
        std::vector<Color> out;
        // Half an interval, to sample away from the changes. At 60 frames a second, 6 + 12 frames
        // after a start is 0.3 s, midway between the changes at 0.2 and 0.4 s, then 0.5 s, 0.7 s
        // and so on. The call ends mid-interval, so a second one without a restart in between
        // would sample right on a change.
        h->frames(6);
        for (int i = 0; i < n; ++i) {
            h->frames(12);
            out.push_back(testo->color);
        }
        return out;
    }

    Text* testo = nullptr;
    RuotaColoriTesto* ruota = nullptr;
};

TEST_F(RuotaColoriTestoTest, CyclesThroughTheColoursInOrderAndStartsOverAtTheEnd) {
    crea([](RuotaColoriTesto&) {});
    EXPECT_EQ(testo->color, kBianco);  // the first change comes one interval later
    EXPECT_EQ(mostrati(5), (std::vector<Color>{kRosso, kVerde, kBlu, kRosso, kVerde}));
}

TEST_F(RuotaColoriTestoTest, StoppedAfterTheSecondColourItRestoresTheTextAndResumesWithTheThird) {
    crea([](RuotaColoriTesto&) {});
    EXPECT_EQ(mostrati(2), (std::vector<Color>{kRosso, kVerde}));
    ruota->fermaRotazione();
    EXPECT_EQ(testo->color, kBianco);
    // Runs for 0.5 s, long enough for two changes if the cycle were still going.
    EXPECT_EQ(mostrati(2), (std::vector<Color>{kBianco, kBianco}));  // no change while stopped
    ruota->avviaRotazione();
    // Stopping keeps the place in the list: red and green have been shown, so blue comes next,
    // then red again from the start.
    EXPECT_EQ(mostrati(2), (std::vector<Color>{kBlu, kRosso}));
}

TEST_F(RuotaColoriTestoTest, DisablingStopsAndRestoresAndEnablingStartsAgain) {
    crea([](RuotaColoriTesto&) {});
    EXPECT_EQ(mostrati(1), (std::vector<Color>{kRosso}));
    ruota->setEnabled(false);
    EXPECT_EQ(testo->color, kBianco);
    EXPECT_EQ(mostrati(1), (std::vector<Color>{kBianco}));
    ruota->setEnabled(true);
    // The place is kept across disabling too: red was shown before, so green follows.
    EXPECT_EQ(mostrati(1), (std::vector<Color>{kVerde}));
}

TEST_F(RuotaColoriTestoTest, WithADurationItStopsByItselfAndShowsItsOwnColourAgain) {
    crea([](RuotaColoriTesto& r) { r.durata = 3; });
    // 2.9 s is just short of the 3 s duration and the next step ends at 3.1 s, so the two checks
    // sit on either side of the self-stop.
    h->seconds(2.9f);
    EXPECT_NE(testo->color, kBianco);
    h->seconds(0.2f);
    EXPECT_EQ(testo->color, kBianco);
    h->seconds(1);
    EXPECT_EQ(testo->color, kBianco);
    // The repeating call itself must be gone; a white text alone would not prove that.
    EXPECT_FALSE(ruota->isInvoking("passoColore"));
}

// A list too short to cycle, with the colour the text should show at once: the single entry, or
// the text's own colour when the list is empty.
struct PochiColori {
    const char* nome;
    std::vector<Color> colori;
    Color atteso;
};

class PochiColoriTest : public RuotaColoriTestoTest, public ::testing::WithParamInterface<PochiColori> {};

// The first enabling comes before the start: the colour it shows must not become the recorded one.
TEST_P(PochiColoriTest, ShowsOneColourStartsNoCyclingAndStoppingGivesBackTheTextsOwn) {
    crea([](RuotaColoriTesto& r) { r.colori = GetParam().colori; });
    EXPECT_EQ(testo->color, GetParam().atteso);
    EXPECT_FALSE(ruota->isInvoking("passoColore"));
    h->seconds(1);
    EXPECT_EQ(testo->color, GetParam().atteso);
    ruota->fermaRotazione();
    // Matters most for the single colour: green was applied on the first enabling, and stopping
    // must still give back the white from before it.
    EXPECT_EQ(testo->color, kBianco);
}

INSTANTIATE_TEST_SUITE_P(Casi, PochiColoriTest,
                         ::testing::Values(PochiColori{"UnoSolo", {kVerde}, kVerde},
                                           PochiColori{"Nessuno", {}, kBianco}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(RuotaColoriTestoTest, AManualStartWaitsForTheCallAndThenEnablingStartsAsUsual) {
    crea([](RuotaColoriTesto& r) { r.avvioManuale = true; });
    EXPECT_EQ(mostrati(2), (std::vector<Color>{kBianco, kBianco}));
    // While the manual flag is set, enabling again does not count as the call, so the text stays
    // white.
    ruota->setEnabled(false);
    ruota->setEnabled(true);
    EXPECT_EQ(mostrati(1), (std::vector<Color>{kBianco}));
    ruota->avviaRotazione();
    // The call clears the flag for good, which is why the next enabling starts the cycle by itself
    // and goes on with green after red.
    EXPECT_FALSE(ruota->avvioManuale);
    EXPECT_EQ(mostrati(1), (std::vector<Color>{kRosso}));
    ruota->setEnabled(false);
    ruota->setEnabled(true);
    EXPECT_EQ(mostrati(1), (std::vector<Color>{kVerde}));
}

TEST_F(RuotaColoriTestoTest, StartingTwiceRunsOneCycle) {
    crea([](RuotaColoriTesto&) {});
    // `crea` has already started the cycle. A second one beside it would advance the colours twice
    // per interval, and the samples would skip some.
    ruota->avviaRotazione();
    EXPECT_EQ(mostrati(3), (std::vector<Color>{kRosso, kVerde, kBlu}));
}

TEST_F(RuotaColoriTestoTest, WithoutATextItLogsAnErrorAndDoesNotCycle) {
    GameObject* go = h->create("Vuoto");
    auto* r = go->addComponent<RuotaColoriTesto>();
    r->colori = {kRosso, kVerde};
    r->avviaRotazione();
    EXPECT_FALSE(r->isInvoking("passoColore"));
    EXPECT_TRUE(h->log().contains("has no text to colour"));
    // No check follows: half a second of frames simply has to pass without the missing text being
    // used.
    h->frames(30);
}

// The menu's captions: the chosen one cycles after a tap, the others keep their colour.
TEST_F(RuotaColoriTestoTest, TheMenusChosenCaptionCyclesAfterATap) {
    scrivi(Persistenti{});
    apri("Start");
    h->seconds(1.0f);  // the opening animation
    const char* didascalie[] = {"Canvas/Menu/ButtonStart/Text",    "Canvas/Menu/ButtonStartVeloce/Text",
                                "Canvas/Menu/ButtonSettaggi/Text", "Canvas/Menu/ButtonCrediti/Text",
                                "Canvas/Menu/Feedback/Text",       "Canvas/Menu/ButtonPunteggio/Text",
                                "Canvas/Menu/Linguaggio/Lingua",   "Canvas/Menu/Linguaggio/Dropdown/Label"};
    for (const char* d : didascalie) {
        GameObject* go = oggetto(d);
        ASSERT_TRUE(go && go->getComponent<RuotaColoriTesto>()) << d;
    }
    Text* scelta = oggetto("Canvas/Menu/ButtonCrediti/Text")->getComponent<Text>();
    Text* altra = oggetto("Canvas/Menu/ButtonStart/Text")->getComponent<Text>();
    // Both colours are taken before the tap, as the reference for what changes and what must not.
    const Color prima = scelta->color;
    const Color altraPrima = altra->color;

    tocca("Canvas/Menu/ButtonCrediti");
    std::vector<Color> visti;
    // Samples at most 20 frames, a third of a second, and ends sooner if the tap has already led
    // to another scene.
    for (int i = 0; i < 20 && scena() == "Start"; ++i) {
        h->frames(1);
        if (scena() == "Start") visti.push_back(scelta->color);
        EXPECT_EQ(altra->color, altraPrima);
    }
    int cambi = 0;
    // Counts differences between neighbouring samples, not distinct colours: white, red, red,
    // green gives 2.
    for (std::size_t i = 1; i < visti.size(); ++i) cambi += visti[i] != visti[i - 1] ? 1 : 0;
    EXPECT_GE(cambi, 2) << "the chosen caption should change colour repeatedly before the scene changes";
    EXPECT_TRUE(std::any_of(visti.begin(), visti.end(), [&](Color c) { return c != prima; }));
}

}  // namespace
}  // namespace zv::test
