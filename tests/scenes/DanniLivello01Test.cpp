// Damage in the real level 1, as a player sees it: a shot that kills an enemy puts its points on
// the counter and a popup over it; the ship's death counts down on the HUD and the ship comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/ui/Text.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/player/GestoreDanno.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

class DanniLivello01 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.h->loadScene("01-Liv"));
        g.h->frames(60);
    }
    static std::string testoDi(const char* percorso) {
        GameObject* go = GameObject::find(percorso);
        Text* t = go ? go->getComponent<Text>() : nullptr;
        return t ? t->text : "<missing>";
    }
    static Vec3 sopraLaCamera(float dy) {
        const Vec3 c = GameObject::find("Main Camera")->transform().position();
        return {c.x, c.y + dy, 0};
    }
    GiocoCompleto g;
};

TEST_F(DanniLivello01, AShotThatKillsAnEnemyPutsItsPointsOnTheCounterAndOverIt) {
    GameObject* modello = Resources::load<GameObject>("Prefabbricati/ElementiDaMappa/Livello1/NavettaNemica");
    GameObject* sparo = Resources::load<GameObject>("Prefabbricati/Spari/Sparo1");
    ASSERT_NE(modello, nullptr);
    ASSERT_NE(sparo, nullptr);
    const Vec3 qui = sopraLaCamera(2);
    GameObject* nemico = ObjectPoolSystem::Spawn(modello, qui, Quat{});
    g.h->frames(1);
    nemico->getComponent<GestoreDannoNemici>()->vita = 1;
    const int puntiMorte = nemico->getComponent<GestoreDannoNemici>()->puntiMorte;
    ObjectPoolSystem::Spawn(sparo, nemico->transform().position(), Quat{});
    g.h->frames(10);
    EXPECT_FALSE(nemico->activeInHierarchy());  // dead and back in its pool
    EXPECT_EQ(testoDi("CanvasScreen/Punteggio"), text::format("{0:000000000}", puntiMorte));
    std::vector<std::string> popup;
    for (GameObject* p : g.h->scene().findAllWithTag("Punto"))
        if (Text* t = p->getComponentInChildren<Text>()) popup.push_back(t->text);
    EXPECT_EQ(popup, std::vector<std::string>{std::to_string(puntiMorte)});
}

TEST_F(DanniLivello01, TheShipsDeathCountsDownOnTheHudAndTheShipComesBack) {
    Ref<GestoreDanno> danno(GameObject::find("PlayerShip")->getComponent<GestoreDanno>());
    ASSERT_TRUE(danno);
    const std::string vitePrima = testoDi("CanvasScreen/Vite");
    danno->energia = 0;
    std::vector<std::string> cifre;
    // At the level's half speed: respawn 7 s after the death, control back after the 2 s fade-in.
    for (int i = 0; i < 60 * 10 && danno; ++i) {
        g.h->frames(1);
        const std::string c = testoDi("CanvasScreen/Countdown");
        if (!c.empty() && (cifre.empty() || cifre.back() != c)) cifre.push_back(c);
    }
    ASSERT_TRUE(danno);
    EXPECT_EQ(cifre, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(testoDi("CanvasScreen/Vite"), std::to_string(std::stoi(vitePrima) - 1));
    EXPECT_EQ(danno->gameObject().layer(), 8);  // the fade-in gave control back
    EXPECT_FLOAT_EQ(danno->energia, danno->energiaMassima);
    EXPECT_EQ(SceneManager::activeSceneName(), "01-Liv");
}

}  // namespace
}  // namespace zv::test
