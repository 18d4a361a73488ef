// The settings screen "Settaggi" on the real scene and resources, and the in-level audio panel in
// a small scene built here: what each control writes, what the mixer and the sources hear, the
// difficulty and reset questions, the back button, and the first run's audio values.
#include <cmath>
#include <limits>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/data/Resources.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Toggle.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/SettaAudioIniziale.hpp"
#include "screens/Settaggi.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv::test {
namespace {

// The level expected for a slider at zero, since the logarithm of 0 is minus infinity.
constexpr float kMenoInfinito = -std::numeric_limits<float>::infinity();

// Converts a linear volume to decibels: 1 gives 0, 0.5 about -6.02 and 0.25 about -12.04. It must
// not be used for 0 in a tolerance check, because the result is infinite.
float decibel(float v) {
    return 20.0f * std::log10(v);
}

// A record with planet 1 scored at `difficolta` (and planet 2 at medium when `misti`).
Persistenti conPianeta1(int difficolta, bool misti = false) {
    Persistenti p;
    p.PianetaDiGioco[1].UltimoPunteggioMaturato = 5000;
    p.PianetaDiGioco[1].Attivo = true;
    // Difficulty is stored as a code that does not follow the slider: 1 is easy, 0 medium and 2
    // hard.
    p.PianetaDiGioco[1].difficoltaUsata = difficolta;
    if (misti) {
        p.PianetaDiGioco[2].UltimoPunteggioMaturato = 3000;
        p.PianetaDiGioco[2].difficoltaUsata = 0;
    }
    return p;
}

// The game's own scenes: the back button leads to the real menu.
Impianto scenaDelGioco() {
    Impianto i;
    i.risorse = repoAssets();
    i.playGamesDiProva = true;
    return i;
}

// Opens the settings scene with a chosen record and gives short access to its controls, sources
// and mixer. Tests compare record(), the copy in memory, with suFile(), the copy on disk, to tell
// a change from a save.
class SettaggiTest : public AmbienteSchermate {
protected:
    SettaggiTest() : AmbienteSchermate(scenaDelGioco()) {}

    // Hides the base version so that tests name just the record. The check stops this helper if
    // the component is missing, but not the test that called it.
    void apri(const Persistenti& p = {}) {
        AmbienteSchermate::apri("Settaggi", p);
        ASSERT_NE(settaggi(), nullptr);
    }

    // Looked up at every call, so the pointer is right even after another scene has been loaded.
    Settaggi* settaggi() { return GameObject::find("GameController")->getComponent<Settaggi>(); }
    // A reference to the live record: tests also write through it to change a value behind the
    // controls' back.
    Persistenti& record() { return settaggi()->salvataggi->record; }
    Toggle* interruttore(const std::string& nome) { return oggetto("Canvas/Pannello/" + nome)->getComponent<Toggle>(); }
    Slider* cursore(const std::string& nome) { return oggetto("Canvas/Pannello/" + nome)->getComponent<Slider>(); }
    AudioSource* sorgente(const std::string& nome) { return oggetto(nome)->getComponent<AudioSource>(); }
    float mixer(const char* parametro) {
        // A level no test expects, so a parameter that getFloat leaves unfilled also fails the
        // caller's comparison.
        float db = 12345;
        EXPECT_TRUE(Resources::load<AudioMixer>("AudioMixer")->getFloat(parametro, db));
        return db;
    }
    Text* etichetta() { return oggetto("Canvas/Pannello/EtichettaMsg")->getComponent<Text>(); }

