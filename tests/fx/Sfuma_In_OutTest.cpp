// The fade-in: the alpha reached after 2 and 3 seconds at two frame rates, the colour kept, an
// idle fade leaving the sprite alone, and a fade-out that ends at once.
#include "fx/Sfuma_In_Out.hpp"

#include "PresentazioneFixture.hpp"

namespace zv::test {
namespace {

class Sfuma_In_OutTest : public Presentazione {};

TEST_F(Sfuma_In_OutTest, FadesInAtTheSamePaceWhateverTheFrameRate) {
    for (int fps : {60, 30}) {
        SCOPED_TRACE(fps);
        Time::setTargetFrameRate(fps);
        auto* sr = conSprite("Comparsa", Color(0.2f, 0.4f, 0.6f, 1));
        auto* s = sr->gameObject().addComponent<Sfuma_In_Out>();
        s->inCorso = true;
        h.frames(1);
        EXPECT_LT(sr->color.a, 0.05f);  // from transparent
        h.frames(2 * fps - 1);
        EXPECT_NEAR(sr->color.a, 0.94f, 0.01f);
        h.frames(fps);
        EXPECT_NEAR(sr->color.a, 0.99f, 0.005f);
        EXPECT_TRUE(coloriVicini(sr->color, Color(0.2f, 0.4f, 0.6f, sr->color.a)));
        h.scene().destroy(&sr->gameObject());
    }
}

TEST_F(Sfuma_In_OutTest, ANotRunningFadeLeavesTheSpriteAlone) {
    auto* sr = conSprite("Ferma", Color(1, 0, 0, 1));
    sr->gameObject().addComponent<Sfuma_In_Out>();
    h.frames(30);
    EXPECT_TRUE(coloriVicini(sr->color, Color(1, 0, 0, 1)));
}

TEST_F(Sfuma_In_OutTest, AFadeOutFromTheStoredStartEndsInItsFirstFrame) {
    auto* sr = conSprite("Uscita", Color(1, 1, 1, 1));
    auto* s = sr->gameObject().addComponent<Sfuma_In_Out>();
    s->inCorso = true;
    s->sfumaIn = false;
    h.frames(1);
    EXPECT_FALSE(s->inCorso);
    EXPECT_TRUE(coloriVicini(sr->color, Color(1, 1, 1, 1)));
}

}  // namespace
}  // namespace zv::test
