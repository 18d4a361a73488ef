// The level scene "01-Liv" and the templates it brings in, loaded the way the game loads them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "play/hud/Score.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/weapons/ModuloSparo.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

namespace fs = std::filesystem;

// Root that template names are relative to: fileModelli strips it from each path, and leggi needs
// it put back in front.
fs::path risorse() {
    return repoAssets() / "Resources";
}

// "Prefabbricati/Player/TempScripts" for <Resources>/Prefabbricati/Player/TempScripts.json.
std::vector<std::string> fileModelli() {
    // The results have the form Resources::load takes: no root, no extension, and forward slashes
    // on every platform.
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(risorse() / "Prefabbricati"))
        if (e.is_regular_file() && e.path().extension() == ".json")
            out.push_back(fs::relative(e.path(), risorse()).replace_extension().generic_string());
    // Directory iteration has no fixed order; sorting makes each run visit the templates in the
    // same sequence.
    std::sort(out.begin(), out.end());
    return out;
}

// A missing or malformed file makes parse throw, which fails the running test instead of yielding
// an empty document.
nlohmann::json leggi(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every {"template": path} reference inside a scene or template file.
void riferimentiModelli(const nlohmann::json& j, std::set<std::string>& out) {
    // Walks the whole tree depth first; strings, numbers and other scalars end the recursion. For
    // example {"template": "A", "children": [{"template": "B"}]} puts A and B in the set. It does
    // not open the files it finds named, so a caller that wants nested references must pass those
    // documents in as well.
    if (j.is_object()) {
        // The contains test has to come first: operator[] on a const json object must not be asked
        // for a missing key.
        if (j.contains("template") && j["template"].is_string()) out.insert(j["template"].get<std::string>());
        // Goes on into the values of an object that has a template itself, since overrides or
        // children beside it may name more templates.
        for (const auto& [k, v] : j.items()) riferimentiModelli(v, out);
    } else if (j.is_array()) {
        for (const auto& v : j) riferimentiModelli(v, out);
    }
}

// GoogleTest builds a new fixture for each test, so every test starts from its own game and loads
// the scene itself if it needs one.
class Livello01Test : public ::testing::Test {
protected:
    GiocoCompleto g;

    // Reports a missing object by name and returns null. It uses EXPECT because ASSERT cannot be
    // used in a function that returns a value, so callers that dereference the result must check
    // it first.
    GameObject* oggetto(const std::string& nome) {
        GameObject* go = GameObject::find(nome);
        EXPECT_NE(go, nullptr) << nome;
        return go;
    }
};

TEST_F(Livello01Test, ComesRightAfterTheLoadingSceneInTheBuild) {
    const auto& build = SceneManager::buildScenes();
    auto it = std::find(build.begin(), build.end(), "Caricamento");
    ASSERT_NE(it, build.end());
    // Keeps the next line from reading past the end when the loading scene is last in the list.
    ASSERT_NE(it + 1, build.end());
    EXPECT_EQ(*(it + 1), "01-Liv");
}

TEST_F(Livello01Test, LoadsAndRunsWithoutWarningsOrErrors) {
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    g.h->frames(120);
    // Comparing the whole list with an empty one makes a failure print the complaints themselves.
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
    EXPECT_EQ(SceneManager::activeSceneName(), "01-Liv");
}

// The objects the level's components look up by name or tag when the scene starts.
TEST_F(Livello01Test, HoldsEveryObjectTheLevelLooksUp) {
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    g.h->frames(2);
    for (const char* nome : {"GameController", "Main Camera", "Pollice", "CanvasWorld", "PanelManager",
                             "OrigineAudioSuoni", "OrigineAudioMusica", "MuroSx", "MuroDx", "Percorsi/Circolino"})
        oggetto(nome);
    ASSERT_NE(GameObject::findWithTag("Immortale"), nullptr);
    // The lookup by tag and the lookup by name must lead to the same object, so another object
    // found first under this tag fails here.
    EXPECT_EQ(GameObject::findWithTag("Immortale")->name(), "Pollice");
    EXPECT_NE(GameObject::findWithTag("Immortale")->getComponent<Collider2D>(), nullptr)
        << "the thumb cannot be grabbed";
    ASSERT_NE(GameObject::findWithTag("CanvasWorld"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("CanvasWorld")->name(), "CanvasWorld");
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->gameObject().name(), "Main Camera");
    // Components are looked up by type name as text, so this table needs no header for the types
    // it lists. To cover another component, add a pair here.
    const std::vector<std::pair<const char*, const char*>> componenti = {
        {"GameController", "DichiarazionePersistenti"},
        {"GameController", "Gestore"},
        {"Main Camera", "CameraMovement"},
        {"Main Camera", "ApplicaAnimazione"},
        {"Pollice", "InputManager"},
        {"Pollice", "PolliceConfini"},
        {"MuroSx", "AttaccaABordiCamera"},
        {"MuroDx", "AttaccaABordiCamera"},
        {"PanelManager", "ModalPanel"},
        {"OrigineAudioMusica", "PellowSequencerLoops"}};
    for (const auto& [nome, tipo] : componenti) {
        GameObject* go = oggetto(nome);
        // The null test matters because oggetto only records a missing object and the loop carries
        // on to the next pair.
        EXPECT_TRUE(go && go->getComponent(tipo)) << nome << " has no " << tipo;
    }
}

// What the player sees once the level has set itself up: the ship on the thumb with the guns of
// its model, the HUD, the thumb at the start height under the camera.
TEST_F(Livello01Test, ShipRidesOnTheThumbUnderTheHud) {
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    // The two heights are read after a single frame, before the ten further frames the ship and
    // HUD are given, so later movement does not enter them. The thumb passes between -3.035 and
    // -2.935.
    g.h->frames(1);
    GameObject* pollice = oggetto("Pollice");
    ASSERT_NE(pollice, nullptr);
    EXPECT_NEAR(pollice->transform().position().y, -2.985f, 0.05f);
    EXPECT_NEAR(Camera::main()->transform().position().y, 0, 0.05f);
    g.h->frames(10);
    GameObject* nave = oggetto("PlayerShip");
    ASSERT_NE(nave, nullptr);
    // Comparing addresses demands that the ship hang directly under the thumb, not somewhere
    // deeper below it.
    EXPECT_EQ(nave->transform().parent(), &pollice->transform());
    auto* sprite = nave->getComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite);
    EXPECT_EQ(sprite->sprite->name, "Nave1") << "the hangar's first model";
    // In the template this holder sits under each AstroN model; here it is looked up on the ship
    // itself, where the chosen model's guns have to end up.
    Transform* sparo = nave->transform().find("OggettoSparo");
    ASSERT_NE(sparo, nullptr) << "the model's guns were not put on the ship";
    EXPECT_FALSE(sparo->children().empty());
    for (const char* nome : {"CanvasScreen", "CanvasScreen/Punteggio", "CanvasScreen/Tempo", "CanvasScreen/Vite",
                             "CanvasScreen/BarraEnergia"})
        oggetto(nome);
    EXPECT_EQ(GameObject::find("CanvasScreen/Vite")->getComponent<Text>()->text, "3");
}

