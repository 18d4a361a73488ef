// The developer frame-rate overlay: on only in the developer mode, drawn through the interface
// pass, and settling on the real frame rate.
#include <algorithm>
#include <optional>

#include "platform/render/Screen.hpp"
#include "platform/ui/Gui.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/MostraFps.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv::test {
namespace {

class MostraFpsTest : public AmbienteSchermate {
protected:
    // A scene holder reading a record with the developer mode as given, and the overlay.
    void crea(bool modalitaDebug, bool conSalvataggi = true) {
        Persistenti p;
        p.ModalitaDebug = modalitaDebug;
        scrivi(p);
        if (conSalvataggi) h->create("GameController")->addComponent<DichiarazionePersistenti>();
        fps = h->create("Debug")->addComponent<MostraFps>();
    }
    // The labels the last interface pass drew.
    static std::vector<Gui::Command> etichette() {
        std::vector<Gui::Command> out;
        for (const Gui::Command& c : Gui::endPass())
            if (c.isLabel) out.push_back(c);
        return out;
    }

    MostraFps* fps = nullptr;
};

// One row of the table: `debug` is the flag saved in the record, `conSalvataggi` says whether a
// holder exists to read it, and `disegna` is the expected outcome.
struct Modalita {
    const char* nome;
    bool debug;
    bool conSalvataggi;
    bool disegna;
};

class MostraFpsModalitaTest : public MostraFpsTest, public ::testing::WithParamInterface<Modalita> {};

TEST_P(MostraFpsModalitaTest, DrawsOnlyInTheDeveloperMode) {
    crea(GetParam().debug, GetParam().conSalvataggi);
    h->frames(10);
    // Outside the developer mode the overlay must disable itself, not merely skip drawing. With no
    // holder in the scene it does the same, even though the saved flag is true.
    EXPECT_EQ(fps->enabled(), GetParam().disegna);
    EXPECT_EQ(etichette().size(), GetParam().disegna ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Casi, MostraFpsModalitaTest,
                         ::testing::Values(Modalita{"Attiva", true, true, true}, Modalita{"Spenta", false, true, false},
                                           Modalita{"SenzaSalvataggi", true, false, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(MostraFpsTest, SwitchedOffLaterItStopsDrawing) {
    crea(true);
    h->frames(2);
    ASSERT_EQ(etichette().size(), 1u);
    fps->setEnabled(false);
    h->frames(2);
    EXPECT_TRUE(etichette().empty());
}

TEST_F(MostraFpsTest, AtASteady50FramesASecondItSettlesOn50InWhiteNearTheBottom) {
    Time::setTargetFrameRate(50);
    crea(true);
    // 200 frames at 50 a second are four seconds, long enough for the measured rate to settle
    // before the text is read.
    h->frames(200);
    auto l = etichette();
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].text, "(50 fps)");
    EXPECT_EQ(l[0].style.color, Color(1, 1, 1, 1));
    EXPECT_EQ(l[0].style.alignment, TextAnchor::UpperRight);
    const int w = Screen::width(), hh = Screen::height();
    // Integer division, as in the overlay: a height of 1080 gives 2160 / 110 = 19.
    EXPECT_EQ(l[0].style.fontSize, hh * 2 / 110);
    // The label is as wide as the screen but shifted left. With 1920 x 1080 it starts at 50 - 960
    // = -910 and ends at 1010, so the right-aligned text finishes 50 pixels right of the centre,
    // 80 above the bottom.
    EXPECT_EQ(l[0].rect, (Rect{static_cast<float>(50 - w / 2), static_cast<float>(hh - 80), static_cast<float>(w),
                               static_cast<float>(hh * 2 / 100)}));
}

TEST_F(MostraFpsTest, TheRateIsMeasuredOnRealTimeSoItKeepsCountingWhilePaused) {
    Time::setTargetFrameRate(50);
    crea(true);
    // With the scale at 0 the scaled frame time is zero, so only a measure of real time can still
    // arrive at 1 / 50 = 0.02 s.
    Time::setTimeScale(0);
    h->frames(200);
    // The scale is global state, so it goes back to 1 before the check.
    Time::setTimeScale(1);
    EXPECT_NEAR(fps->tempoFrame, 0.02f, 1e-4f);
}

}  // namespace
}  // namespace zv::test
