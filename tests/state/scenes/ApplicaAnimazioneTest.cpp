// The named-animation player: play rules (forward, reversed, restart only when forced), playing on
// enabling, the once-only height trigger and the endless-mode switch.
#include "state/scenes/ApplicaAnimazione.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/render/Camera.hpp"
#include "state/StateTypes.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Drives the player of named animations frame by frame and reads the outcome from its Animator:
// the name of the current state, and the x that "Entra" moves from 0 to 1 in one second. A harness
// frame lasts 1/60 s, so 30 frames of "Entra" give x = 0.5, and the expected values follow from
// such counts. The height trigger compares the fixture's camera with a height set on the player,
// and may also ask two static hooks whether the level is endless. Tests create a player with
// crea(), set its fields and then run frames.
void registerTypes() {
    registerAnimTypes();
    registerStateTypes();
}

// "Scritta" holds "Fermo" (default, looping) and "Entra", a 1 s move of x from 0 to 1.
class ApplicaAnimazioneTest : public ::testing::Test {
protected:
    ApplicaAnimazioneTest() {
        // The animation system is installed before an object is created, so it is in place for the
        // Animators added later.
        installAnim(h.engine());
        cam = h.create("Main Camera");
        cam->addComponent<Camera>();
    }
    ~ApplicaAnimazioneTest() override {
        // The time scale and the two hooks are static and outlive the fixture, so a test that
        // changed them would otherwise affect the next one.
        Time::setTimeScale(1);
        ApplicaAnimazione::gestore.reset();
        ApplicaAnimazione::modalitaInfinita = nullptr;
    }

    // An object with its Animator first, then the player.
    ApplicaAnimazione* crea(const std::string& predefinito = "Entra") {
        // go and anim now refer to the newest object, and stato() and x() with them. Tests with
        // two players therefore check giaAvviata through their own pointers.
        go = h.create("ScrittaLivello");
        anim = go->addComponent<Animator>();
        EXPECT_TRUE(anim->setController("Animation/Scritta"));
        auto* a = go->addComponent<ApplicaAnimazione>();
        a->statoPredefinito = predefinito;
        return a;
    }
    std::string stato() const { return anim->currentState(0).name; }
    float x() const { return go->transform().localPosition().x; }
    void alzaCamera(float y) { cam->transform().setPosition({0, y, -10}); }

    test::Harness h{test::fixtures() / "state", registerTypes};
    GameObject* cam = nullptr;
    GameObject* go = nullptr;
    Animator* anim = nullptr;
};

struct CasoRiproduci {
    const char* caso;
    int framePrima;  // frames of "Entra" already played forward before the call (-1: none)
    const char* nome;
    bool forza, inverso;
    int frameDopo;
    float xAtteso;
};

