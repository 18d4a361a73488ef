// The closing scene: the first time every planet is done, the last level's end goes through "TheEnd"
// to the results; from then on a level end goes straight to the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/ui/Button.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/level/Gestore.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

// Planets 1 to 9 reached with a star each, as a player who has flown them would have them.
void novePianetiFatti() {
    GestoreSalvataggi s;
    s.carica();
    for (int i = 1; i <= 9; ++i) {
        s.record.PianetaDiGioco[i].Attivo = true;
        s.record.PianetaDiGioco[i].Medaglie = 1;
        s.record.PianetaDiGioco[i].UltimoPunteggioMaturato = 50000;
    }
    s.salva();
}

// The level's own boss, brought in front of the ship and shot down, as at the top of the climb: nothing
// of the map is left to come.
void abbattiIlBoss() {
    Gestore* gestore = Gestore::diScena();
    ASSERT_NE(gestore, nullptr);
    std::string boss;
    for (const ElementoMappa& r : gestore->elementiNemici)
        if (r.nome.find("boss") != std::string::npos) boss = r.nome;
    ASSERT_FALSE(boss.empty()) << "the level's map has no boss";
    gestore->elementiNemici.clear();
    gestore->elementiOggetti.clear();
    GameObject* modello = Resources::load<GameObject>(std::string(CaricamentoLivello::cartellaElementiMappa) + boss);
    ASSERT_NE(modello, nullptr) << boss;
    GameObject* b = ObjectPoolSystem::Spawn(modello, Vec3{0, 2, 0}, Quat{});  // the level pre-warmed it
    auto* danno = b->getComponent<GestoreDannoNemici>();
    ASSERT_TRUE(danno && danno->chiudeLivello) << boss << " does not end the level";
    danno->vita = 0;
}

// Plays on until the results show, pressing the closing scene's button as a player would.
std::vector<std::string> scenaDopoScena(GiocoCompleto& g, std::string prima) {
    std::vector<std::string> viste = {std::move(prima)};
    for (int i = 0; i < 6000 && viste.back() != "Risultati"; ++i) {
        g.h->frames(1);
        const std::string& ora = SceneManager::activeSceneName();
        if (ora != viste.back()) viste.push_back(ora);
        if (ora == "TheEnd" && i % 60 == 59)
            if (GameObject* indietro = GameObject::find("Indietro")) indietro->getComponent<Button>()->press();
    }
    return viste;
}

TEST(FinaleTest, TheLastPlanetAfterAllTheOthersShowsTheEndOnceThenTheResults) {
    GiocoCompleto g;
    novePianetiFatti();
    ASSERT_TRUE(g.h->loadScene("10-Liv"));
    g.h->frames(120);
    abbattiIlBoss();
    EXPECT_EQ(scenaDopoScena(g, "10-Liv"), (std::vector<std::string>{"10-Liv", "TheEnd", "Risultati"}));
    g.h->frames(2);  // the results store the planet's result as they start
    GestoreSalvataggi letto;
    letto.carica();
    EXPECT_TRUE(letto.record.FinaleGiaVisto);
    EXPECT_TRUE(letto.record.PianetaDiGioco[10].Medaglie >= 1) << "the tenth planet's result was not stored";

    // The closing scene was seen: the next level end goes straight to the results.
    ASSERT_TRUE(g.h->loadScene("10-Liv"));
    g.h->frames(120);
    abbattiIlBoss();
    EXPECT_EQ(scenaDopoScena(g, "10-Liv"), (std::vector<std::string>{"10-Liv", "Risultati"}));
}

}  // namespace
}  // namespace zv::test
