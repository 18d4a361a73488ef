// The pilot behind --bot: what it does with the pointer and what it counts, first on a small level
// of its own (a thumb marker that follows the finger once grabbed), then in the real game.
#include "app/Pilota.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

Vec3 ditoNelMondo() {
    return Camera::main()->screenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 0});
}

// What the game's thumb input does, in its simplest form: while the finger is down the marker is
// grabbed as soon as the finger is on it, and then keeps its offset from the finger.
class SegueDito : public Component {
public:
    void update() override {
        const Vec3 dito = ditoNelMondo();
        Vec3 p = transform().position();
        if (!Input::getMouseButton(0)) {
            preso_ = false;
            return;
        }
        if (!preso_ && std::hypot(p.x - dito.x, p.y - dito.y) < 0.5f) {
            preso_ = true;
            scarto_ = {p.x - dito.x, p.y - dito.y};
        }
        if (preso_) transform().setPosition({dito.x + scarto_.x, dito.y + scarto_.y, p.z});
    }

private:
    bool preso_ = false;
    Vec2 scarto_;
};

// Comes straight down at a fixed pace, as an enemy bullet or a box the camera climbs onto would.
class Scende : public Component {
public:
    void update() override { transform().translate({0, -0.04f, 0}, Space::World); }
};

class PilotaFixtureTest : public ::testing::Test {
protected:
    void SetUp() override {
        h_ = std::make_unique<Harness>(fixtures() / "pilota", app::registerAllTypes);
        app::installSystems(h_->engine());
        ASSERT_TRUE(h_->loadScene("99-Liv"));
        pollice_ = GameObject::find("Pollice");
        nave_ = GameObject::find("Pollice/PlayerShip");
        ASSERT_TRUE(pollice_ && nave_);
        pilota_ = app::Pilota::installa(h_->engine());
        ASSERT_NE(pilota_, nullptr);
    }
    void TearDown() override { h_.reset(); }

    GameObject* metti(const std::string& nome, const std::string& tag, Vec3 p) {
        GameObject* go = h_->create(nome);
        go->setTag(tag);
        go->transform().setPosition(p);
        return go;
    }
    bool premuto() const { return InputSystem::current()->state().held[0]; }

    std::unique_ptr<Harness> h_;
    std::shared_ptr<app::Pilota> pilota_;
    GameObject* pollice_ = nullptr;
    GameObject* nave_ = nullptr;
};

TEST_F(PilotaFixtureTest, PressesOnTheThumbMarkerOnTheFirstLevelFrameAndNeverLetsGo) {
    h_->frames(1);
    ASSERT_TRUE(premuto());
    const Vec3 d = ditoNelMondo(), p = pollice_->transform().position();
    EXPECT_NEAR(d.x, p.x, 0.02f);
    EXPECT_NEAR(d.y, p.y, 0.02f);
    for (int i = 0; i < 300; ++i) {
        h_->frames(1);
        ASSERT_TRUE(premuto()) << "let go at frame " << i;
    }
}

TEST_F(PilotaFixtureTest, SlidesBackOntoAMarkerThatDidNotFollow) {
    h_->frames(2);
    metti("Nemico", "Nemici", {2, 3, 0});
    h_->frames(30);  // no one moves the marker: the finger wanders off, then comes back to it
    const Vec3 d = ditoNelMondo(), p = pollice_->transform().position();
    EXPECT_LT(std::hypot(d.x - p.x, d.y - p.y), 0.31f);
    pollice_->addComponent<SegueDito>();
    h_->frames(120);
    EXPECT_NEAR(nave_->transform().position().x, 2, 0.15f) << "the retried grab did not take";
}

// The ship goes under the lowest enemy in view that is not already on top of it.
TEST_F(PilotaFixtureTest, SteersUnderTheLowestEnemyInView) {
    struct Caso {
        std::vector<Vec3> nemici;
        float x;
    };
    const std::vector<Caso> casi = {
        {{{1.5f, 3, 0}}, 1.5f},
        {{{1.5f, 3, 0}, {-1.5f, 1, 0}}, -1.5f},
        {{{1.5f, 3, 0}, {-2, 9, 0}}, 1.5f},    // above the view
        {{{-1, 2, 0}, {1.5f, -2.3f, 0}}, -1},  // one already beside the ship is dodged, not chased
        {{}, 0},                               // none: back to the middle
    };
    pollice_->addComponent<SegueDito>();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.x);
        std::vector<GameObject*> messi;
        for (Vec3 p : c.nemici) messi.push_back(metti("Nemico", "Nemici", p));
        h_->frames(150);
        EXPECT_NEAR(nave_->transform().position().x, c.x, 0.15f);
        for (GameObject* go : messi) go->setActive(false);
    }
}