TEST_F(ApplicaAnimazioneTest, PlayRules) {
    // Frames turn into x at 1/60 per frame. Reversed for 15 frames gives 1 - 0.25 = 0.75; going on
    // after 30 frames gives 45/60 = 0.75; a forced restart forgets those 30 and gives 15/60 =
    // 0.25.
    const CasoRiproduci casi[] = {
        {"forward from the start", -1, "Entra", false, false, 30, 0.5f},
        {"reversed starts from the end", -1, "Entra", false, true, 15, 0.75f},
        {"empty name plays the default state", -1, "", false, false, 15, 0.25f},
        {"running and not forced goes on", 30, "Entra", false, false, 15, 0.75f},
        {"running and forced restarts", 30, "Entra", true, false, 15, 0.25f},
        {"forced reversed restarts from the end", 30, "Entra", true, true, 15, 0.75f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto* a = crea();
        if (c.framePrima >= 0) {
            a->Riproduci("Entra", true, false);
            h.frames(c.framePrima);
        }
        a->Riproduci(c.nome, c.forza, c.inverso);
        h.frames(c.frameDopo);
        EXPECT_EQ(stato(), "Entra");
        EXPECT_NEAR(x(), c.xAtteso, 1e-3f);
        // Reversed play is done with a negative speed, so a later forward call on the same
        // Animator has to set it back to 1.
        EXPECT_FLOAT_EQ(anim->speed, c.inverso ? -1.0f : 1.0f);
        // Switched off so that this case's object does not keep playing beside the next one.
        go->setActive(false);
    }
}

TEST_F(ApplicaAnimazioneTest, PlayingEnablesADisabledAnimator) {
    auto* a = crea();
    a->DisattivaAnimator();
    EXPECT_FALSE(anim->enabled());
    a->Riproduci("Entra", false, false);
    // Half a second after the call x is 0.5, so the animation really ran and the Animator was not
    // merely switched on.
    h.frames(30);
    EXPECT_TRUE(anim->enabled());
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
}

TEST_F(ApplicaAnimazioneTest, UnknownStateIsPassedOnAndChangesNothing) {
    auto* a = crea();
    // The name is passed to the animator unchecked. It logs the unknown state and stays in
    // "Fermo", even though the call was forced.
    a->Riproduci("Nessuno", true, false);
    h.frames(1);
    EXPECT_EQ(stato(), "Fermo");
    EXPECT_TRUE(h.log().contains("no state \"Nessuno\""));
}

TEST_F(ApplicaAnimazioneTest, HideAndShowByMethodName) {
    auto* a = crea();
    auto& r = TypeRegistry::instance();
    // These calls go through the type registry by text name, so renaming a method or dropping its
    // registration makes them fail at run time.
    EXPECT_TRUE(r.callMethod(*a, "NascondiOggetto"));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(r.callMethod(*a, "MostraOggetto"));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(r.callMethod(*a, "DisattivaAnimator"));
    EXPECT_FALSE(anim->enabled());
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(ApplicaAnimazioneTest, PlaysOnEnablingAndStopsOnDisabling) {
    auto* a = crea();
    a->avviaAllAbilitazione = true;
    // crea() added the component already enabled, before the flag was set, so it is switched off
    // and on to go through enabling again.
    a->setEnabled(false);
    a->setEnabled(true);
    h.frames(30);
    EXPECT_EQ(stato(), "Entra");
    EXPECT_NEAR(x(), 0.5f, 1e-3f);

    // Disabling freezes it; enabling again finds it current and lets it go on, not restart.
    a->setEnabled(false);
    h.frames(30);
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
    a->setEnabled(true);
    // 0.5 plus 15 more frames gives 0.75, where a restart would give 0.25.
    h.frames(15);
    EXPECT_NEAR(x(), 0.75f, 1e-3f);

    // Reactivating the object starts the animator over, so the default state plays from 0 again.
    go->setActive(false);
    go->setActive(true);
    h.frames(15);
    EXPECT_EQ(stato(), "Entra");
    EXPECT_NEAR(x(), 0.25f, 1e-3f);
}

TEST_F(ApplicaAnimazioneTest, PlaysOnEnablingWhenListedBeforeItsAnimator) {
    go = h.create("Prima");
    // Inactive while it is put together, so that nothing is enabled until both components exist.
    // On activation the player, listed first, must still get its state played by the Animator that
    // follows it.
    go->setActive(false);
    auto* a = go->addComponent<ApplicaAnimazione>();
    a->statoPredefinito = "Entra";
    a->avviaAllAbilitazione = true;
    anim = go->addComponent<Animator>();
    anim->setController("Animation/Scritta");
    go->setActive(true);
    h.frames(30);
    EXPECT_EQ(stato(), "Entra");
    EXPECT_NEAR(x(), 0.5f, 1e-3f);
}

struct CasoQuota {
    const char* caso;
    bool attivaAQuota;
    float quota;
    float yCamera;
    bool parte;
};

TEST_F(ApplicaAnimazioneTest, HeightTrigger) {
    // The comparison includes equality: a camera at 10 starts a trigger set to 10, but 9.99 does
    // not. A height of 0 means no trigger, wherever the camera is, while negative heights work as
    // usual.
    const CasoQuota casi[] = {
        {"camera below", true, 10, 9.99f, false},
        {"camera exactly at the height", true, 10, 10, true},
        {"camera above", true, 10, 50, true},
        {"height 0 is off", true, 0, 0, false},
        {"height 0 is off with the camera above", true, 0, 5, false},
        {"switch off", false, 10, 50, false},
        {"negative height", true, -3, -2, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto* a = crea();
        a->attivaAQuota = c.attivaAQuota;
        a->quota = c.quota;
        alzaCamera(c.yCamera);
        // 20 frames are about 0.33 s, enough for the first periodic check;
        // HeightIsCheckedEveryIntervalOfScaledTime shows that 10 are too few.
        h.frames(20);
        EXPECT_EQ(a->giaAvviata, c.parte);
        EXPECT_EQ(stato(), c.parte ? "Entra" : "Fermo");
        go->setActive(false);
    }
}

TEST_F(ApplicaAnimazioneTest, HeightIsCheckedEveryIntervalOfScaledTime) {
    auto* a = crea();
    a->attivaAQuota = true;
    a->quota = 10;
    alzaCamera(10);
    h.frames(10);  // 0.17 s: no check yet
    EXPECT_FALSE(a->giaAvviata);
    h.frames(10);
    EXPECT_TRUE(a->giaAvviata);

    auto* b = crea();
    b->attivaAQuota = true;
    b->quota = 10;
    Time::setTimeScale(0);
    // 60 frames pass, but at scale 0 they add no scaled time, so no check comes due. At scale 1
    // again, 20 frames are enough.
    h.frames(60);
    EXPECT_FALSE(b->giaAvviata);
    Time::setTimeScale(1);
    h.frames(20);
    EXPECT_TRUE(b->giaAvviata);
}

TEST_F(ApplicaAnimazioneTest, HeightTriggerFiresOnlyOnce) {
    auto* a = crea();
    a->attivaAQuota = true;
    a->quota = 10;
    alzaCamera(12);
    h.frames(20);
    ASSERT_EQ(stato(), "Entra");
    // Another state is started so that a second firing would show as a return to "Entra". The
    // camera then drops below the height and rises past it again, with enough frames each time for
    // a check.
    a->Riproduci("Esce", true, false);
    alzaCamera(0);
    h.frames(20);
    alzaCamera(12);
    h.frames(40);
    EXPECT_EQ(stato(), "Esce");
}

TEST_F(ApplicaAnimazioneTest, EndlessModeSkipsTheTriggerOnlyWhenAskedTo) {
    // A stand-in for the level manager, installed the way its module installs itself.
    struct FintoGestore : Component {
        bool infinito = true;
    };
    GameObject* gc = h.create("GameController");
    auto* finto = gc->addComponent<FintoGestore>();
    // The cast is valid only because gestore is set to a FintoGestore below; the hook and the
    // object must be installed as a pair.
    ApplicaAnimazione::modalitaInfinita = [](const Component& g) {
        return static_cast<const FintoGestore&>(g).infinito;
    };

    auto* salta = crea();
    salta->nonInInfinito = true;
    auto* ignora = crea();
    for (auto* a : {salta, ignora}) {
        a->attivaAQuota = true;
        a->quota = 1;
    }
    // Set after both players exist, because creating a player looks for the level manager again
    // and would replace this value.
    ApplicaAnimazione::gestore = finto;
    alzaCamera(5);
    h.frames(20);
    EXPECT_FALSE(salta->giaAvviata);
    EXPECT_TRUE(ignora->giaAvviata);

    // A trigger held back by endless mode is not used up: once the mode ends, the next check
    // starts it.
    finto->infinito = false;
    h.frames(20);
    EXPECT_TRUE(salta->giaAvviata);
}

TEST_F(ApplicaAnimazioneTest, MissingLevelManagerCountsAsNotEndless) {
    // This hook always answers true, so a false from livelloInfinito() can come only from the
    // absent manager.
    ApplicaAnimazione::modalitaInfinita = [](const Component&) { return true; };
    // A scene without "GameController": each creation looks again and finds none.
    ApplicaAnimazione::gestore = cam->getComponent<Camera>();
    auto* a = crea();
    EXPECT_FALSE(ApplicaAnimazione::gestore);
    EXPECT_FALSE(ApplicaAnimazione::livelloInfinito());
    a->nonInInfinito = true;
    a->attivaAQuota = true;
    a->quota = 1;
    alzaCamera(5);
    h.frames(20);
    EXPECT_TRUE(a->giaAvviata);

    // A level manager that was destroyed reads as absent too.
    GameObject* gc = h.create("GameController");
    ApplicaAnimazione::gestore = gc->addComponent<Camera>();
    gc->scene().destroy(gc);
    // The object is gone only once this frame has run, and gestore must then read as empty instead
    // of pointing at a dead component.
    h.frames(1);
    EXPECT_FALSE(ApplicaAnimazione::livelloInfinito());
}

TEST_F(ApplicaAnimazioneTest, WithoutAnimatorItWarnsAndGoesOn) {
    go = h.create("Vuoto");
    auto* a = go->addComponent<ApplicaAnimazione>();
    a->Riproduci("Entra", true, false);
    a->DisattivaAnimator();
    // With no Animator even hiding does nothing, so the object is still active at the end, unlike
    // in HideAndShowByMethodName.
    a->NascondiOggetto();
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "no Animator"));
    EXPECT_TRUE(go->activeSelf());
}

}  // namespace
}  // namespace zv