    // The few objects every level has: the persistence holder and the two audio sources.
    void scenaDiLivello() {
        h->create("GameController")->addComponent<DichiarazionePersistenti>();
        // The output names the mixer group the source plays through, the same name that gain() is
        // asked for.
        h->create("OrigineAudioSuoni")->addComponent<AudioSource>()->output = "Suoni";
        h->create("OrigineAudioMusica")->addComponent<AudioSource>()->output = "Musica";
    }
    // Makes sense only while a question is open, which is why callers check dialogoAperto() first.
    void rispondi(bool si) { tocca(si ? kSi : kNo); }
};

// --- First start -------------------------------------------------------------------------------

struct PrimoAvvio {
    // Stored as attivaSuoni before the scene opens.
    bool suoniAccesi;
    float sliderAtteso;  // the record's volumeSuoniSlider after the start
};

// Joins the settings fixture with a parameter, so that one test body runs once per stored switch
// position.
class PrimoAvvioTest : public SettaggiTest, public ::testing::WithParamInterface<PrimoAvvio> {};

// Volume and slider value are stored differently, 0.4 and 0.9, to show which one is used. The
// control shows 0.4 in both cases; the stored 0.9 stays while sound is on and becomes 0.4 while it
// is off.
TEST_P(PrimoAvvioTest, ShowingTheStoredSoundVolumeWritesTheRecordOnlyWhileSoundIsOff) {
    Persistenti p;
    p.attivaSuoni = GetParam().suoniAccesi;
    p.volumeSuoni = 0.4f;
    p.volumeSuoniSlider = 0.9f;
    apri(p);
    EXPECT_FLOAT_EQ(cursore("SliderSuoni")->value(), 0.4f);
    EXPECT_FLOAT_EQ(record().volumeSuoni, 0.4f);
    EXPECT_FLOAT_EQ(record().volumeSuoniSlider, GetParam().sliderAtteso);
    // The mixer must follow volumeSuoni, about -7.96 dB, and not the 0.9 kept for the slider.
    EXPECT_NEAR(mixer("VolumeSuoni"), decibel(0.4f), 1e-4);
    EXPECT_EQ(interruttore("AttivaSuoni")->isOn(), GetParam().suoniAccesi);
    EXPECT_TRUE(settaggi()->interattivo);
    // The screen runs at 60 frames; leaving it with the back button goes down to 30, as the next
    // test checks.
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_TRUE(playGames->isActive());
}

INSTANTIATE_TEST_SUITE_P(Suoni, PrimoAvvioTest, ::testing::Values(PrimoAvvio{true, 0.9f}, PrimoAvvio{false, 0.4f}));

// --- Controls into the record --------------------------------------------------------------------

TEST_F(SettaggiTest, EachControlWritesTheRecordAndTheBackButtonSavesItAndFadesToStart) {
    // The default record has sound and music on and the ship option off, so one tap on each switch
    // must invert it.
    apri();
    tocca("Canvas/Pannello/AttivaSuoni");
    tocca("Canvas/Pannello/AttivaMusica");
    tocca("Canvas/Pannello/NaveAvantiDito");
    cursore("SliderSuoni")->setValue(0.25f);
    cursore("SliderMusica")->setValue(0.5f);
    Persistenti& r = record();
    EXPECT_FALSE(r.attivaSuoni);
    EXPECT_FALSE(r.attivaMusiche);
    EXPECT_TRUE(r.astronaveAvantiDito);
    EXPECT_FLOAT_EQ(r.volumeSuoni, 0.25f);
    EXPECT_FLOAT_EQ(r.volumeSuoniSlider, 0.25f);
    EXPECT_FLOAT_EQ(r.volumeMusiche, 0.5f);
    EXPECT_FLOAT_EQ(r.volumeMusicheSlider, 0.5f);
    // The switch mutes the source at once, without waiting for the save.
    EXPECT_TRUE(sorgente("OrigineAudioSuoni")->mute);
    EXPECT_TRUE(sorgente("OrigineAudioMusica")->mute);
    // The switches and sliders do not save by themselves.
    EXPECT_TRUE(suFile().attivaSuoni);

    tocca("Canvas/Indietro");
    // Read right after the tap, before the fade has ended: the save belongs to the button and not
    // to the scene change.
    Persistenti f = suFile();
    EXPECT_FALSE(f.attivaSuoni);
    EXPECT_FALSE(f.attivaMusiche);
    EXPECT_TRUE(f.astronaveAvantiDito);
    EXPECT_FLOAT_EQ(f.volumeSuoni, 0.25f);
    EXPECT_FLOAT_EQ(f.volumeMusicheSlider, 0.5f);
    EXPECT_EQ(Time::targetFrameRate(), 30);
    // Still the old scene here, because the fade has to finish first; one second later the menu is
    // open.
    EXPECT_EQ(SceneManager::activeSceneName(), "Settaggi");
    h->seconds(1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
}

// The record is changed directly, so that it disagrees with the controls. If setting an unchanged
// value ran a handler, it would write true and the slider's volume over the false and 0.1 put
// here.
TEST_F(SettaggiTest, SettingAControlToTheValueItHasRunsNoHandler) {
    apri();
    record().attivaSuoni = false;
    record().volumeMusiche = 0.1f;
    interruttore("AttivaSuoni")->setIsOn(true);
    cursore("SliderMusica")->setValue(cursore("SliderMusica")->value());
    EXPECT_FALSE(record().attivaSuoni);
    EXPECT_FLOAT_EQ(record().volumeMusiche, 0.1f);
}

// --- Mixer ---------------------------------------------------------------------------------------

struct Volume {
    // Slider object, mixer parameter it drives, mixer group whose gain follows, and the value set
    // on the slider.
    const char* slider;
    const char* parametro;
    const char* gruppo;
    float valore;
};

class VolumeTest : public SettaggiTest, public ::testing::WithParamInterface<Volume> {};

TEST_P(VolumeTest, TheMixerGetsTwentyLog10OfTheSliderAndZeroIsSilence) {
    apri();
    cursore(GetParam().slider)->setValue(GetParam().valore);
    const float db = mixer(GetParam().parametro);
    // Silence needs an exact comparison: the difference of two infinities is not a number, so a
    // tolerance check would fail even on equal levels.
    if (GetParam().valore == 0) {
        EXPECT_EQ(db, kMenoInfinito);
        EXPECT_EQ(Resources::load<AudioMixer>("AudioMixer")->gain(GetParam().gruppo), 0.0f);
    } else {
        EXPECT_NEAR(db, decibel(GetParam().valore), 1e-4);
        EXPECT_NEAR(Resources::load<AudioMixer>("AudioMixer")->gain(GetParam().gruppo), GetParam().valore, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Canali, VolumeTest,
                         ::testing::Values(Volume{"SliderSuoni", "VolumeSuoni", "Suoni", 0.5f},
                                           Volume{"SliderSuoni", "VolumeSuoni", "Suoni", 0.0f},
                                           Volume{"SliderMusica", "VolumeMusica", "Musica", 1.0f},
                                           Volume{"SliderMusica", "VolumeMusica", "Musica", 0.0f}));

// Both levels are moved away by hand before the switches are tapped. Sound returns from -40 to
// about -6.02 dB, the level of its 0.5 slider, while music stays at the -30 just set.
TEST_F(SettaggiTest, SoundOnReappliesItsSliderWhileMusicOnKeepsTheMixerLevelLastSet) {
    Persistenti p;
    p.attivaSuoni = p.attivaMusiche = false;
    p.volumeSuoni = 0.5f;
    apri(p);
    // The menu scenes' starter had switched the silent sources off altogether.
    EXPECT_FALSE(sorgente("OrigineAudioSuoni")->enabled());
    auto* m = Resources::load<AudioMixer>("AudioMixer").get();
    // Has to come after apri, because opening the screen sets the mixer itself and would replace
    // these levels.
    m->setFloat("VolumeSuoni", -40);
    m->setFloat("VolumeMusica", -30);
    tocca("Canvas/Pannello/AttivaSuoni");
    tocca("Canvas/Pannello/AttivaMusica");
    EXPECT_NEAR(mixer("VolumeSuoni"), decibel(0.5f), 1e-4);
    EXPECT_FLOAT_EQ(mixer("VolumeMusica"), -30);
    // Lifting the mute would not be enough: a source that was disabled at the start must be
    // enabled again to be heard.
    for (const char* s : {"OrigineAudioSuoni", "OrigineAudioMusica"}) {
        EXPECT_FALSE(sorgente(s)->mute) << s;
        EXPECT_TRUE(sorgente(s)->enabled()) << s;
    }
}

// --- Difficulty ----------------------------------------------------------------------------------

struct Livello {
    // Slider position, the difficulty code it stands for, and the label's text and colour.
    float slider;
    int difficolta;
    const char* testo;
    Color colore;
};

class LivelloTest : public SettaggiTest, public ::testing::WithParamInterface<Livello> {};

// No planet has a score in this record, so the change goes through without a question. The file is
// read without touching the back button: unlike the switches, this slider saves by itself.
TEST_P(LivelloTest, TheSliderPositionGivesTheDifficultyItsQuotedLabelAndColourAndSaves) {
    Persistenti p;
    // Starts at easy when hard is expected and at hard otherwise. Setting the value a slider
    // already has runs no handler, so nothing would be tested.
    p.difficolta = GetParam().difficolta == 2 ? 1 : 2;  // start elsewhere, so the slider moves
    apri(p);
    cursore("SliderDifficolta")->setValue(GetParam().slider);
    EXPECT_EQ(record().difficolta, GetParam().difficolta);
    EXPECT_EQ(etichetta()->text, GetParam().testo);
    EXPECT_EQ(etichetta()->color, GetParam().colore);
    EXPECT_EQ(suFile().difficolta, GetParam().difficolta);
}

// Positions 0, 1 and 2 stand for codes 1, 0 and 2, so position and code agree only for hard.
INSTANTIATE_TEST_SUITE_P(Posizioni, LivelloTest,
                         ::testing::Values(Livello{0, 1, "'Easy'", {0, 1, 0, 1}},
                                           Livello{1, 0, "'Medium'", {1, 0.92156863f, 0.015686275f, 1}},
                                           Livello{2, 2, "'Hard'", {1, 0, 0, 1}}));

// Checks the two conversions alone and then on the screen. An unknown code such as 7 is shown at
// the middle position, while a position between the steps such as 1.5 gives code 1.
TEST_F(SettaggiTest, TheSliderShowsTheStoredDifficultyAtStart) {
    for (auto [d, pos] : {std::pair{1, 0.0f}, std::pair{0, 1.0f}, std::pair{2, 2.0f}, std::pair{7, 1.0f}}) {
        EXPECT_EQ(Settaggi::sliderDaDifficolta(d), pos) << d;
    }
    for (auto [pos, d] : {std::pair{0.0f, 1}, std::pair{1.0f, 0}, std::pair{2.0f, 2}, std::pair{1.5f, 1}}) {
        EXPECT_EQ(Settaggi::difficoltaDaSlider(pos), d) << pos;
    }
    Persistenti p;
    p.difficolta = 2;
    apri(p);
    EXPECT_EQ(cursore("SliderDifficolta")->value(), 2.0f);
    EXPECT_EQ(settaggi()->difficoltaIniziale, 2.0f);
    EXPECT_EQ(etichetta()->text, "'Hard'");
    // Showing the stored difficulty moves the slider while the screen starts, which must not count
    // as a change by the player.
    EXPECT_FALSE(dialogoAperto());
}

// Shares the opening steps of the tests that answer the question: a signed-in player with a score
// who moves to another difficulty.
class CambioDifficoltaTest : public SettaggiTest {
protected:
    // Signed in, planet 1 scored at medium: moving to hard asks first.
    void chiediDifficile() {
        Persistenti p = conPianeta1(0);
        p.LoggatoGplay = true;
        apri(p);
        cursore("SliderDifficolta")->setValue(2);
        ASSERT_TRUE(dialogoAperto());
        // Compared through the text's key, so the check holds in whichever language is active.
        EXPECT_EQ(testo(kDomanda), Localization::instance().get("MsgBox.ResetProgGioco"));
        // While the question is open the record keeps the old difficulty; the answer decides.
        EXPECT_EQ(record().difficolta, 0);
    }
};

// Accepting stores code 2 and takes planet 1 from 5000 points to 0, both already on file without
// the back button.
TEST_F(CambioDifficoltaTest, YesClearsEveryPlanetResultAndAppliesTheNewDifficulty) {
    chiediDifficile();
    rispondi(true);
    EXPECT_FALSE(dialogoAperto());
    Persistenti f = suFile();
    EXPECT_EQ(f.difficolta, 2);
    EXPECT_EQ(f.PianetaDiGioco[1].UltimoPunteggioMaturato, 0);
    EXPECT_EQ(etichetta()->text, "'Hard'");
}

// Putting the slider back from 2 to 1 is itself a change of value and could raise the question
// again. The two extra frames give a second dialog time to appear before its absence is checked.
TEST_F(CambioDifficoltaTest, NoPutsTheSliderBackWithoutAskingAgainAndKeepsTheResults) {
    chiediDifficile();
    rispondi(false);
    h->frames(2);
    EXPECT_FALSE(dialogoAperto());
    EXPECT_EQ(cursore("SliderDifficolta")->value(), 1.0f);
    Persistenti f = suFile();
    EXPECT_EQ(f.difficolta, 0);
    EXPECT_EQ(f.PianetaDiGioco[1].UltimoPunteggioMaturato, 5000);
}

TEST_F(CambioDifficoltaTest, DecliningWhenEvenTheOldDifficultyIsMixedStillLetsThePlayerOut) {
    // Planets played at hard and at medium: neither difficulty holds for all of them.
    Persistenti p = conPianeta1(2, true);
    // Planet 1 was played at code 2 and planet 2 at code 0, and the stored difficulty is 0, so the
    // slider starts at 1. Moving to easy asks; after No the slider returns to medium, which does
    // not fit planet 1 either, and still no new question may open.
    p.LoggatoGplay = true;
    p.difficolta = 0;
    apri(p);
    cursore("SliderDifficolta")->setValue(0);
    ASSERT_TRUE(dialogoAperto());
    rispondi(false);
    EXPECT_FALSE(dialogoAperto());
    EXPECT_EQ(cursore("SliderDifficolta")->value(), 1.0f);
    // The score of the second planet shows that declining cleared nothing.
    EXPECT_EQ(suFile().PianetaDiGioco[2].UltimoPunteggioMaturato, 3000);
}

struct SenzaAccesso {
    // pianeta1 says whether planet 1 already has a score, cambiataAttesa whether the change mark
    // must be on file afterwards.
    bool pianeta1;
    bool cambiataAttesa;
};

class SenzaAccessoTest : public SettaggiTest, public ::testing::WithParamInterface<SenzaAccesso> {};

// These records leave LoggatoGplay off, so no question is asked and scores are kept. With planet 1
// scored at easy, moving to hard sets the mark and leaves the 5000 points; with no score the same
// move leaves the mark off.
TEST_P(SenzaAccessoTest, NotSignedInTheChangeIsAppliedAndMarkedOnlyAfterProgress) {
    Persistenti p = GetParam().pianeta1 ? conPianeta1(1) : Persistenti{};
    apri(p);
    cursore("SliderDifficolta")->setValue(2);
    EXPECT_FALSE(dialogoAperto());
    Persistenti f = suFile();
    EXPECT_EQ(f.difficolta, 2);
    EXPECT_EQ(f.cambiataDifficolta, GetParam().cambiataAttesa);
    EXPECT_EQ(f.PianetaDiGioco[1].UltimoPunteggioMaturato, GetParam().pianeta1 ? 5000 : 0);
}

INSTANTIATE_TEST_SUITE_P(Progressi, SenzaAccessoTest,
                         ::testing::Values(SenzaAccesso{true, true}, SenzaAccesso{false, false}));

// Planet 1 was played at easy but the record is at medium and marked as changed. Slider position 0
// brings back code 1, which fits the one planet played, so the mark goes away.
TEST_F(SettaggiTest, BackToADifficultyEveryPlanetWasPlayedAtClearsTheChangeMark) {
    Persistenti p = conPianeta1(1);
    p.difficolta = 0;
    p.cambiataDifficolta = true;
    apri(p);
    cursore("SliderDifficolta")->setValue(0);
    EXPECT_FALSE(suFile().cambiataDifficolta);
}

// --- Start mode ----------------------------------------------------------------------------------

TEST_F(SettaggiTest, TheStartModeTogglesWorkAsAPairWithAtMostOneOn) {
    // TipoAvvio is 0 with both switches off, 1 for the last planet and 2 for the infinite level.
    Persistenti p;
    p.TipoAvvio = 1;
    apri(p);
    for (const char* t : {"AvviaInUltimoPianeta", "AvviaInLivInfinito"})
        EXPECT_TRUE(oggetto(std::string("Canvas/Pannello/") + t + "/Background")->activeSelf()) << t;
    EXPECT_TRUE(interruttore("AvviaInUltimoPianeta")->isOn());

    // Turning on the second switch must turn off the first, taking the record from 1 to 2.
    tocca("Canvas/Pannello/AvviaInLivInfinito");
    EXPECT_EQ(record().TipoAvvio, 2);
    EXPECT_FALSE(interruttore("AvviaInUltimoPianeta")->isOn());
    // A second tap on the same switch turns it off without turning the other one on, so the pair
    // can end with neither chosen.
    tocca("Canvas/Pannello/AvviaInLivInfinito");
    EXPECT_EQ(record().TipoAvvio, 0);
    tocca("Canvas/Pannello/AvviaInUltimoPianeta");
    EXPECT_EQ(record().TipoAvvio, 1);
    EXPECT_FALSE(interruttore("AvviaInLivInfinito")->isOn());
}

// --- Missile tutorial ----------------------------------------------------------------------------

TEST_F(SettaggiTest, TheTutorialButtonWorksOnlyWhileTheTutorialIsOff) {
    Persistenti p;
    p.nonMostrarePiuTutorialMissili = true;
    apri(p);
    const std::string percorso = "Canvas/Pannello/ButtonResetTutorialRazzi";
    auto* bottone = oggetto(percorso)->getComponent<Button>();
    // This local variable hides the fixture's testo() helper for the rest of the test.
    auto* testo = oggetto(percorso + "/Text")->getComponent<Text>();
    EXPECT_TRUE(bottone->enabled());
    EXPECT_EQ(testo->color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(oggetto(percorso + "/Text")->getComponent<Outline>()->enabled());

    tocca(percorso);
    // Checked in memory and not on file, since this test does not leave the screen.
    EXPECT_FALSE(record().nonMostrarePiuTutorialMissili);
    EXPECT_FALSE(bottone->enabled());
    EXPECT_EQ(testo->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(oggetto(percorso + "/Text")->getComponent<Outline>()->enabled());
}

// --- Reset of progress ---------------------------------------------------------------------------

class ResetTest : public SettaggiTest {
protected:
    // Stores values that differ from the reset ones, such as volume 0.2 against 0.7, start mode 2
    // against 0 and music off against on, so a control that was not refreshed stands out.
    void chiediReset() {
        Persistenti p = conPianeta1(2);
        p.LoggatoGplay = true;
        p.difficolta = 2;
        p.TipoAvvio = 2;
        p.volumeSuoni = p.volumeSuoniSlider = 0.2f;
        p.attivaMusiche = false;
        apri(p);
        // Sign-in is answered on a later frame. The tests need a signed-in player, or the sign-out
        // after Yes would prove nothing.
        h->frames(1);  // the sign-in answer
        ASSERT_TRUE(playGames->isAuthenticated());
        tocca("Canvas/Pannello/ButtonReset");
        ASSERT_TRUE(dialogoAperto());
        EXPECT_EQ(testo(kDomanda), Localization::instance().get("MsgBox.Messaggio2"));
    }
};

// Looks at the file first and the controls afterwards, because a reset that saved correctly could
// still leave old values on the screen.
TEST_F(ResetTest, YesResetsTheFileSignsOutAndEveryControlShowsTheResetValues) {
    chiediReset();
    rispondi(true);
    EXPECT_FALSE(dialogoAperto());
    Persistenti f = suFile();
    EXPECT_FALSE(f.LoggatoGplay);
    EXPECT_FALSE(playGames->isAuthenticated());
    EXPECT_EQ(f.PianetaDiGioco[1].UltimoPunteggioMaturato, 0);
    EXPECT_EQ(f.difficolta, 0);
    EXPECT_EQ(f.TipoAvvio, 0);
    // The reset does not bring back the first run. Otherwise the first-run audio values, 1.0 and
    // 0.6, would replace the 0.7 and 0.8 expected here.
    EXPECT_FALSE(f.PrimoAvvio);
    EXPECT_FLOAT_EQ(f.volumeSuoni, 0.7f);
    EXPECT_FLOAT_EQ(f.volumeMusiche, 0.8f);
    EXPECT_FLOAT_EQ(cursore("SliderSuoni")->value(), 0.7f);
    EXPECT_FLOAT_EQ(cursore("SliderMusica")->value(), 0.8f);
    EXPECT_TRUE(interruttore("AttivaMusica")->isOn());
    // Code 0 is medium, which sits at the middle position of the slider.
    EXPECT_EQ(cursore("SliderDifficolta")->value(), 1.0f);
    EXPECT_EQ(etichetta()->text, "'Medium'");
    EXPECT_FALSE(interruttore("AvviaInLivInfinito")->isOn());
    EXPECT_FALSE(interruttore("AvviaInUltimoPianeta")->isOn());
    // The listeners were added once: one more tap asks once more, and nothing else happens.
    tocca("Canvas/Pannello/ButtonReset");
    EXPECT_TRUE(dialogoAperto());
}

// Checks the same record as the Yes case: sign-in, score and start mode must still be the ones
// stored before the question.
TEST_F(ResetTest, NoChangesNothing) {
    chiediReset();
    rispondi(false);
    EXPECT_FALSE(dialogoAperto());
    Persistenti f = suFile();
    EXPECT_TRUE(f.LoggatoGplay);
    EXPECT_TRUE(playGames->isAuthenticated());
    EXPECT_EQ(f.PianetaDiGioco[1].UltimoPunteggioMaturato, 5000);
    EXPECT_EQ(f.TipoAvvio, 2);
}

// --- In-level audio panel ------------------------------------------------------------------------

// A level-like scene: "GameController", the two sources and "CanvasScreen"/"CanvasAudio" with the
// audio panel's switches and sliders bound to its Settaggi, as a level's HUD carries it.
class PannelloAudioTest : public SettaggiTest {
protected:
    void costruisci(const Persistenti& p) {
        // The record is written before the persistence holder and the panel are created, so that
        // they start from it.
        scrivi(p);
        scenaDiLivello();
        Scene& s = h->scene();
        GameObject* canvasScreen = s.createObject("CanvasScreen");
        canvasScreen->addComponent<RectTransform>();
        canvasScreen->addComponent<Canvas>();
        pannello = s.createObject("CanvasAudio", canvasScreen);
        pannello->addComponent<RectTransform>();
        settaggiPannello = pannello->addComponent<Settaggi>();
        // Binds an event to a method by its name, as a scene file does. The name is plain text, so
        // renaming a handler in Settaggi breaks the link without a compiler error.
        auto lega = [&](auto& evento, const char* metodo) {
            evento.persistent.push_back({Ref<GameObject>(pannello), metodo});
        };
        // The children's names matter: the tests never hand the controls to Settaggi, yet expect
        // its sliderSuoni to be set after the preparation.
        auto figlio = [&](const char* nome) {
            GameObject* go = s.createObject(nome, pannello);
            go->addComponent<RectTransform>();
            return go;
        };
        lega(figlio("AttivaSuoni")->addComponent<Toggle>()->onValueChanged, "spegni_Suoni");
        lega(figlio("AttivaMusica")->addComponent<Toggle>()->onValueChanged, "spegni_Musica");
        lega(figlio("SliderSuoni")->addComponent<Slider>()->onValueChanged, "AggiornaSliderSuoni");
        lega(figlio("SliderMusica")->addComponent<Slider>()->onValueChanged, "AggiornaSliderMusica");
    }
    // Also while the panel is hidden (the lookups by name only see active objects).
    Toggle* interr(const char* nome) { return pannello->transform().find(nome)->gameObject().getComponent<Toggle>(); }

    // Both are set by costruisci and belong to the scene, so they are null before that call and
    // must not be deleted here.
    GameObject* pannello = nullptr;
    Settaggi* settaggiPannello = nullptr;
};

// Sound is stored with volume 0.5 and slider 0.3 to tell the two apart: the mixer must follow the
// first, about -6.02 dB, and the control must show the second. Music is stored off, so its source
// must be muted by the preparation alone.
TEST_F(PannelloAudioTest, PreparingThePanelAppliesTheStoredAudioAndLeavesItsHandlersQuietUntilItIsOpened) {
    Persistenti p;
    p.attivaSuoni = true;
    p.volumeSuoni = 0.5f;
    p.volumeSuoniSlider = 0.3f;
    p.attivaMusiche = false;
    p.volumeMusiche = p.volumeMusicheSlider = 0.6f;
    costruisci(p);
    // The HUD prepares the panel and hides it in the same frame, before the panel's own start.
    settaggiPannello->inizializzaPannelloAudio();
    pannello->setActive(false);
    EXPECT_FALSE(settaggiPannello->interattivo);
    EXPECT_FALSE(sorgente("OrigineAudioSuoni")->mute);
    EXPECT_TRUE(sorgente("OrigineAudioMusica")->mute);
    EXPECT_NEAR(mixer("VolumeSuoni"), decibel(0.5f), 1e-4);
    EXPECT_FLOAT_EQ(settaggiPannello->sliderSuoni->value(), 0.3f);
    // With sound on, showing the slider's volume wrote nothing; the music slider (off) did.
    EXPECT_FLOAT_EQ(settaggiPannello->salvataggi->record.volumeSuoni, 0.5f);
    EXPECT_FLOAT_EQ(settaggiPannello->salvataggi->record.volumeMusiche, 0.6f);
    // Frames pass while the panel is hidden, so that opening it later is a separate step from
    // preparing it.
    h->frames(2);

    pannello->setActive(true);
    h->frames(1);
    EXPECT_TRUE(settaggiPannello->interattivo);
    // With the panel open the same switch reaches the record and the source, which proves that its
    // handler is live again.
    interr("AttivaMusica")->setIsOn(true);
    EXPECT_TRUE(settaggiPannello->salvataggi->record.attivaMusiche);
    EXPECT_FALSE(sorgente("OrigineAudioMusica")->mute);
}

// Covers the opposite order to the test above. The panel's own start has already run here, so it
// cannot be what makes the panel live later; opening the panel has to do it.
TEST_F(PannelloAudioTest, APanelWhoseOwnStartRanFirstStillBecomesLiveWhenOpened) {
    costruisci(Persistenti{});
    h->frames(1);  // the panel's own start runs before the HUD's preparation
    settaggiPannello->inizializzaPannelloAudio();
    pannello->setActive(false);
    EXPECT_FALSE(settaggiPannello->interattivo);
    interr("AttivaSuoni")->setIsOn(false);  // nothing happens while quiet
    EXPECT_TRUE(settaggiPannello->salvataggi->record.attivaSuoni);
    // Puts the switch back on while the panel is still quiet. Setting an unchanged value runs no
    // handler, so without this line the final switch-off would do nothing.
    interr("AttivaSuoni")->setIsOn(true);

    pannello->setActive(true);
    // No frame runs between opening and this check: the panel must be live as soon as it is
    // activated.
    EXPECT_TRUE(settaggiPannello->interattivo);
    interr("AttivaSuoni")->setIsOn(false);
    EXPECT_FALSE(settaggiPannello->salvataggi->record.attivaSuoni);
    EXPECT_TRUE(sorgente("OrigineAudioSuoni")->mute);
}

// --- First run's audio values ---------------------------------------------------------------------

TEST_F(SettaggiTest, TheFirstRunSwitchesSoundAndMusicOnAtOneAndPointSixOnlyOnce) {
    // Sound and music are stored off, so finding them on afterwards can only come from the
    // first-run step.
    Persistenti p;
    p.PrimoAvvio = true;
    p.attivaSuoni = p.attivaMusiche = false;
    scrivi(p);
    scenaDiLivello();
    // Added to the object that already carries the persistence holder, whose record it changes.
    GameObject::find("GameController")->addComponent<SettaAudioIniziale>();
    h->frames(2);
    // The result is read from the file: the first-run step saves without any button, and clears
    // PrimoAvvio so that it does not apply again.
    Persistenti f = suFile();
    EXPECT_FALSE(f.PrimoAvvio);
    EXPECT_TRUE(f.attivaSuoni && f.attivaMusiche);
    EXPECT_FLOAT_EQ(f.volumeSuoni, 1.0f);
    EXPECT_FLOAT_EQ(f.volumeSuoniSlider, 1.0f);
    EXPECT_FLOAT_EQ(f.volumeMusiche, 0.6f);
    EXPECT_FLOAT_EQ(f.volumeMusicheSlider, 0.6f);

    // A later start (here, after a reset of progress) keeps what is stored.
    Persistenti dopoReset;
    // The other fields keep their defaults, 0.7 and 0.8, which differ from the first-run values
    // 1.0 and 0.6 and so show whether the step ran again.
    dopoReset.PrimoAvvio = false;
    scrivi(dopoReset);
    // Loading a scene replaces the one built by hand, and its own GameController receives the
    // component this time.
    ASSERT_TRUE(h->loadScene("Settaggi"));
    h->frames(1);
    GameObject::find("GameController")->addComponent<SettaAudioIniziale>();
    h->frames(2);
    EXPECT_FLOAT_EQ(suFile().volumeSuoni, 0.7f);
    EXPECT_FLOAT_EQ(suFile().volumeMusiche, 0.8f);
}

}  // namespace
}  // namespace zv::test
