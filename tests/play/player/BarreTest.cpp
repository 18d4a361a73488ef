// The energy and shield bars: energy and fill through hits and gains, the colour bands and the
// red-black blink, the shield taking the hits first, and the drop checks' clock.
#include "AmbienteNave.hpp"
#include "play/player/BandeBarra.hpp"
#include "play/player/IntermittenzaBarreVita.hpp"

namespace zv::test {
namespace {

const Color kVerde{0, 1, 0, 1};
const Color kGiallo{1, 0.92156863f, 0.015686275f, 1};
const Color kRosso{1, 0, 0, 1};

class Barre : public AmbienteNave {
protected:
    // Each test body starts after one frame with three lives and the energy 10 that the start took
    // from "Astro1".
    Barre() { avvia(); }
};

// The last two fields are the state expected after the step, and each step goes on from the energy
// the one before it left.
struct Passo {
    bool danno;
    float quanto;
    float energia;
    float riempimento;
};

TEST_F(Barre, HitsAndGainsMoveEnergyAndFillWithTheirColour) {
    // The fill is energy over 10: a hit of 3 gives 7 and 0.7. The fourth hit takes 3 from 1 and
    // stops at 0, and the last gain, 8 + 5, is capped at 10. No frame runs between the steps, so
    // the zero in the middle does not set off the death.
    const Passo passi[] = {
        {true, 3, 7, 0.7f},  {true, 3, 4, 0.4f},  {true, 3, 1, 0.1f}, {true, 3, 0, 0},
        {false, 5, 5, 0.5f}, {false, 3, 8, 0.8f}, {false, 5, 10, 1},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.energia);
        barra->modificaEnergia(p.danno, p.quanto);
        EXPECT_NEAR(danno->energia, p.energia, 1e-5f);
        EXPECT_NEAR(riempimento->fillAmount(), p.riempimento, 1e-5f);
    }
}

TEST_F(Barre, GreenYellowThenBlinkingRedAndBlack) {
    barra->modificaEnergia(true, 3);
    EXPECT_EQ(riempimento->color, kVerde);
    barra->modificaEnergia(true, 3);
    EXPECT_EQ(riempimento->color, kGiallo);
    barra->modificaEnergia(true, 3);
    // Zeroed so that the flips counted below do not depend on what the timer held before.
    barra->timerLampeggio = 0;
    std::vector<Color> visti;
    for (int i = 0; i < 40; ++i) {
        h.frames(1);
        // A colour is stored when it differs from the last one stored, so the list holds the flips
        // and not the frames. 40 frames are 0.67 s, room for about five flips.
        if (visti.empty() || !(visti.back() == riempimento->color)) visti.push_back(riempimento->color);
    }
    // 40 frames at 60 per second: the colour flips every 0.13 s, so red, black, red, black ...
    ASSERT_GE(visti.size(), 4u);
    for (std::size_t i = 1; i < visti.size(); ++i)
        EXPECT_EQ(visti[i], (visti[i - 1] == kRosso ? Color::black() : kRosso));
}

TEST_F(Barre, BandEdges) {
    struct Caso {
        float riempimento;
        bool media, lampeggia;
    };
    // The middle band holds both 0.384 and 0.646. One thousandth below it the bar blinks, one
    // thousandth above it neither happens.
    const Caso casi[] = {{0.383f, false, true}, {0.384f, true, false}, {0.646f, true, false}, {0.647f, false, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riempimento);
        EXPECT_EQ(bandeBarra::inBandaMedia(c.riempimento), c.media);
        riempimento->setFillAmount(c.riempimento);
        riempimento->color = kVerde;
        // A timer already at a whole period lets a single call flip the colour, and starting from
        // green makes the flip show as red.
        float timer = bandeBarra::kPeriodoLampeggio;
        bandeBarra::lampeggia(*riempimento, timer, kRosso);
        EXPECT_EQ(riempimento->color == kRosso, c.lampeggia);
    }
}

TEST_F(Barre, AnEasyBonusAboveCapacityShowsFullAndAGainCapsIt) {
    danno->energia = 12;
    barra->modificaEnergia(false, 1);
    EXPECT_FLOAT_EQ(danno->energia, 10);
    EXPECT_FLOAT_EQ(riempimento->fillAmount(), 1);
}

TEST_F(Barre, TheShieldTakesTheHitAndKeepsTheShipFull) {
    // The shield's capacity is read from the ship's own data, not from the "Astro1" child.
    nave->getComponent<DatiModelloAstronave>()->capacitaScudo = 4;
    barraScudo->gameObject().setActive(true);
    // Half of a capacity of 4 is 2 points, which the first hit of 2 uses up exactly. The second
    // hit finds the shield empty and goes to the energy.
    riempimentoScudo->setFillAmount(0.5f);
    barra->modificaEnergia(true, 2);
    EXPECT_FLOAT_EQ(riempimentoScudo->fillAmount(), 0);
    EXPECT_FLOAT_EQ(danno->energia, danno->energiaMassima);
    EXPECT_TRUE(barraScudo->gameObject().activeSelf());  // still shown, empty
    barra->modificaEnergia(true, 2);
    EXPECT_FLOAT_EQ(danno->energia, danno->energiaMassima - 2);
}

TEST_F(Barre, AShieldWithNoCapacityChangesNothing) {
    // Points over a capacity of zero give no usable fill, so a hit and a gain must both leave the
    // fill and the energy as they are.
    nave->getComponent<DatiModelloAstronave>()->capacitaScudo = 0;
    barraScudo->gameObject().setActive(true);
    riempimentoScudo->setFillAmount(0.5f);
    danno->energia = 4;
    barraScudo->modificaScudo(true, 2);
    barraScudo->modificaScudo(false, 2);
    EXPECT_FLOAT_EQ(riempimentoScudo->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(danno->energia, 4);
}

TEST_F(Barre, TheShieldBarStartsHiddenAndEmpty) {
    // The fixture leaves this object active, so it is the start-up that hides it. Tests that need
    // the shield switch it on themselves.
    EXPECT_FALSE(barraScudo->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(riempimentoScudo->fillAmount(), 0);
}

TEST_F(Barre, DropChecksRunFromTheBarsStartNotFromTheProgramsStart) {
    // Long play before this level: the clock is far past the first interval.
    h.frames(600);
    GameObject* altra = h.create("AltraBarra");
    auto* nuova = altra->addComponent<GestioneBarraEnergia>();
    nuova->riempimento = altra->addComponent<Image>();
    nuova->intervalloControllo = 2;
    h.frames(1);
    EXPECT_NEAR(nuova->prossimoControllo, Time::time(), 0.05f);
    // After five frames about 1.9 s of the 2 s interval are left, well over the 1.5 asked for.
    h.frames(5);
    // One check ran and the next is one interval later, not a string of catch-up checks.
    EXPECT_GT(nuova->prossimoControllo, Time::time() + 1.5f);
}

TEST_F(Barre, ALowBarDropsEnergyUnlessOneIsEnabledOrTheLevelIsWon) {
    struct Caso {
        const char* nome;
        bool energiaInScena, vinto;
        std::size_t attese;
    };
    const Caso casi[] = {
        {"low, nothing in the way", false, false, 1},
        {"an energy pick-up is enabled in the scene", true, false, 0},
        {"the level is won", false, true, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The rows share one scene, so a pick-up dropped in an earlier row would be counted again
        // in this one.
        for (GameObject* e : h.scene().findAllWithTag("Energia")) ObjectPoolSystem::Despawn(e);
        CaricamentoLivello::energiaInScena = c.energiaInScena;
        gestore->livelloVinto = c.vinto;
        // A chance of 100 takes luck out of the drop, and the zeroed check time below makes the
        // check due in the next frame.
        barra->probabilitaBassa = 100;
        riempimento->setFillAmount(0.1f);
        barra->prossimoControllo = 0;
        h.frames(1);
        EXPECT_EQ(h.scene().findAllWithTag("Energia").size(), c.attese);
    }
}

TEST_F(Barre, TheWholeEnergyBarBlinksOnRequestEvenWhilePaused) {
    // The component sits on the canvas, which stays active while the bar's object is switched off
    // and on.
    auto* intermittenza = h.scene().find("CanvasScreen")->addComponent<IntermittenzaBarreVita>();
    h.frames(1);
    Time::setTimeScale(0);
    intermittenza->lampeggia = true;
    int cambi = 0;
    bool visibile = barra->gameObject().activeSelf();
    for (int i = 0; i < 60; ++i) {  // one second of real time
        h.frames(1);
        if (barra->gameObject().activeSelf() != visibile) {
            ++cambi;
            visibile = !visibile;
        }
    }
    EXPECT_GE(cambi, 8);  // a toggle every 0.1 s (every seventh frame at 60 per second)
    EXPECT_LE(cambi, 10);
    // Withdrawing the request has to leave the bar visible, whichever half of the blink it was in.
    intermittenza->lampeggia = false;
    h.frames(1);
    EXPECT_TRUE(barra->gameObject().activeSelf());
}

}  // namespace
}  // namespace zv::test
