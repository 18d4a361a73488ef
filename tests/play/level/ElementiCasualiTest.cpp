#include <gtest/gtest.h>

#include <cmath>

#include "AmbienteLivello.hpp"
#include "fx/RisorseFx.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/level/ImmettiElementiACaso.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/pickups/InBolla.hpp"

namespace zv::test {
namespace {

// The random spawner, the live-object counter and the bubble, beside the element generator with an
// asleep level manager (view top at 5). The spawner's cycles are driven by calling its step by hand,
// so the chance draw can be foretold from the same clock millisecond.
class ElementiCasualiTest : public AmbienteLivello {
protected:
    void SetUp() override {
        gestore = gestoreDormiente();
        spawner = h.create("Immetti")->addComponent<ImmettiElementiACaso>();
        h.frames(1);
        alto = GeneratoreElementi::limitiSchermo().alto;
    }

    // The draw every name of a cycle run now gets.
    static int tiroDiOra() {
        riseminaDaOrologio();
        return Random::range(0, 100);
    }

    // One step that completes a cycle.
    void ciclo() {
        spawner->tempo = spawner->intervallo;
        spawner->update();
    }

    std::vector<GameObject*> comparsi(std::string_view nome, std::string_view tag = "Untagged") const {
        std::vector<GameObject*> out;
        for (GameObject* go : GameObject::findGameObjectsWithTag(tag))
            if (go->activeSelf() && go->name().find(nome) != std::string::npos) out.push_back(go);
        return out;
    }

