// The ship and thumb clamps over several screen shapes: top margin, bottom edge with and without the
// ship-ahead setting, both sides, the near-edge flags, the HUD marker and the camera drift table.
#include "play/player/PlayerConfiniViewport.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "play/ScenaDiGioco.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/PlayerConfiniViewport2.hpp"
#include "play/player/PolliceConfini.hpp"

namespace zv::test {
namespace {

// Pushes the ship or the thumb outside the camera's view, runs a frame and compares where the
// clamps put them with positions worked out from the view's edges and the sizes given here. The
// builder in the fixture makes a thumb, a ship under it and a clamp of the chosen type for one
// screen size. Tests that loop over screen shapes destroy that hierarchy after each pass and run a
// frame before building the next. Two static functions, for the view rectangle and the camera
// drift, are checked without any ship.
constexpr float kW = 0.8f, kH = 0.9f, kTw = 0.6f, kTh = 0.5f, kMargine = 0.6f, kAvanti = 0.8f;

class ConfiniTest : public ScenaDiGioco {
protected:
    void TearDown() override {
        // The screen size is global state, so it goes back to the default or later tests would run
        // on the last shape used here.
        Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        ScenaDiGioco::TearDown();
    }
    // The screen is sized before anything is built, so the clamp and the expected limits see the
    // same view. The template argument picks the clamp; either kind is held through the same base
    // pointer.
    template <class Clamp = PlayerConfiniViewport>
    void prepara(int larghezza, int altezza) {
        Screen::setSize(larghezza, altezza);
        pollice = h->create("Pollice");
        nave = h->create("PlayerShip", pollice);
        auto* modello = nave->addComponent<DatiModelloAstronave>();
        modello->margineSuperiore = kMargine;
        modello->distanzaAvanti = kAvanti;
        confini = nave->addComponent<Clamp>();
        h->frames(1);
        // Written after the first frame, so the tests rest on these constants and not on sizes
        // measured from a model that the ship lacks.
        confini->dimensioneAstronave = {kW, kH};
        confini->dimensionePollice = {kTw, kTh};
        schermo = *LimitiSchermo::dellaCameraPrincipale();
    }
    Vec3 pNave() const { return nave->transform().position(); }
    Vec3 pPollice() const { return pollice->transform().position(); }

