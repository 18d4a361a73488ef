// Homing missiles: targets and their HUD markers, salvo launch points, delays and timing, the
// salvo's end, the stop on pause, and the removal of a missile (stock, shared targets).
#include "play/weapons/MissiliARicerca.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv::test {
namespace {

class MissiliTest : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        GameObject* canvas = h->create("CanvasScreen");
        for (int i = 1; i <= MissiliARicerca::kMaxMirini; ++i) {
            GameObject* m = h->create("target" + std::string(i < 10 ? "0" : "") + std::to_string(i), canvas);
            m->addComponent<Image>()->setEnabled(false);
            m->addComponent<Animator>()->setController("Animation/TuSeiQui");
            Text* t = h->create("numTarget", m)->addComponent<Text>();
            t->text = "1";
            t->setEnabled(false);
        }
        GameObject* pollice = h->create("Pollice");
        nave = h->create("PlayerShip", pollice);
        nave->transform().setPosition({0.5f, -3, 0});
        parte = h->create("MissiliARicerca1", h->create("Componenti", nave));
        parte->setActive(false);
        gestore->astronave = nave;
        gestore->oggettoMissili = parte;
        Time::setTimeScale(gestore->scalaTempo);
    }

    // The part switched on with `missili` in stock, as a pick-up does.
    MissiliARicerca* accendi(int missili) {
        lanciatore = parte->addComponent<MissiliARicerca>();
        lanciatore->missiliDisponibili = missili;
        parte->setActive(true);
        h->frames(1);
        return lanciatore;
    }

    GameObject* nemico(Vec3 pos) {
        GameObject* e = conCollider("Nemico", pos, 0.6f);
        e->setLayer(UtilitaOggetti::layerNemico);
        return e;
    }

    static std::vector<GameObject*> missili() { return GameObject::findGameObjectsWithTag("Missile"); }

    // The markers shown, as "number" texts in slot order.
    std::vector<std::string> mirini() const {
        std::vector<std::string> out;
        for (const Ref<GameObject>& m : lanciatore->mirini)
            if (m && m->getComponent<Image>()->enabled())
                out.push_back(m->transform().find("numTarget")->gameObject().getComponent<Text>()->text);
        return out;
    }

    GameObject* nave = nullptr;
    GameObject* parte = nullptr;
    MissiliARicerca* lanciatore = nullptr;
};

