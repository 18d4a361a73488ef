// The endless level "inf-Liv" as the game reaches it: from the hangar's start button through the
// loading scene, then its first minute of play.
#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/Gestore.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

// Follows one request across three scenes: the wanted level is stored in a static field, the
// hangar's button starts the trip, and the loading scene leads on to that level. The test records
// the scenes passed on the way, then checks the endless mode and that the request has been
// cleared.
TEST(LivelloInfinitoTest, HangarStartLeadsThroughTheLoadingSceneIntoTheEndlessLevel) {
    GiocoCompleto g;
    // Being static, the request survives the scene changes; it must be set before the button is
    // pressed.
    CaricamentoLivello::scenaDaCaricare = "inf-Liv";
    ASSERT_TRUE(g.h->loadScene("Hangar"));
    g.h->frames(2);
    GameObject* inizia = GameObject::find("Canvas/btnInizia");
    ASSERT_NE(inizia, nullptr);
    ASSERT_TRUE(inizia->activeInHierarchy());
    inizia->getComponent<Button>()->press();
    std::vector<std::string> viste = {"Hangar"};
    // The 600-frame limit ends a trip that never arrives; the list below then shows where it
    // stopped.
    for (int i = 0; i < 600 && SceneManager::activeSceneName() != "inf-Liv"; ++i) {
        g.h->frames(1);
        // Adds a name only when the scene changes, so many frames in "Caricamento" make one entry.
        // Stepping a single frame at a time keeps short-lived scenes from being missed.
        if (SceneManager::activeSceneName() != viste.back()) viste.push_back(SceneManager::activeSceneName());
    }
    EXPECT_EQ(viste, (std::vector<std::string>{"Hangar", "Caricamento", "inf-Liv"}));
    g.h->frames(2);
    Gestore* gestore = Gestore::diScena();
    ASSERT_NE(gestore, nullptr);
    EXPECT_TRUE(gestore->modalitaInfinita);
    EXPECT_EQ(GameObject::find("CanvasScreen/Level")->getComponent<Text>()->text,
              Localization::instance().get("Menu.PartitaInfinita"));
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "");
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

// A minute of game time: the map's records and both random spawners bring enemies and collectibles,
// some of the gems in bubbles, over one section of the map.
TEST(LivelloInfinitoTest, FirstMinuteBringsEnemiesCollectiblesAndBubbles) {
    GiocoCompleto g;
    ASSERT_TRUE(g.h->loadScene("inf-Liv"));
    int sezioniAccese = 0;
    const Gestore* gestore = Gestore::diScena();
    ASSERT_NE(gestore, nullptr);
    for (const std::string& nome : gestore->nomiSezioni)
        if (gestore->mappa->transform().find(nome)->gameObject().activeSelf()) ++sezioniAccese;
    // No section is on when the last section is 4; for any other value exactly one is.
    EXPECT_EQ(sezioniAccese, gestore->ultimaSezione == 4 ? 0 : 1);
    bool bolla = false;
    int nemici = 0, collezionabili = 0;
    // The level runs at half speed, so 120 steps of one second make 60 seconds of game time.
    for (int s = 0; s < 120; ++s) {
        g.h->seconds(1);
        // Keeps the highest count seen, because what appeared early may be gone by the last step.
        nemici = std::max(nemici, GeneratoreElementi::contaAttivi("", "Nemici"));
        collezionabili = std::max(collezionabili, GeneratoreElementi::contaAttivi("", "Collezionabile"));
        for (GameObject* gemma : GameObject::findGameObjectsWithTag("Collezionabile"))
            if (gemma->name().find("Gemma") != std::string::npos && gemma->transform().find("Bolla(Clone)"))
                bolla = true;
    }
    EXPECT_GT(nemici, 0);
    EXPECT_GT(collezionabili, 0);
    EXPECT_TRUE(bolla) << "no gem came in its bubble";
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zv::test
