// Off-screen removal by side and by layer, the cheap shared-clock removal of shots, the timed
// self-removal on pooled objects and the trail.
#include "play/level/DistruggiSeVarcaConfini.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SpriteRenderer.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/level/AggiungiScia.hpp"
#include "play/level/DistruggiSeVarcaConfini_Easy.hpp"
#include "play/level/Distruggiti.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv::test {
namespace {

class RimozioneTest : public ScenaDiGioco {
protected:
    // The shared clock is static and would carry its remainder into the next test, so it is zeroed
    // here.
    void TearDown() override {
        DistruggiSeVarcaConfini_Easy::tempoCondiviso = 0;
        ScenaDiGioco::TearDown();
    }
    // An object with a 0.5-unit sprite, on `strato`, with a shot or enemy handler as its layer wants.
    GameObject* oggetto(const char* nome, int strato, Vec3 pos) {
        GameObject* go = h->create(nome);
        go->setLayer(strato);
        go->transform().setPosition(pos);
        auto sprite = std::make_shared<Sprite>();
        sprite->rect = {0, 0, 50, 50};
        go->addComponent<SpriteRenderer>()->sprite = sprite;
        if (strato == 9 || strato == 22)
            go->addComponent<GestoreDannoNemici>();
        else if (strato == 19)
            go->addComponent<GestoreDannoCollez>();
        else if (strato == 13)
            go->addComponent<GestoreDannoInanimato>();
        else
            go->addComponent<GestoreDannoSparo>();
        return go;
    }
    // Destroyed (at the end of a frame), about to be, or given back to its pool.
    static bool rimosso(const Ref<GameObject>& go) { return !go || go->destroyRequested() || !go->activeSelf(); }
};

// The four side flags are the component's switches, not where the object is; `pos` decides that.
// `inVista` is compared just for objects that stay.
struct CasoUscita {
    const char* nome;
    int strato;
    Vec3 pos;
    bool alto, basso, sinistra, destra;
    bool rimosso;
    bool inVista;
};

// Straight above or below the view, an object goes if the switch for that side is on and its layer
// takes part: 16 and 0 stay even with the top switch on. When it is also out to the side, the shot
// and the collectible go by the side switch, while the enemy and the box stay, although the bottom
// switch would remove them at x = 0. An object level with the screen counts as in view even when
// out to the left: the shot at (-4, 0) stays with all four switches on.
TEST_F(RimozioneTest, RemovesByTheSideItLeftAndByItsLayer) {
    const std::vector<CasoUscita> casi = {
        {"enemy below, leaves at the bottom", 9, {0, -6, 0}, false, true, false, false, true, false},
        {"second-kind enemy below", 22, {0, -6, 0}, false, true, false, false, true, false},
        {"enemy below, no bottom switch", 9, {0, -6, 0}, true, false, true, true, false, false},
        {"player shot above", 12, {0, 6, 0}, true, false, false, false, true, false},
        {"missile above", 23, {0, 6, 0}, true, false, false, false, true, false},
        {"ball above", 25, {0, 6, 0}, true, false, false, false, true, false},
        {"enemy shot below", 14, {0, -6, 0}, false, true, false, false, true, false},
        {"collectible below", 19, {0, -6, 0}, false, true, false, false, true, false},
        {"box below", 13, {0, -6, 0}, false, true, false, false, true, false},
        {"box out left and below", 13, {-4, -6, 0}, false, true, true, false, false, false},
        {"collectible out right and above", 19, {4, 6, 0}, false, false, false, true, true, false},
        {"kept shot above", 16, {0, 6, 0}, true, false, false, false, false, false},
        {"other layer above", 0, {0, 6, 0}, true, false, false, false, false, false},
        {"enemy shot out left and below", 14, {-4, -6, 0}, false, false, true, false, true, false},
        {"enemy out left and below", 9, {-4, -6, 0}, false, true, true, false, false, false},
        {"shot level with the screen, out left", 14, {-4, 0, 0}, true, true, true, true, false, true},
        {"shot on screen", 12, {0, 0, 0}, true, true, true, true, false, true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The frames may destroy the object, so both it and its component are held by `Ref`, which
        // tests empty afterwards instead of dangling.
        Ref<GameObject> go = oggetto("Oggetto", caso.strato, caso.pos);
        Ref<DistruggiSeVarcaConfini> d = go->addComponent<DistruggiSeVarcaConfini>();
        d->esceInAlto = caso.alto;
        d->esceInBasso = caso.basso;
        d->esceASinistra = caso.sinistra;
        d->esceADestra = caso.destra;
        h->frames(2);
        EXPECT_EQ(rimosso(go), caso.rimosso);
        if (!caso.rimosso) {
            EXPECT_EQ(d->inVista, caso.inVista);
        }
        if (go) destroy(go.get());
        h->frames(1);
    }
}

TEST_F(RimozioneTest, TheTopMarginLowersTheEdge) {
    Ref<GameObject> go = oggetto("Sparo", 12, {0, 4.6f, 0});
    auto* d = go->addComponent<DistruggiSeVarcaConfini>();
    d->esceInAlto = true;
    // The margin takes the top edge down by 1, which is enough for a shot at 4.6 to count as out.
    d->margineAlto = 1;
    h->frames(2);
    EXPECT_TRUE(rimosso(go));
}

TEST_F(RimozioneTest, TheCheapRemovalTestsOneShotPerSharedInterval) {
    std::vector<Ref<GameObject>> fuori;
    for (int i = 0; i < 3; ++i) {
        fuori.push_back(oggetto("Sparo", 12, {0, 6.f + i, 0}));
        fuori.back()->addComponent<DistruggiSeVarcaConfini_Easy>();
    }
    Ref<GameObject> visibile = oggetto("Visibile", 12, {0, 0, 0});
    visibile->addComponent<DistruggiSeVarcaConfini_Easy>();
    Ref<GameObject> tenuto = oggetto("Tenuto", 16, {0, 7, 0});
    tenuto->addComponent<DistruggiSeVarcaConfini_Easy>();
    // Removed shots stay in `fuori` and go on counting, so the rise from one frame to the next is
    // the number removed in that frame.
    auto quanti = [&] {
        int n = 0;
        for (const Ref<GameObject>& g : fuori) n += rimosso(g) ? 1 : 0;
        return n;
    };
    // Five instances add 5/60 s a frame: one test per 0.15 s, by whichever instance crosses it.
    int prima = 0;
    // With all five instances alive, sixty frames would add 5 s to the shared clock, about 33
    // intervals of 0.15 s. A turn can fall to an instance that has to stay, so the test asks for
    // one removal at least and not for all three.
    for (int frame = 0; frame < 60; ++frame) {
        h->frames(1);
        EXPECT_LE(quanti() - prima, 1) << "at most one instance tests itself a time";
        prima = quanti();
    }
    EXPECT_GE(quanti(), 1);
    EXPECT_FALSE(rimosso(visibile));
    EXPECT_FALSE(rimosso(tenuto));
}

TEST_F(RimozioneTest, APooledObjectsPendingSelfRemovalDiesWithItsLife) {
    GameObject* modello = h->create("Effetto");
    modello->addComponent<Distruggiti>()->ritardo = 0.5f;
    modello->setActive(false);
    GameObject* go = ObjectPoolSystem::Spawn(modello);
    h->seconds(0.2f);
    ASSERT_TRUE(ObjectPoolSystem::Despawn(go));
    h->seconds(0.1f);
    // The pool hands back the same instance, which is what would let a leftover removal from the
    // first life strike the second.
    ASSERT_EQ(ObjectPoolSystem::Spawn(modello), go);
    h->seconds(0.3f);  // 0.6 s in all: the first life's removal would have struck at 0.5 s
    EXPECT_TRUE(go->activeSelf());
    h->seconds(0.25f);
    // The second life has now lasted 0.55 s. A pooled object is switched off rather than
    // destroyed, so the pointer can still be read.
    EXPECT_FALSE(go->activeSelf()) << "its own removal, 0.5 s after this spawn";
}

TEST_F(RimozioneTest, ANonPooledObjectRemovesItselfAfterItsDelay) {
    GameObject* go = h->create("Effetto");
    // The object is off until the delay is set, so it becomes active with the 0.5 already in
    // place.
    go->setActive(false);
    go->addComponent<Distruggiti>()->ritardo = 0.5f;
    go->setActive(true);
    h->seconds(0.45f);
    EXPECT_FALSE(go->destroyRequested());
    h->seconds(0.1f);
    // At 0.55 s the object has been destroyed, so it is looked up by name rather than through
    // `go`.
    EXPECT_EQ(GameObject::find("Effetto"), nullptr);
}

TEST_F(RimozioneTest, TheTrailKeepsToItsOwner) {
    GameObject* scia = h->create("Scia");
    GameObject* go = h->create("Meteora");
    go->addComponent<AggiungiScia>()->scia = scia;
    go->transform().setPosition({1, 2, 0});
    go->transform().setRotation(Quat::angleAxis(30, {0, 0, 1}));
    h->frames(1);
    // The trail is created as an object of its own, not as a child, so it takes the owner's
    // position and rotation through the component and not through the hierarchy.
    EXPECT_EQ(scia->transform().position(), (Vec3{1, 2, 0}));
    EXPECT_TRUE(scia->transform().rotation() == go->transform().rotation());
}

}  // namespace
}  // namespace zv::test
