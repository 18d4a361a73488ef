#include <gtest/gtest.h>

#include <map>

#include "AmbienteLivello.hpp"
#include "play/player/GestoreDanno.hpp"

namespace zv::test {
namespace {

// The endless level on the fixture map "infMap": four empty sections "random01".."random04" at the
// map's own height, one enemy and one object record far above the view, the camera standing still.
class ModalitaInfinitaTest : public AmbienteLivello {
protected:
    Gestore* infinito(float lunghezza) {
        h.scene().setName("inf-Liv");
        Gestore* g = livello([lunghezza](Gestore& gg) {
            gg.mappaLivello = loadMapTemplate("infMap");
            gg.lunghezzaSezione = lunghezza;
            gg.scalaTempo = 1;
        });
        // The wrap moves the tagged objects through the ship's damage handler, which sleeps here.
        h.scene().suspendCallbacks();
        g->astronave->addComponent<GestoreDanno>();
        h.scene().resumeCallbacks();
        return g;
    }
    static float y(const GameObject* go) { return go->transform().position().y; }
    static void metti(GameObject* go, float altezza) {
        const Vec3 p = go->transform().position();
        go->transform().setPosition({p.x, altezza, p.z});
    }
    // Exactly the chosen section is on and it stands 13 units above the map's height for it; the
    // empty stretch has every section off and is 30 long.
    void controllaSezioni(const Gestore& g, float altezzaMappa, float base) {
        const std::int32_t a = g.ultimaSezione;
        for (std::int32_t i = 0; i < 4; ++i) {
            const GameObject* s = &g.mappa->transform().find(g.nomiSezioni[static_cast<std::size_t>(i)])->gameObject();
            EXPECT_EQ(s->activeSelf(), i == a) << g.nomiSezioni[static_cast<std::size_t>(i)];
            if (i == a) {
                EXPECT_NEAR(y(s), altezzaMappa + 13, 1e-3f);
                EXPECT_EQ(g.strato.get(), s);
            }
        }
        EXPECT_FLOAT_EQ(g.lunghezzaSezione, a == 4 ? 30.0f : base);
    }
};

TEST_F(ModalitaInfinitaTest, WrapsMoveEverythingBackAndEachSectionComesRoundAtItsOwnHeight) {
    Gestore* g = infinito(40);
    ASSERT_TRUE(g->modalitaInfinita);
    h.frames(1);
    const float altezzaMappa = y(g->mappa.get());  // the sections sit at the map's origin in the map
    controllaSezioni(*g, altezzaMappa, 40);
    ASSERT_EQ(g->copiaNemici.size(), 1u);
    ASSERT_EQ(g->copiaOggetti.size(), 1u);
    GameObject* sasso = h.create("Sasso");
    sasso->setTag("Nemici");
    GameObject* cam = GameObject::find("Main Camera");
    std::map<std::int32_t, int> volte;
    for (int giro = 0; giro < 25; ++giro) {
        SCOPED_TRACE(giro);
        const float l = g->lunghezzaSezione;
        const std::int32_t prima = g->ultimaSezione;
        metti(cam, l + 0.3f);
        metti(sasso, 44);
        const float altezzaPollice = y(pollice);
        g->elementiNemici.clear();
        h.frames(1);
        EXPECT_NEAR(y(cam), 0.3f, 1e-3f);
        EXPECT_NEAR(y(pollice), altezzaPollice - l, 1e-3f);
        EXPECT_NEAR(y(sasso), 44 - l, 1e-3f);
        EXPECT_NE(g->ultimaSezione, prima) << "the same section twice in a row";
        EXPECT_EQ(g->elementiNemici.size(), 1u) << "the enemy list was not refilled";
        EXPECT_EQ(g->elementiOggetti.size(), 1u);
        controllaSezioni(*g, altezzaMappa, 40);
        ++volte[g->ultimaSezione];
    }
    int ripetute = 0;
    for (auto [sezione, n] : volte)
        if (sezione < 4 && n > 1) ++ripetute;
    EXPECT_GT(ripetute, 0) << "no section came round twice";
}

// Just below the section length nothing moves; a numbered level (section length 0) never wraps.
TEST_F(ModalitaInfinitaTest, BelowTheSectionLengthOrWithLengthZeroNothingWraps) {
    Gestore* g = infinito(40);
    h.frames(1);
    GameObject* cam = GameObject::find("Main Camera");
    const std::int32_t sezione = g->ultimaSezione;
    metti(cam, g->lunghezzaSezione - 0.01f);
    h.frames(1);
    EXPECT_NEAR(y(cam), g->lunghezzaSezione - 0.01f, 1e-3f);
    EXPECT_EQ(g->ultimaSezione, sezione);

    camera = nullptr;
    h.scene().clearForLoad();
    h.scene().setName("01-Liv");
    g = livello();
    ASSERT_FALSE(g->modalitaInfinita);
    h.frames(1);
    cam = GameObject::find("Main Camera");
    metti(cam, 500);
    h.frames(1);
    EXPECT_NEAR(y(cam), 500, 1e-3f);
}

}  // namespace
}  // namespace zv::test