TEST_F(Livello01Test, PlaysTheLevelSongOnTheMusicSource) {
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    g.h->frames(10);
    GameObject* musica = oggetto("OrigineAudioMusica");
    ASSERT_NE(musica, nullptr);
    auto* sequencer = musica->getComponent<PellowSequencerLoops>();
    auto* sorgente = musica->getComponent<AudioSource>();
    ASSERT_TRUE(sequencer && sorgente);
    // The sequencer's current song is a resource path; that the source is playing is checked
    // separately, since a song can be selected without sounding.
    EXPECT_EQ(sequencer->branoCorrente, "Musica/Livello1/Livello1");
    EXPECT_TRUE(sorgente->isPlaying());
    // Music and sounds must go to different outputs, "Musica" here and "Suoni" on the other
    // source.
    EXPECT_EQ(sorgente->output, "Musica");
    EXPECT_EQ(oggetto("OrigineAudioSuoni")->getComponent<AudioSource>()->output, "Suoni");
}

// Each template file loads on its own without a complaint (an unknown field, a missing sprite,
// clip, controller or template all log one).
TEST_F(Livello01Test, EveryTemplateLoadsCleanly) {
    const auto modelli = fileModelli();
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(modelli.empty());
    for (const std::string& m : modelli) {
        SCOPED_TRACE(m);
        // Emptied before each load, so that a complaint is charged to the template named in the
        // trace and not to an earlier one.
        g.h->log().clear();
        EXPECT_NE(Resources::load<GameObject>(m), nullptr);
        EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
    }
}

// Collects references from the scene and from every template file on disk, then loads each
// distinct one once. Reading all the files makes up for riferimentiModelli staying inside one
// document, so a template named only by another template is covered too.
TEST_F(Livello01Test, EveryTemplateTheSceneAndTemplatesNameExists) {
    std::set<std::string> rif;
    riferimentiModelli(leggi(repoAssets() / "Scenes" / "01-Liv.json"), rif);
    for (const std::string& m : fileModelli()) riferimentiModelli(leggi(risorse() / (m + ".json")), rif);
    ASSERT_FALSE(rif.empty());
    for (const std::string& r : rif) {
        SCOPED_TRACE(r);
        EXPECT_NE(Resources::load<GameObject>(r), nullptr);  // the map too, through the tile-map loader
    }
}