// What comes down onto the ship is dodged ahead of time: a bullet, or a box (which hurts on contact
// but is no enemy).
TEST_F(PilotaFixtureTest, StepsAsideFromWhatComesDownOntoTheShip) {
    struct Caso {
        std::string nome, tag;
        float scarto;  // least distance in x from the ship once it reaches the ship's height
    };
    const std::vector<Caso> casi = {
        {"Proiettile", "Bullet", 0.5f},
        {"Scatola", "Untagged", 0.5f},
    };
    pollice_->addComponent<SegueDito>();
    h_->frames(60);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Vec3 n = nave_->transform().position();
        GameObject* cosa = metti(c.nome, c.tag, {n.x, n.y + 2.5f, 0});
        cosa->addComponent<Scende>();
        float piuVicino = 100;
        for (int i = 0; i < 90 && cosa->transform().position().y > n.y - 0.5f; ++i) {
            h_->frames(1);
            const Vec3 a = nave_->transform().position(), b = cosa->transform().position();
            if (std::abs(a.y - b.y) < 0.4f) piuVicino = std::min(piuVicino, std::abs(a.x - b.x));
        }
        EXPECT_GE(piuVicino, c.scarto);
        cosa->setActive(false);
        h_->frames(60);
    }
}

// An energy pick-up in view above the ship comes before the enemy it would chase.
TEST_F(PilotaFixtureTest, GoesForAnEnergyPickUpInView) {
    pollice_->addComponent<SegueDito>();
    metti("Nemico", "Nemici", {-1.5f, 3, 0});
    metti("Energia", "Energia", {1.5f, 2, 0});
    h_->frames(150);
    EXPECT_NEAR(nave_->transform().position().x, 1.5f, 0.15f);
}

TEST_F(PilotaFixtureTest, CountsWhatComesIntoPlayAndWhatLeavesIt) {
    pollice_->addComponent<SegueDito>();
    h_->frames(60);
    const Vec3 n = nave_->transform().position();
    GameObject* ucciso = metti("A", "Nemici", {1, 2, 0});
    GameObject* uscito = metti("B", "Nemici", {-1, -4.8f, 0});
    GameObject* sparo = metti("S", "ProiettilePlayer", {0, 0, 0});
    GameObject* preso = metti("F", "Collezionabile", {n.x + 0.3f, n.y + 0.3f, 0});
    GameObject* lontano = metti("G", "Energia", {n.x + 2.5f, n.y + 5, 0});
    h_->frames(2);
    EXPECT_EQ(pilota_->conteggi().spawned, 2);
    EXPECT_EQ(pilota_->conteggi().shots, 1);
    for (GameObject* go : {ucciso, uscito, preso, lontano}) go->setActive(false);
    sparo->setActive(false);
    h_->frames(2);
    sparo->setActive(true);  // a pooled shot fired again
    h_->frames(2);
    EXPECT_EQ(pilota_->conteggi().spawned, 2);
    EXPECT_EQ(pilota_->conteggi().kills, 1) << "the enemy that left by the bottom edge counted as a kill";
    EXPECT_EQ(pilota_->conteggi().shots, 2);
    EXPECT_EQ(pilota_->conteggi().pickups, 1);
}

// Where the finger went down, frame by frame, and where it was when it came up.
class RegistraTocchi : public Component {
public:
    void update() override {
        if (Input::getMouseButtonDown(0)) {
            giu.push_back(ditoNelMondo());
            pollice.push_back(GameObject::find("Pollice")->transform().position());
        }
        if (Input::getMouseButtonUp(0)) su.push_back(ditoNelMondo());
    }
    std::vector<Vec3> giu, su, pollice;  // pollice: the thumb marker at each press
};

