// Sprite cycling: the order and times of the changes, on a sprite renderer and on a UI image,
// through a pause on real time but not on game time, and an empty list.
#include "fx/AlternaSpriteIntermittenza.hpp"

#include <memory>
#include <vector>

#include "PresentazioneFixture.hpp"
#include "platform/data/Resources.hpp"
#include "platform/ui/Image.hpp"

namespace zv::test {
namespace {

class AlternaSpriteIntermittenzaTest : public Presentazione {
protected:
    void SetUp() override {
        for (const char* n : {"sprites/Asteroide1", "sprites/Asteroide2", "sprites/Asteroide3"}) {
            sprite.push_back(Resources::load<Sprite>(n));
            ASSERT_TRUE(sprite.back()) << n;
        }
    }
    AlternaSpriteIntermittenza* ciclo(GameObject* go, bool nonScalato) {
        auto* a = go->addComponent<AlternaSpriteIntermittenza>();
        a->listaSprite = sprite;
        a->daCapo = true;
        a->indice = 2;  // daCapo starts from the first one all the same
        a->tempoNonScalato = nonScalato;
        return a;
    }
    // Position in the list of `s`, -1 for none.
    int posizione(const std::shared_ptr<Sprite>& s) const {
        for (std::size_t i = 0; i < sprite.size(); ++i)
            if (sprite[i] == s) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::shared_ptr<Sprite>> sprite;
};

TEST_F(AlternaSpriteIntermittenzaTest, ShowsEachSpriteInTurnEveryInterval) {
    struct Caso {
        const char* caso;
        bool immagine, nonScalato;
        float scalaTempo;
    } casi[] = {{"renderer, game time", false, false, 1},
                {"renderer, real time, paused", false, true, 0},
                {"image, real time, paused", true, true, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Time::setTimeScale(c.scalaTempo);
        GameObject* go = h.create("Insegna");
        SpriteRenderer* sr = c.immagine ? nullptr : go->addComponent<SpriteRenderer>();
        Image* im = c.immagine ? go->addComponent<Image>() : nullptr;
        auto mostrato = [&] { return posizione(sr ? sr->sprite : im->sprite); };
        ciclo(go, c.nonScalato);
        std::vector<int> quando, cosa;
        for (int f = 1; f <= 610; ++f) {
            const int prima = mostrato();
            h.frames(1);
            if (mostrato() != prima) {
                quando.push_back(f);
                cosa.push_back(mostrato());
            }
        }
        EXPECT_EQ(cosa, (std::vector<int>{0, 1, 2, 0, 1}));
        // Every 2 s (120 frames), the first one a full interval after start; a frame of rounding.
        ASSERT_FALSE(quando.empty());
        EXPECT_GE(quando[0], 120);
        EXPECT_LE(quando[0], 122);
        for (std::size_t k = 1; k < quando.size(); ++k) {
            EXPECT_GE(quando[k] - quando[k - 1], 120) << "change " << k;
            EXPECT_LE(quando[k] - quando[k - 1], 121) << "change " << k;
        }
        h.scene().destroy(go);
    }
}

TEST_F(AlternaSpriteIntermittenzaTest, OnGameTimeAPauseHoldsTheSprite) {
    auto* sr = conSprite("Insegna");
    ciclo(&sr->gameObject(), false);
    Time::setTimeScale(0);
    h.frames(300);
    EXPECT_EQ(sr->sprite, nullptr);
    Time::setTimeScale(1);
    h.frames(125);
    EXPECT_EQ(posizione(sr->sprite), 0);
}

TEST_F(AlternaSpriteIntermittenzaTest, AnEmptyListChangesNothing) {
    auto* sr = conSprite("Vuota");
    sr->sprite = sprite[1];
    auto* a = sr->gameObject().addComponent<AlternaSpriteIntermittenza>();
    a->intervallo = 0.1f;
    h.frames(60);
    EXPECT_EQ(sr->sprite, sprite[1]);
    EXPECT_TRUE(h.log().contains("has no sprites to show"));
}

}  // namespace
}  // namespace zv::test