// A state that ends where it stays is only resumed by a later play without a forced restart: the
// ship's second respawn fade then never raised its event again. Every one-shot state of the
// level's animations leads back to its idle state when it ends.
TEST_F(Livello01Test, OneShotAnimationStatesGoBackToIdleWhenTheyEnd) {
    for (const char* nome :
         {"Astronave", "CameraLivello", "Countdown", "MappaFx", "Mattoncino", "Pallina", "ScrittaLivello", "Stanghetta",
          "Tabellone", "TuSeiQui", "SlotMain", "SlotMoneta", "SlotTabellone"}) {
        SCOPED_TRACE(nome);
        // Read as plain JSON, without building a controller. Each file must have "layers", and
        // each layer "defaultState" and "states".
        const nlohmann::json c = leggi(risorse() / "Animation" / (std::string(nome) + ".json"));
        for (const auto& livello : c["layers"]) {
            // The idle state is whatever the layer declares as its default, so its name may differ
            // from file to file.
            const std::string riposo = livello["defaultState"];
            for (const auto& stato : livello["states"]) {
                // Skips states without a clip and looping ones. A state that leaves out "loop"
                // counts as one-shot, and so does a default state with a clip that does not loop:
                // it then needs a transition to itself.
                if (!stato.contains("clip") || stato.value("loop", false)) continue;
                SCOPED_TRACE(stato["name"].get<std::string>());
                ASSERT_TRUE(stato.contains("transitions"));
                bool torna = false;
                // One suitable transition among several is enough. It must both lead to the
                // default state and carry "exitTime"; a transition to idle that has only
                // conditions does not count.
                for (const auto& t : stato["transitions"])
                    torna |= t.value("to", "") == riposo && t.contains("exitTime");
                EXPECT_TRUE(torna);
            }
        }
    }
}

// What the level's code asks of the HUD canvas, by name under "CanvasScreen".
TEST_F(Livello01Test, HudCanvasHoldsEveryNameTheLevelLooksUp) {
    // Looks at the template itself, with no scene loaded, so the paths start below the canvas and
    // leave out "CanvasScreen/". Renaming or moving one of these objects in the template breaks
    // the path, and each broken path is reported separately.
    GameObject* hud = Resources::load<GameObject>("Prefabbricati/UI/CanvasScreenPrefab");
    ASSERT_NE(hud, nullptr);
    for (const char* nome : {"Punteggio",
                             "Vite",
                             "Tempo",
                             "Level",
                             "Tabellone",
                             "BarraEnergia",
                             "BarraScudo",
                             "Orizzolo/Riferimento",
                             "Countdown",
                             "GameOver",
                             "VitaBonus",
                             "TuSeiQui",
                             "MenuButton",
                             "AudioButton",
                             "LegendaButton",
                             "FruttoneCombo",
                             "CanvasAudio",
                             "Legenda",
                             "TavolaElementiPosseduti",
                             "ModalPanel",
                             "ModalPanel/Pannello/QuestionPanel/Text",
                             "ModalPanel/Pannello/BottomPanel/YesButton",
                             "ModalPanel/Pannello/BottomPanel/NoButton",
                             "ModalPanel/Pannello/BottomPanel/CancelButton",
                             "ModalPanel/Pannello/BottomPanel/Ok",
                             "SlotMain/SlotMachine/Finestra/A_1",
                             "SlotMain/SlotMachine/Finestra/C_2",
                             "SlotMain/SlotMachine/Moneta1/Quantita",
                             "SlotMain/SlotMachine/Moneta2/Valore",
                             "SlotMain/SlotMachine/Button/Wait",
                             "SlotMain/SlotMachine/ExitSmall",
                             "SlotMain/SlotMachine/PunteggioTab",
                             "SlotMain/SlotMachine/Premione/Premio",
                             "SlotMain/SlotMachine/Premione/Punti"})
        EXPECT_NE(hud->transform().find(nome), nullptr) << nome;
}