TEST_F(MissiliTest, TapsOnOneEnemyCountUpOneMarkerUpToTheStock) {
    struct Caso {
        const char* nome;
        int missili;
        bool muoviTraITocchi;  // the enemy moves between the first and the second tap
        std::vector<std::string> mirini;
        std::size_t bersagli;
    } casi[] = {
        {"three taps, three missiles", 3, false, {"3"}, 3},
        {"a fourth tap marks nothing", 3, false, {"3"}, 3},
        {"moved: the second tap opens a new marker", 3, true, {"1", "2"}, 3},
        // With no missile at start there is no marker slot: the targets are still kept.
        {"no slot", 0, false, {}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        accendi(c.missili);
        GameObject* e = nemico({0, 2, 0});
        h->frames(1);
        Time::setTimeScale(0);  // marked while paused, as on a level that pauses on release
        const int tocchi = std::string(c.nome).find("fourth") != std::string::npos ? 4 : 3;
        for (int i = 0; i < tocchi; ++i) {
            lanciatore->aggiungiBersaglio(e);
            if (i == 0 && c.muoviTraITocchi) e->transform().setPosition({0, 2.5f, 0});
        }
        EXPECT_EQ(mirini(), c.mirini);
        EXPECT_EQ(lanciatore->bersagli.size(), c.bersagli);
        Time::setTimeScale(gestore->scalaTempo);
        lanciatore->nascondiMirini();
        h->scene().destroy(e);
        h->scene().destroy(lanciatore);
        h->frames(1);
    }
}

// The stock grows after the start: more targets than marker slots are kept, only not shown.
TEST_F(MissiliTest, MarkerSlotsComeFromTheStockAtStartTargetsFromTheStockNow) {
    accendi(0);
    lanciatore->missiliDisponibili = 2;
    GameObject* e = nemico({0, 2, 0});
    h->frames(1);
    lanciatore->aggiungiBersaglio(e);
    lanciatore->aggiungiBersaglio(e);
    EXPECT_EQ(lanciatore->bersagli.size(), 2u);
    EXPECT_TRUE(mirini().empty());
}

TEST_F(MissiliTest, ADragTakesOneMissileOffAndHidesTheMarkerAtOne) {
    accendi(3);
    GameObject* e = nemico({0, 2, 0});
    GameObject* altro = nemico({1, 2, 0});
    h->frames(1);
    Time::setTimeScale(0);
    lanciatore->aggiungiBersaglio(e);
    lanciatore->aggiungiBersaglio(e);
    lanciatore->rimuoviBersaglio(altro);  // not a target: nothing
    EXPECT_EQ(mirini(), std::vector<std::string>{"2"});
    lanciatore->rimuoviBersaglio(e);
    EXPECT_EQ(mirini(), std::vector<std::string>{"1"});
    lanciatore->rimuoviBersaglio(e);
    EXPECT_TRUE(mirini().empty());
    EXPECT_TRUE(lanciatore->bersagli.empty());
}

TEST_F(MissiliTest, ASalvoLeavesFromFourPointsBesideTheShipOneAfterTheOther) {
    accendi(6);
    std::vector<GameObject*> bersagli;
    for (int i = 0; i < 6; ++i) bersagli.push_back(nemico({-2.0f + 0.8f * static_cast<float>(i), 3, 0}));
    h->frames(1);
    for (GameObject* e : bersagli) lanciatore->aggiungiBersaglio(e);
    h->scene().destroy(bersagli[5]);  // gone before the launch: no missile for it
    for (int i = 0; i < 30 && !lanciatore->salvoInVolo; ++i) h->frames(1);
    ASSERT_TRUE(lanciatore->salvoInVolo);
    ASSERT_EQ(lanciatore->salvo.size(), 6u);
    const Vec3 p = nave->transform().position();
    const Vec3 attesi[] = {p + Vec3{-0.23f, 0, 0}, p + Vec3{0.23f, 0, 0}, p + Vec3{-0.23f, -0.23f, 0},
                           p + Vec3{0.23f, -0.23f, 0}, p};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        GameObject* m = lanciatore->salvo[static_cast<std::size_t>(i)].get();
        if (i == 5) {
            EXPECT_EQ(m, nullptr);
            continue;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->getComponent<GuardaPlayer>()->bersaglio.get(), bersagli[static_cast<std::size_t>(i)]);
        EXPECT_EQ(m->getComponent<GestoreDannoSparo>()->bersaglio.get(), bersagli[static_cast<std::size_t>(i)]);
        EXPECT_FLOAT_EQ(m->getComponent<MoveForward>()->ritardo, 0.05f * static_cast<float>(i));
        EXPECT_EQ(MissiliARicerca::posizioneLancio(i, p), attesi[i]);
    }
    EXPECT_EQ(MissiliARicerca::posizioneLancio(7, p), p);
}

// Game seconds, at the level's time scale.
TEST_F(MissiliTest, ASalvoLeavesWithinAQuarterSecondAndLastsFourSeconds) {
    accendi(8);
    GameObject* lontano = nemico({2, 40, 0});  // never reached: its missile flies the whole salvo
    h->frames(1);
    const float scala = gestore->scalaTempo;
    lanciatore->aggiungiBersaglio(lontano);
    h->seconds(0.26f / scala);
    ASSERT_EQ(missili().size(), 1u);
    // Marked while the salvo flies: it waits for the next salvo.
    GameObject* vicino = nemico({-2, 40, 0});
    h->frames(1);
    lanciatore->aggiungiBersaglio(vicino);
    h->seconds(3.5f / scala);
    EXPECT_EQ(missili().size(), 1u);
    EXPECT_EQ(lanciatore->missiliDisponibili, 8);
    h->seconds(0.5f / scala);
    // The salvo is over: its missile is removed (and spent), its target forgotten.
    EXPECT_EQ(lanciatore->missiliDisponibili, 7);
    ASSERT_EQ(lanciatore->bersagli.size(), 1u);
    EXPECT_EQ(lanciatore->bersagli[0].get(), vicino);
    h->seconds(0.3f / scala);
    ASSERT_EQ(missili().size(), 1u);
    EXPECT_EQ(missili()[0]->getComponent<GuardaPlayer>()->bersaglio.get(), vicino);
}