// The inventory bar's missile icon as the pilot sees it: the pick-up's picture and its "+N".
GameObject* iconaMissili(Harness& h, int missili) {
    GameObject* tavola = h.create("TavolaElementiPosseduti", h.create("CanvasScreen"));
    GameObject* icona = h.create("IconaInventario(Clone)", tavola);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "MissiliARicerca_1";
    h.create("Icona", icona)->addComponent<Image>()->sprite = sprite;
    h.create("Testo", icona)->addComponent<Text>()->text = "+" + std::to_string(missili);
    return icona;
}

TEST_F(PilotaFixtureTest, WithMissilesInTheBarItLiftsTapsTheEnemiesLowestFirstAndGrabsAgain) {
    auto* tocchi = h_->create("Registro")->addComponent<RegistraTocchi>();
    pollice_->addComponent<SegueDito>();
    h_->frames(60);
    const std::vector<Vec3> nemici = {{1.5f, 3, 0}, {-1, 1.5f, 0}, {0.5f, 2.2f, 0}};
    for (Vec3 p : nemici) metti("Nemico", "Nemici", p);
    h_->frames(2);
    EXPECT_TRUE(tocchi->su.empty()) << "no missiles, no round";
    GameObject* icona = iconaMissili(*h_, 2);
    h_->frames(12);
    ASSERT_EQ(tocchi->su.size(), 3u);   // the thumb let go, then two taps
    ASSERT_EQ(tocchi->giu.size(), 4u);  // the first grab, two taps, then the thumb again
    const Vec3 attesi[] = {nemici[1], nemici[2]};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(tocchi->giu[static_cast<std::size_t>(i + 1)].x, attesi[i].x, 0.02f);
        EXPECT_NEAR(tocchi->giu[static_cast<std::size_t>(i + 1)].y, attesi[i].y, 0.02f);
        EXPECT_NEAR(tocchi->su[static_cast<std::size_t>(i + 1)].x, attesi[i].x, 0.02f);
    }
    EXPECT_NEAR(tocchi->giu[3].x, tocchi->pollice[3].x, 0.02f);
    EXPECT_NEAR(tocchi->giu[3].y, tocchi->pollice[3].y, 0.02f);
    EXPECT_TRUE(premuto());
    // A missile in flight: no new round, and it is counted.
    metti("Missile(Clone)", "Missile", {0, 0, 0});
    h_->frames(app::Pilota::kPausaTraSalve + 10);
    EXPECT_EQ(tocchi->su.size(), 3u);
    EXPECT_EQ(pilota_->conteggi().missiles, 1);
    icona->setActive(false);
}

TEST_F(PilotaFixtureTest, LiftsTheFingerWhenTheLevelIsLeft) {
    h_->frames(5);
    ASSERT_TRUE(premuto());
    ASSERT_TRUE(h_->loadScene("Fermo"));
    h_->frames(2);
    EXPECT_FALSE(premuto());
}

TEST_F(PilotaFixtureTest, SummaryNamesSceneFrameCameraAndTallies) {
    h_->frames(3);
    pilota_->osserva();
    const std::string r = pilota_->riepilogo();
    EXPECT_TRUE(std::regex_match(
        r, std::regex(R"(bot: scene=99-Liv frame=\d+ camera_y=0\.00 score=- lives=- )"
                      R"(spawned=0 shots=0 kills=0 pickups=0 missiles=0 wraps=0 live=\d+ bricks=0( \w+=\S+)*)")))
        << r;
    EXPECT_NE(r.find(" levels=99-Liv"), std::string::npos) << r;
}

// The real game, headless, from the cover to the first level and through its first minute.
class PilotaGiocoTest : public ::testing::Test {
protected:
    GiocoCompleto g;
};

TEST_F(PilotaGiocoTest, TapsFromTheCoverThroughMenuAndPlanetsIntoTheFirstLevel) {
    ASSERT_TRUE(g.h->loadScene("Cover"));
    auto pilota = app::Pilota::installa(g.h->engine());
    ASSERT_NE(pilota, nullptr);
    std::vector<std::string> viste = {"Cover"};
    for (int i = 0; i < 1500 && SceneManager::activeSceneName() != "01-Liv"; ++i) {
        g.h->frames(1);
        if (SceneManager::activeSceneName() != viste.back()) viste.push_back(SceneManager::activeSceneName());
    }
    EXPECT_EQ(viste, (std::vector<std::string>{"Cover", "Start", "Livelli", "Caricamento", "01-Liv"}));
    g.h->frames(2);
    EXPECT_TRUE(InputSystem::current()->state().held[0]) << "no grab on the level's first frame";
}

