// UI colour cycling: the colours in turn on game time, the start colour back on disabling, the
// position kept across enablings, a single colour, the scheduled stop, and no colours at all.
#include "fx/RuotaColoriUI.hpp"

#include "PresentazioneFixture.hpp"
#include "platform/ui/Image.hpp"

namespace zv::test {
namespace {

const Color kGrigio{0.5f, 0.5f, 0.5f, 1};
const Color kRosso{1, 0, 0, 1}, kVerde{0, 1, 0, 1}, kBlu{0, 0, 1, 1};

class RuotaColoriUITest : public Presentazione {
protected:
    // A grey image with a cycler, set up before the object is shown as a scene load does.
    RuotaColoriUI* cicla(std::vector<Color> colori, float fermaDopo = 0) {
        GameObject* go = h.create("Pulsante");
        go->setActive(false);
        immagine = go->addComponent<Image>();
        immagine->color = kGrigio;
        auto* r = go->addComponent<RuotaColoriUI>();
        r->intervallo = 0.5f;
        r->fermaDopo = fermaDopo;
        r->colori = std::move(colori);
        go->setActive(true);
        return r;
    }
    // The image's colour after running to `secondi` since the start of the test.
    Color a(float secondi) {
        h.seconds(secondi - Time::unscaledTime());
        return immagine->color;
    }
    Image* immagine = nullptr;
};

TEST_F(RuotaColoriUITest, CyclesEveryIntervalAndRestoresTheStartColourWhenDisabled) {
    auto* r = cicla({kRosso, kVerde, kBlu});
    EXPECT_TRUE(coloriVicini(a(0.45f), kGrigio));
    EXPECT_TRUE(coloriVicini(a(0.55f), kRosso));
    EXPECT_TRUE(coloriVicini(a(1.05f), kVerde));
    EXPECT_TRUE(coloriVicini(a(1.55f), kBlu));
    EXPECT_TRUE(coloriVicini(a(2.05f), kRosso));
    r->setEnabled(false);
    EXPECT_TRUE(coloriVicini(immagine->color, kGrigio));
    EXPECT_TRUE(coloriVicini(a(3.0f), kGrigio));  // no timer left running
    r->setEnabled(true);                          // goes on where it stood
    EXPECT_TRUE(coloriVicini(a(3.55f), kVerde));
}

TEST_F(RuotaColoriUITest, ASingleColourShowsAtOnceAndStays) {
    cicla({kVerde});
    EXPECT_TRUE(coloriVicini(immagine->color, kVerde));
    EXPECT_TRUE(coloriVicini(a(3.0f), kVerde));
}

TEST_F(RuotaColoriUITest, TheScheduledStopShowsTheStartColourAndKeepsTheComponentOn) {
    auto* r = cicla({kRosso, kVerde, kBlu}, 3);
    EXPECT_FALSE(coloriVicini(a(2.9f), kGrigio));
    EXPECT_TRUE(coloriVicini(a(3.1f), kGrigio));
    EXPECT_TRUE(coloriVicini(a(5.0f), kGrigio));
    EXPECT_TRUE(r->enabled());
}

TEST_F(RuotaColoriUITest, AStopFromAnEarlierEnablingDoesNotCutTheNextOneShort) {
    auto* r = cicla({kRosso, kVerde, kBlu}, 3);
    a(2.0f);
    r->setEnabled(false);
    r->setEnabled(true);  // its own stop falls at 5 s
    EXPECT_FALSE(coloriVicini(a(4.1f), kGrigio));
    EXPECT_TRUE(coloriVicini(a(5.1f), kGrigio));
}

TEST_F(RuotaColoriUITest, NoColoursShowTheStartColour) {
    GameObject* go = h.create("Spento");
    immagine = go->addComponent<Image>();
    immagine->color = kGrigio;
    auto* r = go->addComponent<RuotaColoriUI>();
    // Before the first start the start colour is still transparent black.
    EXPECT_TRUE(coloriVicini(immagine->color, Color(0, 0, 0, 0)));
    immagine->color = kGrigio;
    h.frames(1);  // start takes the image's colour
    r->setEnabled(false);
    r->setEnabled(true);
    EXPECT_TRUE(coloriVicini(immagine->color, kGrigio));
}

TEST_F(RuotaColoriUITest, SwitchedOffItLeavesTheImageAlone) {
    GameObject* go = h.create("Inerte");
    immagine = go->addComponent<Image>();
    go->setActive(false);
    auto* r = go->addComponent<RuotaColoriUI>();
    r->disattivato = true;
    r->colori = {kRosso, kVerde};
    r->intervallo = 0.5f;
    immagine->color = kBlu;
    go->setActive(true);
    EXPECT_TRUE(coloriVicini(a(2.0f), kBlu));
    EXPECT_FALSE(r->isInvoking());
}

}  // namespace
}  // namespace zv::test