// Seven models "Astro1".."Astro7", each with its own ship picture, outline and shot holder with guns.
TEST_F(Livello01Test, ShipTemplateCarriesSevenModelsWithTheirGuns) {
    GameObject* nave = Resources::load<GameObject>("Prefabbricati/Player/PlayerShipPrefab");
    ASSERT_NE(nave, nullptr);
    EXPECT_EQ(nave->layer(), 8);
    for (const char* nome : {"Fiamma", "Componenti", "Componenti/MissiliARicerca1"})
        EXPECT_NE(nave->transform().find(nome), nullptr) << nome;
    // One number ties the parts together: "Astro3" must show the picture "Nave3". An eighth model
    // would not be looked at until this bound is raised.
    for (int n = 1; n <= 7; ++n) {
        const std::string nome = "Astro" + std::to_string(n);
        SCOPED_TRACE(nome);
        Transform* modello = nave->transform().find(nome);
        ASSERT_NE(modello, nullptr);
        auto* sprite = modello->gameObject().getComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite && sprite->sprite);
        EXPECT_EQ(sprite->sprite->name, "Nave" + std::to_string(n));
        EXPECT_NE(modello->gameObject().getComponent("PolygonCollider2D"), nullptr);
        // Searched from the model and not from the ship, so each model has to bring a holder of
        // its own.
        Transform* sparo = modello->find("OggettoSparo");
        ASSERT_NE(sparo, nullptr);
        EXPECT_FALSE(sparo->children().empty()) << "a shot holder without guns";
    }
}

// Every enemy kind of the level's tile sets has its template, on the enemy layer and tag.
TEST_F(Livello01Test, EveryEnemyOfTheMapHasATemplate) {
    // A file that cannot be opened leaves the text empty; the loop then finds nothing and the
    // count at the end fails.
    std::ifstream in(repoAssets() / "Maps" / "Nemici_Livello1.tsx");
    std::stringstream testo;
    testo << in.rdbuf();
    const std::string tsx = testo.str();
    // The "re" delimiter is needed because the pattern contains a parenthesis followed by a quote,
    // which would end a plain raw string. The group captures what stands between the quotes:
    // type="Abc" gives "Abc".
    const std::regex tipo(R"re(type="([^"]+)")re");
    int trovati = 0;
    // The iterator keeps references to the text and the regex, so both must be named variables
    // that outlive the loop. A default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(tsx.begin(), tsx.end(), tipo); it != std::sregex_iterator(); ++it, ++trovati) {
        const std::string nome = (*it)[1];
        SCOPED_TRACE(nome);
        GameObject* t = Resources::load<GameObject>("Prefabbricati/ElementiDaMappa/Livello1/" + nome);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->layer(), 9);
        EXPECT_EQ(t->tag(), "Nemici");
        EXPECT_NE(t->getComponent<SpriteRenderer>(), nullptr);
        auto* c = t->getComponent<Collider2D>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isTrigger());
    }
    // Every match counts, repeats included. Adding an enemy kind to the tile set means adding its
    // template and changing this number.
    EXPECT_EQ(trovati, 4);
}

// The combo manager's rewards that the level's data must supply: the hearts shooter under the
// camera (off until a burst of points, then a limited volley), the big strawberry among the
// specials, and the glow a collectible can appear with.
TEST_F(Livello01Test, CarriesTheHeartsShooterTheSpecialFruitAndTheGlow) {
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    g.h->frames(2);
    GestoreComboESpeciali* combo = GestoreComboESpeciali::diScena();
    ASSERT_NE(combo, nullptr);
    // Equality of the whole list: a second special would fail as much as a missing strawberry.
    EXPECT_EQ(combo->specialiDisponibili, std::vector<std::string>{"FragolaBig"});
    GameObject* cuori = combo->lanciaCuori.get();
    ASSERT_NE(cuori, nullptr) << "no hearts shooter under the main camera";
    auto* gun = cuori->getComponent<ModuloSparo>();
    ASSERT_NE(gun, nullptr);
    // Checked before any points are added; otherwise the later check could pass with a gun that
    // was on from the start.
    EXPECT_FALSE(gun->enabled());
    Score* score = Score::diScena();
    ASSERT_NE(score, nullptr);
    // All 100 points come in a single call, and the shooter gets one frame to react.
    score->aggiungiPunti(100);
    g.h->frames(1);
    EXPECT_TRUE(gun->enabled()) << "a burst of 100 points leaves the hearts shooter off";
    // About five seconds of game time, as the level runs 120 frames to a game second. It has to be
    // long enough for the volley both to fire and to finish.
    g.h->frames(600);
    ASSERT_NE(gun->ultimoSparo.get(), nullptr) << "no heart was shot";
    // A substring match, because the name of a spawned copy can carry a suffix such as "(Clone)".
    EXPECT_NE(gun->ultimoSparo->name().find("Cuoricino"), std::string::npos);
    EXPECT_FALSE(gun->enabled()) << "the volley never ends";
    // Asks the generator for the glow directly instead of waiting for a collectible to appear with
    // it.
    GameObject* luce = GeneratoreElementi::istanziaParticellare(ComportamentoCollez::effettoBagliore, {}, 1);
    ASSERT_NE(luce, nullptr);
    EXPECT_NE(luce->getComponent<Light2D>(), nullptr);
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zv::test