    Gestore* gestore = nullptr;
    ImmettiElementiACaso* spawner = nullptr;
    float alto = 0;
};

TEST_F(ElementiCasualiTest, CycleComesEveryIntervalAndKeepsTheRemainder) {
    spawner->elementi = {"Mela"};
    spawner->percentuale = 100;
    spawner->massimoPerGiro = 1;
    spawner->intervallo = 10;
    spawner->tempo = 9.99f;  // this frame's 0.02 s brings it to 10.01
    spawner->update();
    EXPECT_NEAR(spawner->tempo, 0.01f, 1e-4f);
    EXPECT_EQ(comparsi("Mela").size(), 1u);
    spawner->update();
    EXPECT_EQ(comparsi("Mela").size(), 1u) << "a second cycle 0.02 s after the first";
}

// The draw passes when it is at most the percentage: 10 lets a draw of 10 through, not one of 11.
TEST_F(ElementiCasualiTest, DrawEqualToThePercentagePassesOneAboveDoesNot) {
    spawner->elementi = {"Mela"};
    spawner->massimoPerGiro = 5;
    const int tiro = tiroDiOra();
    for (int scarto : {0, -1}) {
        SCOPED_TRACE(scarto);
        const std::size_t prima = comparsi("Mela").size();
        spawner->percentuale = static_cast<float>(tiro + scarto);
        ciclo();
        EXPECT_EQ(spawner->ultimoTiro, tiro);
        EXPECT_EQ(comparsi("Mela").size() - prima, scarto == 0 ? 1u : 0u);
    }
}

TEST_F(ElementiCasualiTest, MostPerCycleCapsTheSpawnsAndZeroSpawnsNothing) {
    spawner->elementi = {"Mela", "Mela", "Mela"};
    spawner->percentuale = 100;
    for (auto [massimo, attesi] : {std::pair{0, 0u}, {2, 2u}, {5, 3u}}) {
        SCOPED_TRACE(massimo);
        const std::size_t prima = comparsi("Mela").size();
        spawner->massimoPerGiro = massimo;
        ciclo();
        EXPECT_EQ(comparsi("Mela").size() - prima, attesi);
        EXPECT_EQ(spawner->contatore, 0);
    }
}

TEST_F(ElementiCasualiTest, IntervalOfZeroOrLessRunsNoCycle) {
    spawner->elementi = {"Mela"};
    spawner->percentuale = 100;
    spawner->massimoPerGiro = 1;
    for (float intervallo : {0.0f, -2.0f}) {
        spawner->intervallo = intervallo;
        h.frames(3);
    }
    EXPECT_TRUE(comparsi("Mela").empty());
    EXPECT_TRUE(h.log().contains("interval 0"));
}

// One at a time: an enemy already in play, or a second big planet, waits; others still come.
TEST_F(ElementiCasualiTest, OneAtATimeHoldsBackWhatIsAlreadyInPlay) {
    spawner->percentuale = 100;
    spawner->massimoPerGiro = 5;
    spawner->unoAllaVolta = true;
    spawner->nemici = true;
    spawner->elementi = {"Nemico"};
    ciclo();
    ASSERT_EQ(comparsi("Nemico", "Nemici").size(), 1u);
    ciclo();
    EXPECT_EQ(comparsi("Nemico", "Nemici").size(), 1u);

    spawner->nemici = false;
    spawner->elementi = {"Pianetone", "Mela"};
    ciclo();
    ciclo();
    EXPECT_EQ(comparsi("Pianetone", "Collezionabile").size(), 1u);
    EXPECT_EQ(comparsi("Mela").size(), 2u);
    comparsi("Pianetone", "Collezionabile").front()->setActive(false);
    ciclo();
    EXPECT_EQ(comparsi("Pianetone", "Collezionabile").size(), 1u);
}

// Collectibles drop just above the view, or 4 units below its top while the camera stands; enemies
// always above; with `nonConCameraFerma` nothing comes while it stands.
TEST_F(ElementiCasualiTest, StandingCameraPlacesCollectiblesInsideTheView) {
    spawner->percentuale = 100;
    spawner->massimoPerGiro = 1;
    struct Caso {
        const char* nome;
        bool ferma, nemici, nonConCameraFerma;
        const char* tag;
        float minimo, massimo;  // height range from the view's top; nothing spawned when minimo > massimo
    };
    const Caso casi[] = {
        {"Mela", true, false, false, "Untagged", -4, -4},
        {"Mela", false, false, false, "Untagged", 0.86f, 1.86f},
        {"Nemico", true, true, false, "Nemici", 0.86f, 1.86f},
        {"Pianetone", true, false, true, "Collezionabile", 1, 0},
        {"Pianetone", false, false, true, "Collezionabile", 0.86f, 1.86f},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + (c.ferma ? " standing" : " moving"));
        scorrimento->velocita = c.ferma ? 0.0f : 1.0f;
        ASSERT_EQ(scorrimento->InArresto(), c.ferma);
        spawner->elementi = {c.nome};
        spawner->nemici = c.nemici;
        spawner->nonConCameraFerma = c.nonConCameraFerma;
        ciclo();
        const auto visti = comparsi(c.nome, c.tag);
        if (c.minimo > c.massimo) {
            EXPECT_TRUE(visti.empty());
            continue;
        }
        ASSERT_EQ(visti.size(), 1u);
        const float y = visti.front()->transform().position().y - alto;
        EXPECT_GE(y, c.minimo - 1e-4f);
        EXPECT_LE(y, c.massimo + 1e-4f);
        visti.front()->setActive(false);
    }
}

TEST_F(ElementiCasualiTest, ShuffleKeepsEveryNameOnce) {
    std::vector<std::string> nomi = {"a", "b", "c", "d", "e"};
    ImmettiElementiACaso::mescola(nomi);
    std::vector<std::string> ordinati = nomi;
    std::sort(ordinati.begin(), ordinati.end());
    EXPECT_EQ(ordinati, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

// The census counts the live copies of a template each time the generator spawns from it, while the
// level manager has it on; the highest count stays when copies go.
TEST_F(ElementiCasualiTest, CounterOnATemplateCountsItsLiveCopies) {
    auto* modello = Resources::load<GameObject>("Prefabbricati/Particellari/Esplosione_01");
    ASSERT_NE(modello, nullptr);
    auto* contatore = modello->getComponent<QuantiOggettiIstanzEffettivi>();
    ASSERT_NE(contatore, nullptr);
    GeneratoreElementi::istanziaParticellare("Esplosione_01", {0, 0, 0}, 1);
    EXPECT_EQ(contatore->attuali, 0) << "counted with the census off";
    gestore->contaIstanzeAttivo = true;
    GameObject* seconda = GeneratoreElementi::istanziaParticellare("Esplosione_01", {0, 0, 0}, 1);
    GeneratoreElementi::istanziaParticellare("Esplosione_01", {0, 0, 0}, 1);
    EXPECT_EQ(contatore->attuali, 3);
    EXPECT_EQ(contatore->massimo, 3);
    ObjectPoolSystem::Despawn(seconda);
    h.create("Esplosione_01(Clone) spenta")->setActive(false);
    GeneratoreElementi::istanziaParticellare("Portale", {0, 0, 0}, 1);
    contatore->contaIstanze();
    EXPECT_EQ(contatore->attuali, 2);
    EXPECT_EQ(contatore->massimo, 3);
}

// A pooled collectible gets its bubble once, at its first start, and keeps it through reuse.
TEST_F(ElementiCasualiTest, BubbleComesOnceAndStaysThroughPoolReuse) {
    auto* modello = Resources::load<GameObject>("Prefabbricati/Collezionabili/Livello1/MelaInBolla");
    ASSERT_NE(modello, nullptr);
    GameObject* mela = ObjectPoolSystem::Spawn(modello, {1, 2, 0}, Quat{});
    h.frames(1);
    ASSERT_EQ(mela->transform().childCount(), 1);
    GameObject& bolla = mela->transform().child(0)->gameObject();
    EXPECT_NE(bolla.name().find("Bolla"), std::string::npos);
    EXPECT_NEAR(bolla.transform().position().x, 1, 1e-4f);
    EXPECT_NEAR(bolla.transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(bolla.transform().localScale().x, 1.5f, 1e-4f);
    const Color c = bolla.getComponent<SpriteRenderer>()->color;
    EXPECT_NEAR(c.b, 1, 1e-4f);
    EXPECT_NEAR(c.g, 0.4f, 1e-4f);
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    ObjectPoolSystem::Despawn(mela);
    GameObject* ancora = ObjectPoolSystem::Spawn(modello, {0, 0, 0}, Quat{});
    h.frames(1);
    EXPECT_EQ(ancora, mela);
    EXPECT_EQ(ancora->transform().childCount(), 1);
}

}  // namespace
}  // namespace zv::test
