// The generator's collectible spawns as the player sees them: how many drops an enemy scatters and
// where, when none come, an energy pick-up's amount and caption, and falling and in-screen drops.
#include <set>
#include <utility>

#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/hud/MostraTestoSottoSprite.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"

namespace zv::test {
namespace {

// Fixture with a camera and a generator set up by hand with fixed columns and energy amounts. The
// generator draws at random, so most tests repeat a spawn or check ranges and membership, not
// exact results. Live drops are found by their tag, which is why they are removed between rounds.
class Spargimento : public AmbienteGioco {
protected:
    Spargimento() {
        // The generator's state is shared between tests, so it is cleared before this one fills it
        // and again in the destructor.
        GeneratoreElementi::reimposta();
        gestore = gameController();
        GameObject* cam = h.create("Main Camera");
        cam->transform().setPosition({0, 0, -10});
        cam->addComponent<Camera>();
        auto& s = GeneratoreElementi::stato();
        s.gestore = gestore;
        s.colonneX = {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f};
        // Energy amounts are taken from this list. Some values repeat, so the only possible
        // results are 7, 8 and 10.
        s.quantitaEnergia = {7, 7, 8, 10, 10, 10};
        h.frames(1);
        alto = GeneratoreElementi::limitiSchermo().alto;
    }
    ~Spargimento() override { GeneratoreElementi::reimposta(); }

    std::vector<GameObject*> presenti(const char* tag = "Collezionabile") {
        return GameObject::findGameObjectsWithTag(tag);
    }
    // The upper bound is exclusive: (2, 5) gives 2 to 4 drops and (5, 6) exactly 5.
    void spargi(int minimo, int massimo, float percentuale = 0) {
        GeneratoreElementi::spargiCollezionabili(nullptr, minimo, massimo, nomi, "", percentuale);
    }

    Gestore* gestore = nullptr;
    float alto = 0;
    std::vector<std::string> nomi{"Fragola", "Gemma"};
};

TEST_F(Spargimento, FromTwoToFiveScattersTwoToFourOnDistinctCellsOfTheGrid) {
    // Computed from the same top edge as the scattering, so each drop can be matched to one of
    // these cells.
    const std::vector<Vec3> griglia = GeneratoreElementi::grigliaPosizioni(alto);
    std::set<int> quanti;
    for (int volta = 0; volta < 12; ++volta) {
        SCOPED_TRACE(volta);
        // Takes away the drops of the previous round, which would otherwise be counted again and
        // also occupy places.
        for (GameObject* go : presenti()) go->getComponent<GestoreDannoCollez>()->Die();
        spargi(2, 5);
        const auto sparsi = presenti();
        quanti.insert(static_cast<int>(sparsi.size()));
        std::set<std::pair<float, float>> celle;
        for (GameObject* go : sparsi) {
            const Vec3 p = go->transform().position();
            celle.insert({p.x, p.y});
            const bool inGriglia = std::any_of(griglia.begin(), griglia.end(), [&](Vec3 c) {
                return std::abs(c.x - p.x) < 1e-4f && std::abs(c.y - p.y) < 1e-4f;
            });
            EXPECT_TRUE(inGriglia);
        }
        // The set merges equal positions, so a smaller size than the number of drops would mean
        // that two of them share a cell.
        EXPECT_EQ(celle.size(), sparsi.size());
        h.frames(1);  // another millisecond for the reseed
    }
    // Only the range is checked. Twelve random rounds need not produce each of 2, 3 and 4.
    for (int n : quanti) {
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 4);
    }
}

TEST_F(Spargimento, NothingComesWhenTooFewPlacesAreLeftOrTheLevelIsWon) {
    // The placeholders carry the collectibles' tag, so they count as drops already on screen and
    // leave too little room for five more.
    for (int i = 0; i < 80; ++i) h.create("Segnaposto")->setTag("Collezionabile");
    spargi(5, 6);
    EXPECT_EQ(presenti().size(), 80u);
    // Inactive objects are not found by tag, so the room is free again and the won level is the
    // only thing left to stop the spawn.
    for (GameObject* go : presenti()) go->setActive(false);
    gestore->livelloVinto = true;
    spargi(5, 6);
    EXPECT_TRUE(presenti().empty());
}

TEST_F(Spargimento, WithAHundredPerCentOfTheSameKindEveryCellTakesOneKind) {
    spargi(8, 9, 100);
    const auto sparsi = presenti();
    ASSERT_EQ(sparsi.size(), 8u);
    // Which of the two kinds is chosen is random, so every drop is compared with the first one and
    // not with a fixed name.
    for (GameObject* go : sparsi) EXPECT_EQ(go->name(), sparsi.front()->name());
}

TEST_F(Spargimento, AnEnergyPickUpGetsSevenEightOrTenWithItsCaptionAndNoMultiplier) {
    // The amount is random, so several spawns are checked, each against the allowed values and
    // against its own caption.
    for (int volta = 0; volta < 8; ++volta) {
        SCOPED_TRACE(volta);
        GameObject* go =
            GeneratoreElementi::istanziaElemento("Energia", {0, 1, 0}, 1, "", Gestore::cartellaOggetti, false);
        ASSERT_NE(go, nullptr);
        const auto* d = go->getComponent<GestoreDannoCollez>();
        EXPECT_TRUE(d->energia == 7 || d->energia == 8 || d->energia == 10) << d->energia;
        EXPECT_EQ(d->punti, 10);
        GameObject* didascalia = go->getComponent<ComportamentoCollez>()->didascalia.get();
        ASSERT_NE(didascalia, nullptr);
        EXPECT_EQ(didascalia->getComponent<MostraTestoSottoSprite>()->testo,
                  "+" + std::to_string(d->energia) + " \u2764");
        // Removes the pick-up before the next round spawns another at the same place.
        go->getComponent<GestoreDannoCollez>()->Die();
        h.frames(1);
    }
}

TEST_F(Spargimento, AFallingDropMovesTurnedAndFlippedAndInScreenDropsStandFourBelowTheTop) {
    GeneratoreElementi::collezionabileCasualeCadente({1, 1, 0}, {"Fragola"});
    auto sparsi = presenti();
    ASSERT_EQ(sparsi.size(), 1u);
    GameObject* cade = sparsi.front();
    EXPECT_TRUE(cade->getComponent<MoveForward>()->enabled());
    EXPECT_TRUE(cade->getComponent<GestoreDannoCollez>()->cadente);
    EXPECT_TRUE(cade->getComponent<SpriteRenderer>()->flipY);
    // The absolute value accepts both 180 and -180, which are the same half turn.
    EXPECT_NEAR(std::abs(cade->transform().localEulerAngles().z), 180, 0.01f);
    // Removed so that the next search finds only the drop launched into the screen.
    cade->getComponent<GestoreDannoCollez>()->Die();

    GeneratoreElementi::lanciaNelloSchermo("Gemma");
    sparsi = presenti();
    ASSERT_EQ(sparsi.size(), 1u);
    EXPECT_NEAR(sparsi.front()->transform().position().y, alto - 4, 1e-4f);
    // A drop placed in the screen stays where it is, so the movement that the falling one uses
    // must be off.
    EXPECT_FALSE(sparsi.front()->getComponent<MoveForward>()->enabled());
}

}  // namespace
}  // namespace zv::test