// The first minute of level 1 as the pilot plays it. (That two runs print the same line is checked
// on the program itself, two processes apart: the game keeps some state for the whole run.)
TEST(PilotaLivello01Test, PlaysTheFirstMinuteHoldingTheThumbAndFiring) {
    GiocoCompleto g;
    Random::initState(20260101);
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    auto pilota = app::Pilota::installa(g.h->engine());
    g.h->frames(3600);
    EXPECT_TRUE(InputSystem::current()->state().held[0]);
    pilota->osserva();
    const std::string riga = pilota->riepilogo();
    std::smatch m;
    ASSERT_TRUE(std::regex_match(
        riga, m,
        std::regex(R"(bot: scene=01-Liv frame=\d+ camera_y=(\d+\.\d\d) score=(\d+) )"
                   R"(lives=(\d+) spawned=(\d+) shots=(\d+) kills=\d+ pickups=\d+ missiles=\d+( \w+=\S+)*)")))
        << riga;
    EXPECT_GT(std::stof(m[1]), 20) << "the camera did not climb";
    EXPECT_EQ(m[3], "3") << "the pilot lost a life in the first minute";
    EXPECT_GT(std::stoi(m[4]), 0) << "no enemy came";
    EXPECT_GT(std::stoi(m[5]), 0) << "the guns did not fire";
}

bool mirinoVisibile() {
    GameObject* canvas = GameObject::find("CanvasScreen");
    Transform* m = canvas ? canvas->transform().find("target01") : nullptr;
    const Image* img = m ? m->gameObject().getComponent<Image>() : nullptr;
    return img && img->enabled();
}

// Once it holds the missile power-up the pilot lifts the finger (the level pauses) and taps enemies:
// the markers pulse on the HUD; when it grabs the thumb again the markers go and the missiles leave.
TEST(PilotaLivello01Test, MarksEnemiesDuringThePauseAndItsMissilesLeaveOnTheGrab) {
    GiocoCompleto g;
    Random::initState(12345);
    ASSERT_TRUE(g.h->loadScene("01-Liv"));
    auto pilota = app::Pilota::installa(g.h->engine());
    bool mirinoInPausa = false, mirinoInVolo = false;
    for (int i = 0; i < 16000 && pilota->conteggi().missiles == 0; ++i) {
        g.h->frames(1);
        if (!mirinoVisibile()) continue;
        if (Time::timeScale() == 0)
            mirinoInPausa = true;
        else if (!GameObject::findGameObjectsWithTag("Missile").empty())
            mirinoInVolo = true;
    }
    EXPECT_TRUE(mirinoInPausa) << "no target marker showed while the game was paused";
    EXPECT_FALSE(mirinoInVolo) << "a marker still showed once the missiles flew";
    EXPECT_GT(pilota->conteggi().missiles, 0) << pilota->riepilogo();
    EXPECT_GT(Time::timeScale(), 0);
}

// The endless level as the pilot plays it for 16000 frames: the camera starts section after section
// over, and the live objects, sampled every second, hold steady instead of piling up with play.
TEST(PilotaInfinitoTest, SeveralWrapsAndLiveObjectsThatStopGrowing) {
    GiocoCompleto g;
    ASSERT_TRUE(g.h->loadScene("inf-Liv"));
    auto pilota = app::Pilota::installa(g.h->engine());
    constexpr int secondi = 266, campione = 60;
    double prima = 0, dopo = 0;
    for (int s = 0; s < secondi; ++s) {
        g.h->frames(campione);
        pilota->osserva();
        (s < secondi / 2 ? prima : dopo) += static_cast<double>(pilota->vivi());
    }
    EXPECT_GE(pilota->conteggi().wraps, 3);
    EXPECT_EQ(SceneManager::activeSceneName(), "inf-Liv");
    EXPECT_LT(dopo, prima * 1.25) << "live objects, summed over each half: " << prima << " then " << dopo;
}

}  // namespace
}  // namespace zv::test
