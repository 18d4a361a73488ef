// The hangar "Hangar": the carousel's windows and easing, the stored ship, the typed texts, the
// best endless score, and the roads in and out of it for the endless mode and from the planets.
#include <string>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Scrollbar.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/Hangar.hpp"
#include "screens/HangarSwift.hpp"
#include "screens/MacchinaDaScrivere.hpp"

namespace zv::test {
namespace {

// Drives the real hangar scene by finger, scrollbar and clock, and checks the carousel, the saved
// ship, the typed texts and the scenes it leads to. CaricamentoLivello::scenaDaCaricare, set
// before the scene opens, decides whether the hangar is the endless mode's start page or a plain
// ship choice. Letting go of the bar picks a card, which is saved and has its texts typed, while
// the view eases towards it. Start, Livelli and Hangar are real here so the roads between them can
// be walked; the last tests run the typewriter alone on a bare label.
Impianto hangarReale() {
    Impianto i;
    Palcoscenico& p = i.palcoscenico.emplace();
    p.reali = {"Hangar", "Start", "Livelli"};
    p.sostituti = {"Caricamento", "Settaggi", "Crediti", "Feedback", "PlayGames"};
    p.build = {"Start", "Livelli", "Hangar", "Caricamento", "Settaggi", "Crediti", "Feedback", "PlayGames"};
    i.fotogrammiApertura = 2;
    return i;
}

const std::string kContenuto = "Canvas/Scroll View/Viewport/Content";

class HangarTest : public AmbienteSchermate {
protected:
    HangarTest() : AmbienteSchermate(hangarReale()) {}

