// Timed activation and deactivation, the level's start delay, switching on after others are gone,
// fly-away removal, finished effects, the frame-rate guard and the glow's own removal.
#include <cmath>

#include "PresentazioneFixture.hpp"
#include "fx/AbilitaOggetti.hpp"
#include "fx/AttendiEDistruggi.hpp"
#include "fx/AttivaComandiDopoTotSec.hpp"
#include "fx/AttivaDopoDistruzioneOggetti.hpp"
#include "fx/AttivaQuandoEnable.hpp"
#include "fx/AutoDistruzParticella.hpp"
#include "fx/Bagliore.hpp"
#include "fx/DisabilitaOggetti.hpp"
#include "fx/SeSottoFpsEliminalo.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "play/player/InputManager.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv::test {
namespace {

class TemporizzatiTest : public Presentazione {
protected:
    // Runs before the destructor of the base class, so the pool lets go of its objects while the
    // scene that holds them is still there.
    ~TemporizzatiTest() override { ObjectPoolSystem::Clear(); }
    // Frames of 1/60 s until `s` seconds have gone by.
    void tempo(float s) { h.frames(static_cast<int>(std::lround(s * 60))); }
    // `T` on a new object, set up by `imposta` before it wakes.
    template <class T, class F>
    T* con(const char* nome, F imposta) {
        // Adding a component to an active object could wake it at once, with its fields still at
        // their defaults. Callbacks are held back until `imposta` has filled them in, and
        // activateTree then wakes the finished object. The order matters: activating before
        // resuming would find the callbacks still suspended.
        h.scene().suspendCallbacks();
        GameObject* go = h.create(nome);
        T* c = go->addComponent<T>();
        imposta(*c);
        h.scene().resumeCallbacks();
        h.scene().activateTree(*go);
        return c;
    }
};

TEST_F(TemporizzatiTest, ActivationAtStartOrAfterTheDelayAndAfterEveryEnabling) {
    GameObject* subito = h.create("Subito");
    GameObject* dopo = h.create("Dopo");
    subito->setActive(false);
    dopo->setActive(false);
    auto* a0 = con<AbilitaOggetti>("A0", [&](AbilitaOggetti& a) { a.oggetti = {subito}; });
    auto* a1 = con<AbilitaOggetti>("A1", [&](AbilitaOggetti& a) {
        a.oggetti = {dopo};
        a.ritardo = 1.5f;
    });
    // No delay means the target is switched on at the start, so a couple of frames are enough for
    // `subito`, while `dopo` still has nearly 1.5 s to wait.
    h.frames(2);
    EXPECT_TRUE(subito->activeSelf());
    EXPECT_FALSE(dopo->activeSelf());
    tempo(1.5f);
    EXPECT_TRUE(dopo->activeSelf());
    // Later enablings: nothing with no delay, a new activation 1.5 s later with one.
    subito->setActive(false);
    dopo->setActive(false);
    // Switching the owner off and on gives a new enabling but no second start. The activation
    // without delay belongs to the start, so `subito` stays off from here on, while the delayed
    // one is scheduled afresh.
    for (AbilitaOggetti* a : {a0, a1}) {
        a->gameObject().setActive(false);
        a->gameObject().setActive(true);
    }
    // Checked on both sides of the delay: at 1.4 s nothing may have happened, at 1.6 s the delayed
    // target must be on.
    tempo(1.4f);
    EXPECT_FALSE(subito->activeSelf());
    EXPECT_FALSE(dopo->activeSelf());
    tempo(0.2f);
    EXPECT_FALSE(subito->activeSelf());
    EXPECT_TRUE(dopo->activeSelf());
}

// An enabling while one is pending: the activation is replaced, a deactivation added.
TEST_F(TemporizzatiTest, PendingActivationReplacedPendingDeactivationKept) {
    GameObject* acceso = h.create("Acceso");
    GameObject* spento = h.create("Spento");
    spento->setActive(false);
    auto* d = con<DisabilitaOggetti>("D", [&](DisabilitaOggetti& c) {
        c.oggetti = {acceso};
        c.ritardo = 1;
    });
    auto* a = con<AbilitaOggetti>("A", [&](AbilitaOggetti& c) {
        c.oggetti = {spento};
        c.ritardo = 1;
    });
    tempo(0.5f);
    // Both owners are toggled at 0.5 s, halfway through their 1 s delay. Disabling does not cancel
    // the pending deactivation: it still comes at 1 s, and the new enabling adds another at 1.5 s.
    // The activation keeps just one timer, moved from 1 s to 1.5 s. The casts give the list a
    // single element type.
    for (Component* c : {static_cast<Component*>(d), static_cast<Component*>(a)}) {
        c->gameObject().setActive(false);
        c->gameObject().setActive(true);
    }
    tempo(0.6f);  // 1.1 s: the first deactivation came, the activation was moved to 1.5 s
    EXPECT_FALSE(acceso->activeSelf());
    EXPECT_FALSE(spento->activeSelf());
    // Switched on again by hand, so that the second deactivation has something to switch off and
    // can be seen.
    acceso->setActive(true);
    tempo(0.5f);  // 1.6 s: the second deactivation, and the activation
    EXPECT_FALSE(acceso->activeSelf());
    EXPECT_TRUE(spento->activeSelf());
}

TEST_F(TemporizzatiTest, ReturnToThePoolDropsPendingTimers) {
    GameObject* bersaglio = h.create("Bersaglio");
    bersaglio->setActive(false);
    GameObject* modello = h.create("Effetto");
    auto* a = modello->addComponent<AbilitaOggetti>();
    a->oggetti = {bersaglio};
    a->ritardo = 1;
    modello->setActive(false);
    GameObject* istanza = ObjectPoolSystem::Spawn(modello);
    // Two frames let the instance start and schedule its 1 s activation, so the return to the pool
    // happens while that is still pending.
    h.frames(2);
    ObjectPoolSystem::Despawn(istanza);
    // Twice the delay: a timer that survived the return would have switched the target on by now.
    tempo(2);
    EXPECT_FALSE(bersaglio->activeSelf());
}

TEST_F(TemporizzatiTest, ThumbUnblockedAfterTheStartDelayInGameTime) {
    GameObject* pollice = h.create("Pollice");
    h.scene().suspendCallbacks();
    // Added with callbacks held back, so its own wake-up code does not run here and cannot touch
    // the flag set below.
    auto* input = pollice->addComponent<InputManager>();
    h.scene().resumeCallbacks();
    input->trascinamentoBloccato = true;
    // At half speed, 2 s of game time take 4 s of frames, so the flag must still be set at 3.9 s
    // and be cleared by 4.1 s. A timer on real time would clear it at 2 s. The delaying component
    // is given no reference to `input` and has to find it by itself.
    Time::setTimeScale(0.5f);
    con<AttivaComandiDopoTotSec>("Ritardo", [](AttivaComandiDopoTotSec& c) { c.secondi = 2; });
    tempo(3.9f);
    EXPECT_TRUE(input->trascinamentoBloccato);
    tempo(0.2f);
    EXPECT_FALSE(input->trascinamentoBloccato);
}

TEST_F(TemporizzatiTest, TargetOnTwoSecondsAfterTheLastWatchedObjectIsGone) {
    GameObject* bersaglio = h.create("Bersaglio");
    bersaglio->setActive(false);
    GameObject* osservato = h.create("Osservato");
    GameObject* altroBersaglio = h.create("AltroBersaglio");
    altroBersaglio->setActive(false);
    con<AttivaDopoDistruzioneOggetti>("Vedetta", [&](AttivaDopoDistruzioneOggetti& c) {
        c.bersaglio = bersaglio;
        c.osservati = {osservato};
    });
    con<AttivaDopoDistruzioneOggetti>("VedettaVuota",
                                      [&](AttivaDopoDistruzioneOggetti& c) { c.bersaglio = altroBersaglio; });
    // The watched object lives for 1.5 s first, so the 2 s are shown to count from its removal and
    // not from the start. It goes at 1.5 s, the target is still off at 3.4 s and on at 3.6 s.
    tempo(1.5f);
    destroy(osservato);
    tempo(1.9f);
    EXPECT_FALSE(bersaglio->activeSelf());
    tempo(0.2f);
    EXPECT_TRUE(bersaglio->activeSelf());
    tempo(5);
    EXPECT_FALSE(altroBersaglio->activeSelf());  // an empty watch list never switches it on
}

TEST_F(TemporizzatiTest, WaitsThenFliesBackAndIsRemovedBeyondDepth25) {
    auto* c = con<AttendiEDistruggi>("Volante", [](AttendiEDistruggi& a) { a.attesaIntera = 3; });
    // The reference turns empty once the object is removed, where a plain pointer would dangle and
    // could not be tested.
    Ref<GameObject> go = &c->gameObject();
    tempo(3);
    // The wait has just ended, so the tolerance allows for a first frame or so of movement.
    EXPECT_NEAR(go->transform().position().z, 0, 0.2f);
    tempo(3.5f);
    ASSERT_TRUE(go);
    // At 6.5 s the object is past -24 but still there. A moment later it has crossed 25 and must
    // be gone, which pins the limit between the two checks.
    EXPECT_LT(go->transform().position().z, -24);
    tempo(0.15f);
    EXPECT_FALSE(go);
}

TEST_F(TemporizzatiTest, FinishedEffectRemovedAtTheNextCheck) {
    GameObject* vivo = h.create("Vivo");
    vivo->addComponent<ParticleSystem>()->looping = true;
    vivo->addComponent<AutoDistruzParticella>();
    GameObject* finito = h.create("Finito");
    auto* ps = finito->addComponent<ParticleSystem>();
    // Neither played on waking nor running, so this system counts as finished from the start. The
    // looping one goes through the same check and has to survive it.
    ps->playOnAwake = false;
    ps->stop();
    finito->addComponent<AutoDistruzParticella>();
    Ref<GameObject> rv = vivo, rf = finito;
    tempo(1.1f);
    EXPECT_FALSE(rf);
    EXPECT_TRUE(rv);
}

TEST_F(TemporizzatiTest, FrameRateGuardRemovesInTheSixthFrameAt50) {
    GameObject* modello = h.create("Decoro");
    modello->setActive(false);
    // A pooled instance is returned rather than destroyed, so the removal shows as an inactive
    // object and the pointer stays usable for the last check.
    GameObject* decoro = ObjectPoolSystem::Spawn(modello);
    decoro->addComponent<SeSottoFpsEliminalo>();
    Time::setTargetFrameRate(60);
    h.frames(300);
    EXPECT_TRUE(decoro->activeSelf());
    Time::setTargetFrameRate(50);
    // Five slow frames are tolerated and the sixth removes the object. The 300 frames at 60 before
    // them must not have counted.
    h.frames(5);
    EXPECT_TRUE(decoro->activeSelf());
    h.frames(1);
    EXPECT_FALSE(decoro->activeSelf());
}

TEST_F(TemporizzatiTest, EffectRestartsWithItsObjectAndStopsWithIt) {
    GameObject* effetto = h.create("Effetto");
    auto* ps = effetto->addComponent<ParticleSystem>();
    // Both objects are off before the reference is set, so the effect can come on just through the
    // enabling of `go`, with its reference already in place.
    effetto->setActive(false);
    GameObject* go = h.create("Porta");
    go->setActive(false);
    go->addComponent<AttivaQuandoEnable>()->particellare = effetto;
    go->setActive(true);
    EXPECT_TRUE(effetto->activeSelf());
    EXPECT_TRUE(ps->isPlaying());
    go->setActive(false);
    EXPECT_FALSE(effetto->activeSelf());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(TemporizzatiTest, GlowRemovesItselfOnItsAnimationEvent) {
    GameObject* go = h.create("Bagliore");
    auto* b = go->addComponent<Bagliore>();
    Ref<GameObject> r = go;
    // Called by name, as an animation event does it. True means the method is registered under
    // exactly this name, so renaming it would break the event without a compile error.
    EXPECT_TRUE(TypeRegistry::instance().callMethod(*b, "EliminaBagliore"));
    // The removal may wait for the end of the frame, so one frame passes before the check.
    h.frames(1);
    EXPECT_FALSE(r);
}

}  // namespace
}  // namespace zv::test
