// The fast flicker: how long the white material shows and how long a cycle lasts, for a short
// period and for one longer than the 0.2 s cycle.
#include "fx/Sfarfalla.hpp"

#include <vector>

#include "PresentazioneFixture.hpp"

namespace zv::test {
namespace {

class SfarfallaTest : public Presentazione {};

TEST_F(SfarfallaTest, WhiteForHalfThePeriodOfEachCycle) {
    struct Caso {
        float periodo;
        float ciclo;  // seconds from one white start to the next, frame rounding aside
    } casi[] = {{0.05f, 0.2f}, {0.31f, 0.31f}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.periodo);
        auto* sr = conSprite("Lampo");
        const auto proprio = sr->material;
        sr->gameObject().addComponent<Sfarfalla>()->periodo = c.periodo;
        std::vector<int> inizi;  // frames in which the white comes on
        int bianchi = 0;         // frames of the current white run
        bool prima = false;
        for (int f = 1; f <= 120; ++f) {
            h.frames(1);
            ASSERT_TRUE(sr->material);
            const bool bianco = sr->material->shader == MaterialShader::Silhouette;
            if (bianco && !prima) inizi.push_back(f), bianchi = 0;
            if (bianco) {
                ++bianchi;
                // White only while the counted time is within half the period (plus the frame).
                EXPECT_LE(bianchi / 60.0f, c.periodo * 0.5f + 1.0f / 60.0f + 1e-4f) << "frame " << f;
            } else {
                EXPECT_EQ(sr->material, proprio) << "frame " << f;  // its own material back
            }
            prima = bianco;
        }
        ASSERT_GE(inizi.size(), 3u);
        EXPECT_EQ(inizi[0], 1);
        for (std::size_t k = 1; k < inizi.size(); ++k) {
            const float ciclo = (inizi[k] - inizi[k - 1]) / 60.0f;
            // A little over: the count goes one frame past the end, and the frame that restarts it
            // shows no white yet. On the frame grid (0.2 s is 12 frames) the rounding of the
            // counted sum decides between neighbouring frames.
            EXPECT_GT(ciclo, c.ciclo - 1e-4f) << "cycle " << k;
            EXPECT_LE(ciclo, c.ciclo + 2.0f / 60.0f + 1e-4f) << "cycle " << k;
        }
        h.scene().destroy(&sr->gameObject());
    }
}

}  // namespace
}  // namespace zv::test
