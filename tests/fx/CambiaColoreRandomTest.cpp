// The random tint: the built-in list and its order, the alpha put on top, a list set on the object,
// and a new draw at every spawn from the pool.
#include "fx/CambiaColoreRandom.hpp"

#include <vector>

#include "PresentazioneFixture.hpp"
#include "platform/data/Resources.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv::test {
namespace {

// Tints sprites through CambiaColoreRandom and compares the result with the colour that the
// component's own indice points at, so the random draw needs no fixed seed. The first test drives
// enabling by hand through setActive, the second through the pool's Spawn and Despawn. Expected
// colours are looked up by position, which makes the order of kTabella part of what is checked.
class CambiaColoreRandomTest : public Presentazione {};

// Must keep the order of the component's built-in list: indice 3 stands for {1, 0, 1, 1} here and
// has to mean the same there.
const std::vector<Color> kTabella = {{0, 0, 1, 1},
                                     {0, 1, 1, 1},
                                     {0, 1, 0, 1},
                                     {1, 0, 1, 1},
                                     {1, 0, 0, 1},
                                     {1, 1, 1, 1},
                                     {1, 235 / 255.0f, 4 / 255.0f, 1}};

TEST_F(CambiaColoreRandomTest, DrawsFromItsListAtEveryEnablingWithItsAlpha) {
    struct Caso {
        const char* caso;
        std::vector<Color> lista;  // set on the object
        float alfa;
        std::vector<Color> attesa;  // the list it draws from
    } casi[] = {{"empty list: the seven built-in colours", {}, 0.6f, kTabella},
                {"own list: never the built-in ones",
                 {{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 0.2f}},
                 1,
                 {{0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 0.2f}}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        GameObject* go = h.create("Gemma");
        // Inactive while the components go on, so colori and alfa are set before the first
        // enabling draws a colour.
        go->setActive(false);
        auto* sr = go->addComponent<SpriteRenderer>();
        auto* cc = go->addComponent<CambiaColoreRandom>();
        cc->colori = c.lista;
        cc->alfa = c.alfa;
        for (int volta = 0; volta < 12; ++volta) {
            go->setActive(true);
            h.frames(1);
            EXPECT_EQ(cc->colori.size(), c.attesa.size());
            ASSERT_GE(cc->indice, 0);
            ASSERT_LT(cc->indice, static_cast<int>(c.attesa.size()));
            Color atteso = c.attesa[static_cast<std::size_t>(cc->indice)];
            // alfa replaces the alpha of the list entry: the second own colour has 0.2 but is
            // expected with 1.
            atteso.a = c.alfa;
            EXPECT_TRUE(coloriVicini(sr->color, atteso)) << "enabling " << volta;
            go->setActive(false);
        }
        for (std::size_t i = 0; i < c.attesa.size(); ++i)  // the built-in list in its order
            EXPECT_TRUE(coloriVicini(cc->colori[i], c.attesa[i])) << i;
    }
}

TEST_F(CambiaColoreRandomTest, APooledObjectIsTintedAtEverySpawn) {
    GameObject* modello = Resources::templateStore().createObject("Scheggia");
    modello->addComponent<SpriteRenderer>();
    modello->addComponent<CambiaColoreRandom>()->alfa = 0.5f;
    ObjectPoolSystem::Clear();
    for (int volta = 0; volta < 3; ++volta) {
        GameObject* go = ObjectPoolSystem::Spawn(modello);
        ASSERT_TRUE(go);
        auto* sr = go->getComponent<SpriteRenderer>();
        // This grey is in no entry of kTabella, so if the next spawn hands out the same object
        // untinted, the comparison fails.
        sr->color = Color(0.3f, 0.3f, 0.3f, 1);  // what the last life left
        ASSERT_TRUE(ObjectPoolSystem::Despawn(go));
        // No frame runs between this spawn and the comparison, so the tint must be in place when
        // Spawn returns.
        go = ObjectPoolSystem::Spawn(modello);
        const auto* cc = go->getComponent<CambiaColoreRandom>();
        Color atteso = kTabella[static_cast<std::size_t>(cc->indice)];
        atteso.a = 0.5f;
        EXPECT_TRUE(coloriVicini(go->getComponent<SpriteRenderer>()->color, atteso));
        ObjectPoolSystem::Despawn(go);
    }
    ObjectPoolSystem::Clear();
}

}  // namespace
}  // namespace zv::test