    GameObject* pollice = nullptr;
    GameObject* nave = nullptr;
    PlayerConfiniViewport* confini = nullptr;
    LimitiSchermo schermo;
};

struct Forma {
    int larghezza, altezza;
};
// Width over height runs from 0.375 to 0.75, so the limits are tried on narrow and on wide
// screens.
const std::vector<Forma> forme = {{540, 960}, {720, 960}, {480, 1040}, {360, 960}, {600, 800}};

TEST_F(ConfiniTest, TheRectangleIsTheCameraViewOnEveryScreenShape) {
    for (const Forma& f : forme) {
        SCOPED_TRACE(std::to_string(f.larghezza) + "x" + std::to_string(f.altezza));
        Screen::setSize(f.larghezza, f.altezza);
        const LimitiSchermo l = PlayerConfiniViewport::calcolaLimiti();
        // The view is 10 units high on each shape and its width follows the aspect ratio: 540x960
        // gives 5 * 0.5625 = 2.8125 to each side.
        const float meta = 5.f * f.larghezza / f.altezza;
        EXPECT_NEAR(l.sinistra, -meta, 1e-3f);
        EXPECT_NEAR(l.destra, meta, 1e-3f);
        EXPECT_NEAR(l.alto, 5, 1e-3f);
        EXPECT_NEAR(l.basso, -5, 1e-3f);
    }
}

TEST_F(ConfiniTest, ShipAboveTheTopMarginStopsAndPullsTheThumbDown) {
    for (const Forma& f : forme) {
        SCOPED_TRACE(std::to_string(f.larghezza) + "x" + std::to_string(f.altezza));
        prepara(f.larghezza, f.altezza);
        nave->transform().setPosition({0, schermo.alto + 1, 0});
        h->frames(1);
        EXPECT_NEAR(pNave().y, schermo.alto - kMargine, 1e-4f);
        // With the top at 5, the ship stops at 4.4. The thumb goes lower by half the ship's height
        // and the ship-ahead distance: 4.4 - 0.45 - 0.8 = 3.15.
        EXPECT_NEAR(pPollice().y, schermo.alto - kMargine - kH / 2 - kAvanti, 1e-4f);
        // The ship is a child of the thumb and goes with it; the frame after clears both before
        // the next pass reuses their names.
        destroy(pollice);
        h->frames(1);
    }
}

struct CasoBasso {
    const char* nome;
    bool naveAvanti;
    bool variante;  // PlayerConfiniViewport2 always keeps the thumb on the edge
};

TEST_F(ConfiniTest, AtTheBottomEitherTheShipOrTheThumbRestsOnTheEdge) {
    const std::vector<CasoBasso> casi = {
        {"setting off: the ship rests on the edge", false, false},
        {"setting on: the thumb rests on the edge", true, false},
        {"second clamp: always the thumb", false, true},
    };
    for (const Forma& f : forme)
        for (const auto& caso : casi) {
            SCOPED_TRACE(std::string(caso.nome) + " " + std::to_string(f.larghezza) + "x" + std::to_string(f.altezza));
            // The setting is stored before the clamp is created, so it holds from the clamp's
            // first frame.
            salvataggi->record.astronaveAvantiDito = caso.naveAvanti;
            if (caso.variante)
                prepara<PlayerConfiniViewport2>(f.larghezza, f.altezza);
            else
                prepara(f.larghezza, f.altezza);
            // The thumb is moved, not the ship, which rides along and is below the edge too.
            pollice->transform().setPosition({0.5f, schermo.basso - 1, 0});
            h->frames(1);
            if (caso.naveAvanti || caso.variante) {
                EXPECT_NEAR(pPollice().y, schermo.basso + kTh / 2, 1e-4f);
                // For a bottom edge at -5 the thumb rests at -4.75, and the ship sits 0.1 plus the
                // ship-ahead distance above it, at -3.85.
                EXPECT_NEAR(pNave().y, schermo.basso + kTh / 2 + 0.1f + kAvanti, 1e-4f);
            } else {
                // Here half the ship's height counts, not the thumb's: -5 + 0.45 = -4.55 for both
                // objects.
                EXPECT_NEAR(pNave().y, schermo.basso + kH / 2, 1e-4f);
                EXPECT_NEAR(pPollice().y, pNave().y, 1e-4f) << "the thumb is put at the ship";
            }
            destroy(pollice);
            h->frames(1);
        }
}

TEST_F(ConfiniTest, AtASideTheShipStopsHalfItsWidthInsideAndTheThumbFollows) {
    for (const Forma& f : forme)
        for (const float lato : {1.f, -1.f}) {
            SCOPED_TRACE(std::to_string(f.larghezza) + "x" + std::to_string(f.altezza) +
                         (lato > 0 ? " right" : " left"));
            prepara(f.larghezza, f.altezza);
            const float bordo = lato > 0 ? schermo.destra : schermo.sinistra;
            nave->transform().setPosition({bordo + lato, 0, 0});
            h->frames(1);
            // The sign of `lato` mirrors the sum for the left side. On 540x960 the right edge is
            // at 2.8125, so the ship stops at 2.4125.
            EXPECT_NEAR(pNave().x, bordo - lato * kW / 2, 1e-4f);
            EXPECT_NEAR(pPollice().x, pNave().x, 1e-4f);
            // Just the flag of the side that was reached may be set.
            EXPECT_EQ(confini->vicinoDestra, lato > 0);
            EXPECT_EQ(confini->vicinoSinistra, lato < 0);
            destroy(pollice);
            h->frames(1);
        }
}

TEST_F(ConfiniTest, BeforeAModelIsMeasuredTheCentreIsHeldInside) {
    prepara(540, 960);
    // A size of zero makes the half width zero, so the limit for the ship's centre is the edge
    // itself.
    confini->dimensioneAstronave = {0, 0};
    nave->transform().setPosition({schermo.destra + 2, 0, 0});
    h->frames(1);
    EXPECT_NEAR(pNave().x, schermo.destra, 1e-4f);
}

TEST_F(ConfiniTest, TheHudMarkerFollowsTheShipAcrossTheBar) {
    prepara(540, 960);
    GameObject* canvas = h->create("CanvasScreen");
    // The marker is created after the clamp's first frame, so the call below has to find it. Its
    // height of 7 is there to show that the update changes x alone.
    GameObject* riferimento = h->create("Riferimento", h->create("Orizzolo", canvas));
    riferimento->transform().setLocalPosition({0, 7, 0});
    // The marker's x is proportional to the ship's: 83.8 / 3.55 is about 23.6 HUD units for each
    // world unit, with the sign kept.
    for (const auto& [x, atteso] : std::vector<std::pair<float, float>>{{-3.55f, -83.8f}, {0, 0}, {3.55f, 83.8f}}) {
        confini->aggiornaRiferimento(x);
        EXPECT_NEAR(riferimento->transform().localPosition().x, atteso, 1e-3f);
        EXPECT_FLOAT_EQ(riferimento->transform().localPosition().y, 7);
    }
}

TEST_F(ConfiniTest, TheCameraDriftIsChosenByTheAspectRatio) {
    // The drift grows in steps as the screen gets narrower, from 0.2 at 0.7 and above to 1.6 at
    // 0.4. Pairs such as 0.68 and 0.66 lie in one band and share a value; 0.39 is below the last
    // band and gives 0.
    const std::vector<std::pair<float, float>> casi = {{0.75f, 0.2f}, {0.7f, 0.2f},    {0.68f, 0.6f}, {0.66f, 0.6f},
                                                       {0.62f, 0.8f}, {0.5625f, 1.2f}, {0.5f, 1.2f},  {0.45f, 1.6f},
                                                       {0.4f, 1.6f},  {0.39f, 0}};
    for (const auto& [aspetto, atteso] : casi)
        EXPECT_FLOAT_EQ(PlayerConfiniViewport::escursionePerAspetto(aspetto, 0), atteso) << aspetto;
}

TEST_F(ConfiniTest, TheThumbClampKeepsTheThumbOnTheWholeScreen) {
    GameObject* p = h->create("Pollice");
    GameObject* collegato = h->create("Collegato");
    auto* clamp = p->addComponent<PolliceConfini>();
    clamp->oggettoCollegato = collegato;
    h->frames(1);
    clamp->dimensione = {kTw, kTh};
    const LimitiSchermo l = *LimitiSchermo::dellaCameraPrincipale();
    // Both axes are pushed out at once, so each must be clamped without the other getting in the
    // way.
    p->transform().setPosition({l.destra + 3, l.alto + 3, 0});
    h->frames(1);
    EXPECT_NEAR(p->transform().position().x, l.destra - kTw / 2, 1e-4f);
    EXPECT_NEAR(p->transform().position().y, l.alto - kTh / 2, 1e-4f);
    // The linked object is put one thumb height below the thumb: with the top at 5, the thumb
    // stops at 4.75 and the object at 4.25.
    EXPECT_NEAR(collegato->transform().position().y, l.alto - kTh / 2 - kTh, 1e-4f);
    p->transform().setPosition({l.sinistra - 3, l.basso - 3, 0});
    h->frames(1);
    EXPECT_NEAR(p->transform().position().x, l.sinistra + kTw / 2, 1e-4f);
    EXPECT_NEAR(p->transform().position().y, l.basso + kTh / 2, 1e-4f);
}

}  // namespace
}  // namespace zv::test