    void apriHangar(bool infinito, const Persistenti& p = {}) {
        // "inf-Liv" opens the endless start page, an empty string the choice reached from the
        // planets. The string is static and survives a scene change, so both cases set it.
        CaricamentoLivello::scenaDaCaricare = infinito ? "inf-Liv" : "";
        apri("Hangar", p);
    }
    HangarSwift* carosello() { return oggetto(kContenuto)->getComponent<HangarSwift>(); }
    Scrollbar* barra() { return carosello()->barraScorrimento.get(); }
    bool visibile(const std::string& percorso) { return GameObject::find(percorso) != nullptr; }
    float scala(int carta) { return oggetto(kContenuto)->transform().child(carta)->localScale().x; }
    // The finger goes down on an empty part of the screen, the scrollbar is brought to `valore`
    // as a drag would, and the finger lets go.
    void lasciaSu(float valore) {
        // Each step has a frame of its own, so the carousel sees the press, then the moved bar
        // with the finger still down, then the release that makes the choice.
        const Vec2 punto{10, 10};
        input->pressPointer(punto);
        h->frames(1);
        barra()->setValue(valore);
        h->frames(1);
        input->releasePointer(punto);
        h->frames(1);
    }
};

TEST_F(HangarTest, SevenCardsSnapAtSixthsAndHoldValuesWithinATwelfth) {
    apriHangar(false);
    ASSERT_EQ(oggetto(kContenuto)->transform().childCount(), 7);
    const std::vector<float> attese = {0, 1 / 6.f, 2 / 6.f, 3 / 6.f, 4 / 6.f, 5 / 6.f, 1};
    ASSERT_EQ(carosello()->posizioni.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) EXPECT_NEAR(carosello()->posizioni[i], attese[i], 1e-6f) << i;
    // Half the spacing of 1/6 is 1/12, about 0.0833. Both edges of a window are left out, so a bar
    // exactly between cards 0 and 1 belongs to neither and cartaCon gives -1, as it does for -0.2.
    const float confine = (1 / 6.f) * 0.5f;
    struct Caso {
        float valore;
        int carta;
    };
    for (Caso c : {Caso{0, 0}, Caso{confine - 1e-4f, 0}, Caso{confine, -1}, Caso{confine + 1e-4f, 1}, Caso{0.5f, 3},
                   Caso{0.5f + confine - 1e-4f, 3}, Caso{1, 6}, Caso{-0.2f, -1}})
        EXPECT_EQ(carosello()->cartaCon(c.valore), c.carta) << c.valore;
}

TEST_F(HangarTest, OpensOnTheStoredShipAndTypesItsTextsWithoutSavingAgain) {
    Persistenti p;
    p.modelloAstronave = 3;
    apriHangar(false, p);
    // Read after the opening, so that the comparison at the end catches writes made while the
    // texts are typed and the view stands still.
    const Persistenti aperto = suFile();
    EXPECT_FLOAT_EQ(barra()->value(), 0.5f);
    EXPECT_FLOAT_EQ(carosello()->obiettivo, 0.5f);
    h->seconds(3);
    EXPECT_EQ(testo("Canvas/Barra/NomeAstronave"), "Name: Orione");
    EXPECT_EQ(testo("Canvas/Barra/EnergiaAstronave"), "Energy: 5");
    EXPECT_EQ(testo("Canvas/Barra/DescAstronave"), "Heavy armour for long battles.");
    EXPECT_EQ(testo("Canvas/Barra/DescSparo"), "Two cannons and a rear gun.");
    EXPECT_TRUE(visibile("Canvas/FrecciaL"));
    EXPECT_TRUE(visibile("Canvas/FrecciaR"));
    EXPECT_FALSE(visibile("Canvas/Scroll View/Viewport/Ok"));
    // The held card has grown and the others have shrunk.
    EXPECT_NEAR(scala(3), 1, 0.01f);
    EXPECT_NEAR(scala(0), 0.5f, 0.01f);
    EXPECT_EQ(suFile(), aperto) << "nothing new was chosen";
    EXPECT_EQ(aperto.modelloAstronave, 3);
}

TEST_F(HangarTest, EveryShipIsAvailable) {
    apriHangar(false);
    Transform& contenuto = oggetto(kContenuto)->transform();
    for (int i = 0; i < contenuto.childCount(); ++i) {
        // An available card shows its child 0, hides its child 1 and keeps the white tint, which
        // leaves the picture's own colours.
        Transform* carta = contenuto.child(i);
        EXPECT_TRUE(carta->child(0)->gameObject().activeSelf()) << i;
        EXPECT_FALSE(carta->child(1)->gameObject().activeSelf()) << i;
        EXPECT_EQ(carta->gameObject().getComponent<Image>()->color, Color(1, 1, 1, 1)) << i;
    }
}

TEST_F(HangarTest, LettingGoOverAnotherCardChoosesItAtOnceAndTheViewEasesOntoIt) {
    Persistenti p;
    p.modelloAstronave = 2;
    apriHangar(false, p);
    h->seconds(2);
    ASSERT_EQ(testo("Canvas/Barra/NomeAstronave"), "Name: Cometa");
    AudioSource* suoni = oggetto("OrigineAudioSuoni")->getComponent<AudioSource>();
    ASSERT_FALSE(suoni->isPlaying());

    // Card 4's window runs from 0.583 to 0.75 and the bar is left at about 0.717, so the card is
    // chosen while the view still has some way to go.
    lasciaSu(4 / 6.f + 0.05f);  // inside card 4's window, off its snap value
    EXPECT_EQ(suFile().modelloAstronave, 4) << "stored and saved as the finger lets go";
    EXPECT_TRUE(visibile("Canvas/Scroll View/Viewport/Ok"));
    EXPECT_TRUE(oggetto("Canvas/Scroll View/Viewport/Ok")->getComponent<Animator>()->currentState(0).isName("Mostra"));
    EXPECT_TRUE(suoni->isPlaying());
    const float prima = barra()->value();
    h->frames(1);
    EXPECT_NEAR(barra()->value(), prima + (4 / 6.f - prima) * 0.1f, 1e-5f) << "a tenth of the way each frame";
    // After 180 frames 0.9 to the power of 180 is left of the distance, far below the tolerance of
    // 1e-3.
    h->seconds(3);
    EXPECT_NEAR(barra()->value(), 4 / 6.f, 1e-3f);
    EXPECT_FALSE(suoni->isPlaying()) << "the choice sound plays once";
    EXPECT_EQ(testo("Canvas/Barra/NomeAstronave"), "Name: Drago");
    EXPECT_EQ(testo("Canvas/Barra/DescSparo"), "Four cannons in a wide fan.");
    EXPECT_TRUE(visibile("Canvas/FrecciaL"));
    EXPECT_TRUE(visibile("Canvas/FrecciaR"));
}

TEST_F(HangarTest, TheArrowsHideWhileTheFingerIsDownAndShowOnlyTowardMoreShips) {
    apriHangar(false);
    h->frames(2);
    EXPECT_FALSE(visibile("Canvas/FrecciaL")) << "the first ship has none to its left";
    EXPECT_TRUE(visibile("Canvas/FrecciaR"));
    input->pressPointer({10, 10});
    h->frames(2);
    EXPECT_FALSE(visibile("Canvas/FrecciaL"));
    EXPECT_FALSE(visibile("Canvas/FrecciaR"));
    // 1 is the snap value of card 6, the last; the arrows come back after the release, on the new
    // card's terms.
    barra()->setValue(1);
    h->frames(1);
    input->releasePointer({10, 10});
    h->frames(2);
    EXPECT_EQ(suFile().modelloAstronave, 6);
    EXPECT_TRUE(visibile("Canvas/FrecciaL"));
    EXPECT_FALSE(visibile("Canvas/FrecciaR")) << "the last ship has none to its right";
}

TEST_F(HangarTest, LettingGoExactlyBetweenTwoCardsChoosesNothingAndLeavesTheView) {
    apriHangar(false);
    h->frames(2);
    const float confine = (1 / 6.f) * 0.5f;
    // cartaCon finds no card here, so there is nothing to ease towards. Had ship 0 stayed the
    // target, 30 frames would have brought the bar from 0.083 down to about 0.004.
    lasciaSu(confine);
    h->frames(30);
    EXPECT_FLOAT_EQ(barra()->value(), confine);
    EXPECT_EQ(suFile().modelloAstronave, 0);
    EXPECT_FALSE(visibile("Canvas/Scroll View/Viewport/Ok"));
}

TEST_F(HangarTest, TheTextsAreTypedInTheCurrentLanguage) {
    Persistenti p;
    p.Lingua = 1;
    apriHangar(false, p);
    h->seconds(3);
    EXPECT_EQ(testo("Canvas/Barra/NomeAstronave"), "Nome: Falco");
    EXPECT_EQ(testo("Canvas/Barra/DescAstronave"), "Leggera e veloce: la nave con cui comincia ogni pilota.");
}

TEST_F(HangarTest, FromThePlanetsOnlyTheShipIsChosenAndBackLeadsToThePlanets) {
    Persistenti p;
    // A score worth showing is stored, so the panel is hidden because of the road taken and not
    // for want of a score.
    p.MigliorePunteggioModInfinita = 5000;
    apriHangar(false, p);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_FALSE(visibile("Canvas/btnInizia"));
    EXPECT_FALSE(visibile("Canvas/FondoPunteggio/LabelPunteggio"));
    EXPECT_FALSE(visibile("Canvas/FondoPunteggio"));
    tocca("Canvas/Indietro");
    EXPECT_EQ(caricate, std::vector<std::string>{"Livelli"});
}

// A score of 0 or less reads "N.A."; from 1000 up dots part the thousands, so 1234567 reads
// "1.234.567" while 999 stays bare.
struct Punteggio {
    std::int64_t valore;
    const char* scritta;
};

class PunteggioTest : public HangarTest, public ::testing::WithParamInterface<Punteggio> {};

TEST_P(PunteggioTest, ForTheEndlessModeTheBestScoreShowsAndTheTextPanelRises) {
    Persistenti p;
    p.MigliorePunteggioModInfinita = GetParam().valore;
    apriHangar(true, p);
    EXPECT_EQ(testo("Canvas/FondoPunteggio/LabelPunteggio"), GetParam().scritta);
    EXPECT_EQ(testo("Canvas/FondoPunteggio/Label"), "Best score: ");
    EXPECT_TRUE(visibile("Canvas/FondoPunteggio"));
    EXPECT_TRUE(visibile("Canvas/btnInizia"));
    EXPECT_FLOAT_EQ(oggetto("Canvas/Barra")->transform().localPosition().y, 152);
}

INSTANTIATE_TEST_SUITE_P(Valori, PunteggioTest,
                         ::testing::Values(Punteggio{0, "N.A."}, Punteggio{-3, "N.A."}, Punteggio{999, "999"},
                                           Punteggio{1234567, "1.234.567"}));

TEST_F(HangarTest, ForTheEndlessModeStartOpensTheLoadingSceneAndBackTheMenu) {
    apriHangar(true);
    tocca("Canvas/btnInizia");
    EXPECT_EQ(caricate, std::vector<std::string>{"Caricamento"});
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "inf-Liv");
    apriHangar(true);
    tocca("Canvas/Indietro");
    EXPECT_EQ(caricate, std::vector<std::string>{"Start"});
}

TEST_F(HangarTest, TheMenusEndlessButtonOpensTheHangarAsTheEndlessStartPage) {
    apri("Start");
    tocca("Canvas/Menu/ButtonStartVeloce");
    h->seconds(0.6f);
    EXPECT_EQ(scena(), "Hangar");
    h->frames(2);
    EXPECT_TRUE(visibile("Canvas/btnInizia"));
    EXPECT_TRUE(visibile("Canvas/FondoPunteggio/LabelPunteggio"));
}

TEST_F(HangarTest, ThePlanetListsHangarButtonOpensTheHangarWithoutTheStartButton) {
    apri("Livelli");
    tocca("Hangar");
    // Polled because the scene change may come some frames after the touch; the limit of 300
    // frames, 5 s, lets the check below report a change that does not come.
    for (int i = 0; i < 300 && scena() != "Hangar"; ++i) h->frames(1);
    ASSERT_EQ(scena(), "Hangar");
    h->frames(2);
    EXPECT_FALSE(visibile("Canvas/btnInizia"));
    tocca("Canvas/Indietro");
    EXPECT_EQ(scena(), "Livelli");
}

// --- Typewriter ------------------------------------------------------------------------------

class MacchinaDaScrivereTest : public AmbienteSchermate {
protected:
    MacchinaDaScrivereTest() : AmbienteSchermate(schermateDelMenu()) {}
    void SetUp() override {
        GameObject* go = h->create("Etichetta");
        etichetta = go->addComponent<Text>();
        // The old text is not empty, so the typewriter's first step, which empties the label,
        // counts as a visible change.
        etichetta->text = "prima";
        macchina = go->addComponent<MacchinaDaScrivere>();
        h->frames(1);
    }
    Text* etichetta = nullptr;
    MacchinaDaScrivere* macchina = nullptr;
};

TEST_F(MacchinaDaScrivereTest, TypesOneCharacterPerDelayAfterTheFirstWait) {
    macchina->ritardoCarattere = 0.1f;
    macchina->ritardoIniziale = 0.5f;
    const double inizio = Time::time();
    macchina->scrivi("0123456789");
    // When each prefix first shows, in seconds since `scrivi`.
    std::vector<double> comparsa;
    std::string ultimo = etichetta->text;
    // 150 frames are 2.5 s; the text needs 0.5 s and ten steps of 0.1 s, 1.5 s in all, plus up to
    // a frame of delay at each step.
    for (int i = 0; i < 150; ++i) {
        h->frames(1);
        if (etichetta->text != ultimo) {
            ultimo = etichetta->text;
            comparsa.push_back(Time::time() - inizio);
            EXPECT_EQ(ultimo, std::string("0123456789").substr(0, comparsa.size() - 1));
        }
    }
    ASSERT_EQ(comparsa.size(), 11u) << "the empty text, then one more character per step";
    const double fotogramma = 1.0 / 60;
    EXPECT_GE(comparsa[0], 0.5 - 1e-6) << "nothing changes before the first wait";
    EXPECT_LE(comparsa[0], 0.5 + fotogramma + 1e-6);
    // A wait ends on the first frame at or after its time, so a step may come up to one frame late
    // but not early; 1e-6 covers rounding.
    for (std::size_t i = 1; i < comparsa.size(); ++i) {
        EXPECT_GE(comparsa[i] - comparsa[i - 1], 0.1 - 1e-6) << i;
        EXPECT_LE(comparsa[i] - comparsa[i - 1], 0.1 + fotogramma + 1e-6) << i;
    }
    EXPECT_EQ(macchina->testoCorrente, "0123456789");
}

TEST_F(MacchinaDaScrivereTest, CountsCharactersNotBytes) {
    macchina->ritardoCarattere = 0.1f;
    macchina->scrivi("Énergie");
    // "É" takes two bytes in UTF-8. By 0.15 s one step has passed, and counting bytes would leave
    // half a character in the label.
    h->seconds(0.15f);
    EXPECT_EQ(etichetta->text, "É");
    h->seconds(1);
    EXPECT_EQ(etichetta->text, "Énergie");
    // "Difficoltà" has 10 characters in 11 bytes, so a cut at 10 bytes would split the last
    // letter.
    EXPECT_EQ(MacchinaDaScrivere::prefisso("Difficoltà", 10), "Difficoltà");
    EXPECT_EQ(MacchinaDaScrivere::lunghezza("Difficoltà"), 10u);
}

TEST_F(MacchinaDaScrivereTest, ANewTextStartsOverFromTheEmptyTextAndBothRoutinesTypeIt) {
    macchina->ritardoCarattere = 0.1f;
    macchina->scrivi("Nome: Falco");
    h->seconds(0.35f);
    EXPECT_EQ(etichetta->text, "Nom");
    // The routine of the first text is not stopped. It stood at three characters and its fourth
    // step falls due about 0.05 s later, before the new routine's first character at 0.1 s; it
    // reads the text now current, hence "Name".
    macchina->scrivi("Name: Vespa");
    EXPECT_EQ(etichetta->text, "") << "the new routine's first step";
    h->seconds(0.07f);
    // The older routine goes on at its own position, now over the new text.
    EXPECT_EQ(etichetta->text, "Name");
    // Each routine ends on the full 11 characters, so the label settles on the whole new text
    // whichever finishes last.
    h->seconds(1.5f);
    EXPECT_EQ(etichetta->text, "Name: Vespa");
}

}  // namespace
}  // namespace zv::test