TEST_F(MissiliTest, APauseForgetsTheTargetsAndRemovesTheMissilesAResumeHidesTheMarkers) {
    accendi(4);
    GameObject* e = nemico({2, 40, 0});
    h->frames(1);
    lanciatore->aggiungiBersaglio(e);
    gestore->riprendi();  // the thumb grabbed: the marker goes, the target stays
    EXPECT_TRUE(mirini().empty());
    h->seconds(0.6f);
    ASSERT_EQ(missili().size(), 1u);
    gestore->pausa(false);
    h->frames(1);
    EXPECT_TRUE(missili().empty());
    EXPECT_TRUE(lanciatore->bersagli.empty());
    EXPECT_FALSE(lanciatore->salvoInVolo);
    EXPECT_EQ(lanciatore->missiliDisponibili, 3);
    // Marked during the pause: the resume hides the marker, the target stays and its missile leaves.
    lanciatore->aggiungiBersaglio(e);
    lanciatore->aggiungiBersaglio(e);
    EXPECT_EQ(mirini(), std::vector<std::string>{"2"});
    gestore->riprendi();
    EXPECT_TRUE(mirini().empty());
    EXPECT_EQ(lanciatore->mirini[0]->transform().find("numTarget")->gameObject().getComponent<Text>()->text, "1");
    EXPECT_EQ(lanciatore->bersagli.size(), 2u);
    h->seconds(0.6f);
    EXPECT_EQ(missili().size(), 2u);
}

TEST_F(MissiliTest, RemovingAMissileSpendsOneAndKeepsTheMarkerWhileAnotherChasesTheTarget) {
    accendi(2);
    GameObject* e = nemico({2, 40, 0});
    auto* danno = e->addComponent<GestoreDannoNemici>();
    h->frames(1);
    lanciatore->aggiungiBersaglio(e);
    lanciatore->aggiungiBersaglio(e);
    h->seconds(0.6f);
    auto volo = missili();
    ASSERT_EQ(volo.size(), 2u);
    EXPECT_TRUE(danno->segno) << "the missiles mark the enemy they chase";
    EXPECT_TRUE(MissiliARicerca::bersaglioCondiviso(*volo[0]));
    UtilitaOggetti::DistruggiOggetto(volo[0], false, false);
    EXPECT_EQ(lanciatore->missiliDisponibili, 1);
    EXPECT_TRUE(danno->segno);
    EXPECT_FALSE(MissiliARicerca::bersaglioCondiviso(*volo[1]));
    UtilitaOggetti::DistruggiOggetto(volo[1], false, false);
    EXPECT_EQ(lanciatore->missiliDisponibili, 0);
    EXPECT_FALSE(danno->segno);
    // The stock never goes below 0, whatever removes a missile after the inventory emptied it.
    GameObject* m = ObjectPoolSystem::Spawn(lanciatore->modelloMissile.get(), {0, 0, 0}, Quat{});
    ASSERT_NE(m, nullptr);
    UtilitaOggetti::DistruggiOggetto(m, false, false);
    EXPECT_EQ(lanciatore->missiliDisponibili, 0);
}

// The removal helper parks a removed enemy at the origin: a missile still chasing it is removed
// and costs nothing.
TEST_F(MissiliTest, AMissileWhoseTargetWasRemovedIsGivenBack) {
    accendi(3);
    GameObject* e = nemico({2, 40, 0});
    h->frames(1);
    lanciatore->aggiungiBersaglio(e);
    h->seconds(0.6f);
    ASSERT_EQ(missili().size(), 1u);
    UtilitaOggetti::DistruggiOggetto(e, false, true);
    h->frames(2);
    EXPECT_TRUE(missili().empty());
    EXPECT_EQ(lanciatore->missiliDisponibili, 3);
}

}  // namespace
}  // namespace zv::test
