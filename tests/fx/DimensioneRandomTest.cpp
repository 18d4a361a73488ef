// The random size: equal x and y within the bounds, z kept at 1, zero bounds, and a size drawn once.
#include "fx/DimensioneRandom.hpp"

#include "PresentazioneFixture.hpp"

namespace zv::test {
namespace {

// Runs DimensioneRandom for a frame and checks the drawn scala against the transform, over a range
// and over bounds that coincide, then across a disable and enable. The first test checks limits
// instead of fixed values because the draw is random.
class DimensioneRandomTest : public Presentazione {};

TEST_F(DimensioneRandomTest, GivesAnEqualXAndYScaleWithinTheBounds) {
    struct Caso {
        float min, max;
    } casi[] = {{0.8f, 1.2f}, {0, 0}, {2, 2}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        for (int volta = 0; volta < 10; ++volta) {
            GameObject* go = h.create("Roccia");
            // Unequal start values, so equal x and y and a z of 1 have to come from the component.
            go->transform().setLocalScale({5, 6, 7});
            auto* d = go->addComponent<DimensioneRandom>();
            d->scalaMin = c.min;
            d->scalaMax = c.max;
            h.frames(1);
            const Vec3 s = go->transform().localScale();
            EXPECT_EQ(s.x, s.y);
            EXPECT_EQ(s.x, d->scala);
            EXPECT_GE(s.x, c.min);
            EXPECT_LE(s.x, c.max);
            EXPECT_EQ(s.z, 1.0f);
            h.scene().destroy(go);
        }
    }
}

TEST_F(DimensioneRandomTest, TheSizeIsDrawnOncePerLife) {
    GameObject* go = h.create("Roccia");
    auto* d = go->addComponent<DimensioneRandom>();
    d->scalaMin = 0.8f;
    d->scalaMax = 1.2f;
    h.frames(1);
    // A second draw would almost surely differ from this value, which is why exact equality is
    // enough.
    const float prima = d->scala;
    go->setActive(false);
    go->setActive(true);
    h.frames(2);
    EXPECT_EQ(go->transform().localScale().x, prima);
}

}  // namespace
}  // namespace zv::test
