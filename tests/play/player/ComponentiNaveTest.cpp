// Ship parts sliding in, the model-number override and the model trigger.
#include "play/player/AvvicinaComponenti.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx/RuotaZ.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/InputManager.hpp"
#include "play/player/LanciaTrasformazione.hpp"
#include "play/player/ModificatoreAstronave.hpp"
#include "play/player/Trasformatore.hpp"

namespace zv::test {
namespace {

class ComponentiNaveTest : public ScenaDiGioco {
protected:
    AvvicinaComponenti* parte(Vec3 casaLocale, bool sopra, bool sotto, bool sinistra, bool destra) {
        // The parts sit on the ship, which rides low on the screen.
        GameObject* componenti = h->create("Componenti");
        // With the parent away from the origin, local and world positions differ, so a slide
        // computed in world space would miss the positions expected below.
        componenti->transform().setPosition({0, -3, 0});
        GameObject* go = h->create("Parte", componenti);
        // The part stays inactive while it is set up, because enabling it reads its home and its
        // side flags.
        go->setActive(false);
        go->transform().setLocalPosition(casaLocale);
        auto* a = go->addComponent<AvvicinaComponenti>();
        a->daSopra = sopra;
        a->daSotto = sotto;
        a->daSinistra = sinistra;
        a->daDestra = destra;
        return a;
    }
    int framesFinoAdArrivo(AvvicinaComponenti* a) {
        int n = 0;
        // The cap ends the loop for a part that never arrives, so callers check `arrivato`
        // afterwards.
        while (!a->arrivato && n < 2000) {
            h->frames(1);
            ++n;
        }
        return n;
    }
};

struct CasoEntrata {
    const char* nome;
    bool sopra, sotto, sinistra, destra;
    Vec3 partenza;
    float tolleranza;  // how close the entry axis is when it arrives
};

TEST_F(ComponentiNaveTest, APartSlidesInFromItsSideAndStopsAtHome) {
    // A part starts six units from home along its entry axis: from a home of 0.5 that is 0.5 - 6 =
    // -5.5 from below or the left, and 0.5 + 6 = 6.5 from above or the right. The last row sets
    // two sides, and left wins: x is moved and y stays at home.
    const std::vector<CasoEntrata> casi = {
        {"from below: one decimal", false, true, false, false, {0.5f, -5.5f, 0}, 0.05f},
        {"from above: two decimals", true, false, false, false, {0.5f, 6.5f, 0}, 0.005f},
        {"from the right", false, false, false, true, {6.5f, 0.5f, 0}, 0.005f},
        {"from the left, tested before above", true, false, true, false, {-5.5f, 0.5f, 0}, 0.005f},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        AvvicinaComponenti* a = parte({0.5f, 0.5f, 0}, caso.sopra, caso.sotto, caso.sinistra, caso.destra);
        a->gameObject().setActive(true);
        // No frame has run yet, so the jump to the starting place belongs to the enabling itself.
        // A later jump would show the part at home for a moment.
        EXPECT_EQ(a->transform().localPosition(), caso.partenza);
        // More than ten frames shows that the part slides and does not snap into place.
        EXPECT_GT(framesFinoAdArrivo(a), 10);
        ASSERT_TRUE(a->arrivato);
        const Vec3 p = a->transform().localPosition();
        const float asse = (caso.sinistra || caso.destra) ? p.x : p.y;
        // Arrival is judged on rounded values, so the part may stop half a step off: 0.05 for one
        // decimal, 0.005 for two. The extra 1e-4 absorbs float error.
        EXPECT_LE(std::fabs(asse - 0.5f), caso.tolleranza + 1e-4f);
        destroy(&a->gameObject());
    }
}

TEST_F(ComponentiNaveTest, ASpinningPartStopsSpinningOnArrivalAndTurnsBack) {
    AvvicinaComponenti* a = parte({0.5f, 0.5f, 0}, false, true, false, false);
    a->transform().setLocalRotation(Quat::angleAxis(20, {0, 0, 1}));
    auto* ruota = a->gameObject().addComponent<RuotaZ>();
    a->gameObject().setActive(true);
    framesFinoAdArrivo(a);
    EXPECT_FALSE(ruota->enabled());
    // The part returns to the 20 degrees it had when enabled, not to zero rotation.
    EXPECT_TRUE(a->transform().localRotation() == Quat::angleAxis(20, {0, 0, 1}));
}

TEST_F(ComponentiNaveTest, AHomeAtTheOriginIsCapturedAgainAtEveryEnable) {
    AvvicinaComponenti* a = parte({0, 0, 0}, false, false, false, true);
    a->gameObject().setActive(true);
    EXPECT_EQ(a->casa, (Vec2{0, 0}));
    a->gameObject().setActive(false);
    // The first enable left the part at its starting place, (6, 0). It is moved while inactive so
    // that the second enable reads (1, 1) as home and starts it at 1 + 6 = 7 on x.
    a->transform().setLocalPosition({1, 1, 0});
    a->gameObject().setActive(true);
    EXPECT_EQ(a->casa, (Vec2{1, 1}));
    EXPECT_EQ(a->transform().localPosition(), (Vec3{7, 1, 0}));
}

TEST_F(ComponentiNaveTest, TheOverrideWritesTheShipsForwardDistanceAndTopMargin) {
    GameObject* pollice = h->create("Pollice");
    auto* pollInput = pollice->addComponent<InputManager>();
    GameObject* nave = h->create("PlayerShip", pollice);
    auto* datiNave = nave->addComponent<DatiModelloAstronave>();
    GameObject* mod = h->create("Modificatore");
    // The values have to be in place before the object is switched on, since no frame runs
    // afterwards and the enabling alone writes them.
    mod->setActive(false);
    auto* m = mod->addComponent<ModificatoreAstronave>();
    m->distanzaAvanti = 1.3f;
    m->margineSuperiore = 0.9f;
    mod->setActive(true);
    EXPECT_FLOAT_EQ(datiNave->distanzaAvanti, 1.3f);
    EXPECT_FLOAT_EQ(datiNave->margineSuperiore, 0.9f);
    // The forward distance goes to two places, the ship's data and the thumb's input limit, and
    // the two must agree.
    EXPECT_FLOAT_EQ(pollInput->avanzamentoMassimo, 1.3f);
}

TEST_F(ComponentiNaveTest, AModelTriggerSwitchesTheShip) {
    GameObject* nave = h->create("PlayerShip");
    nave->addComponent<SpriteRenderer>();
    nave->addComponent<DatiModelloAstronave>();
    GameObject* astro = h->create("Astro4", nave);
    // The model is inactive, yet its data must still be found and copied to the ship.
    astro->setActive(false);
    astro->addComponent<DatiModelloAstronave>()->energia = 21;
    nave->addComponent<Trasformatore>();
    GameObject* trigger = conCollider("Trasformazione", {0, 0, 0});
    auto* l = trigger->addComponent<LanciaTrasformazione>();
    l->nomeModello = "Astro4";
    h->frames(1);
    // The collider is handed straight to the handler, so no physics step is needed. The frame
    // before it lets the components start.
    l->onTriggerEnter2D(*nave->addComponent<BoxCollider2D>());
    EXPECT_FLOAT_EQ(nave->getComponent<DatiModelloAstronave>()->energia, 21);
}

}  // namespace
}  // namespace zv::test
