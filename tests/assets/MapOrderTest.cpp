// The level maps under assets/Maps, read through the game's own loader.
//
// Climbing order: every object layer lists its objects highest first. The level reverses the records
// it reads from a layer and its spawner looks only at the first few pending ones, so the reversed
// list must climb: a map listed bottom-first would spawn nothing until the camera neared the top.
//
// Templates: every name a map's enemy or object layer gives is a template in the folder the spawner
// loads that layer from, or one of the spawner's commands.
//
// Three stars: on every numbered level a perfect run can collect at least the level's reference
// score. A perfect run kills every enemy with the base gun (its death points, the points of every
// hit that pays, its fewest drops at the cheapest drop), takes every collectible at its template's
// value, and turns each cluster of 3 to 10 fruits or gems of one kind, lying within one sweep of the
// ship, into one combo paying three times its pick-ups. Random drops and multipliers are left out, so
// the sum is what the map guarantees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AssetFiles.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "platform/tilemap/TmxLoader.hpp"
#include "state/StateTypes.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

std::vector<std::filesystem::path> mapFiles() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(test::repoAssets() / "Maps"))
        if (e.is_regular_file() && e.path().extension() == ".tmx")
            out.push_back(std::filesystem::relative(e.path(), test::repoAssets() / "Maps"));
    std::sort(out.begin(), out.end());
    return out;
}

// A field of the first component of that type on a template under assets/Resources; `fallback` when absent.
double campoModello(const std::string& modello, const std::string& tipo, const std::string& campo, double fallback) {
    std::string why;
    auto j = test::readJson(test::resourcesDir() / (modello + ".json"), &why);
    if (!j) {
        ADD_FAILURE() << why;
        return fallback;
    }
    for (const auto& c : (*j)["components"])
        if (c.value("type", "") == tipo && c.contains(campo))
            return c[campo].is_boolean() ? (c[campo].get<bool>() ? 1 : 0) : c[campo].get<double>();
    return fallback;
}

bool modelloEsiste(const std::string& percorso) {
    return std::filesystem::is_regular_file(test::resourcesDir() / (percorso + ".json"));
}

bool comando(const std::string& nome) {
    return nome == "ferma" || nome == "mattoncini";
}
bool casuale(const std::string& nome) {  // drawn from the level's own lists of random templates
    return nome.rfind("random", 0) == 0;
}

class LevelMaps : public ::testing::Test {
protected:
    test::Harness h{test::repoAssets(), [] {
                        registerPhysicsTypes();
                        registerRenderTypes();
                        registerTilemapTypes();
                        registerStateTypes();
                    }};

    // The records of every object layer of a map, by layer name.
    std::map<std::string, std::vector<ElementoMappa>> strati(const std::filesystem::path& file) {
        std::map<std::string, std::vector<ElementoMappa>> out;
        auto map = TmxLoader(mapsRoot()).load(file);
        EXPECT_TRUE(map.has_value()) << file;
        GameObject* tpl = loadMapTemplate(file.generic_string());
        EXPECT_NE(tpl, nullptr) << file;
        if (!map || !tpl) return out;
        for (const auto& group : map->objectGroups)
            EXPECT_TRUE(CaricamentoLivello::leggiOggettiMappa(tpl, group.name, out[group.name])) << group.name;
        return out;
    }
};

TEST_F(LevelMaps, EveryObjectLayerClimbsOnceTheLevelReversesIt) {
    const auto files = mapFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.generic_string());
        for (const auto& [layer, records] : strati(file))
            for (std::size_t i = 1; i < records.size(); ++i) {
                const ElementoMappa &before = records[i - 1], &after = records[i];  // met in the reverse order
                EXPECT_GE(before.posizione.y, after.posizione.y)
                    << layer << ": \"" << after.nome << "\" at " << after.posizione.y << " is listed after \""
                    << before.nome << "\" at the lower " << before.posizione.y;
            }
    }
}

TEST_F(LevelMaps, EveryNameOnAMapIsATemplateOfItsLayersFolderOrACommand) {
    const std::map<std::string, std::string> cartella = {
        {"Nemici", std::string(CaricamentoLivello::cartellaElementiMappa)},
        {"Oggetti", "Prefabbricati/Collezionabili/Livello1/"}};
    for (const auto& file : mapFiles()) {
        SCOPED_TRACE(file.generic_string());
        for (const auto& [layer, records] : strati(file)) {
            const auto c = cartella.find(layer);
            if (c == cartella.end()) continue;  // an editor-only layer: the level never spawns it
            for (const ElementoMappa& r : records) {
                if (comando(r.nome) || casuale(r.nome)) continue;
                EXPECT_TRUE(modelloEsiste(c->second + r.nome)) << layer << ": no template " << c->second << r.nome;
            }
        }
    }
}

// The map a level scene's manager instantiates, as a file under assets/Maps.
std::filesystem::path mappaDellaScena(const std::string& scena) {
    std::string why;
    auto j = test::readJson(test::scenesDir() / (scena + ".json"), &why);
    if (!j) {
        ADD_FAILURE() << why;
        return {};
    }
    for (const auto& o : (*j)["objects"])
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "Gestore") {
                const std::string t = c["mappaLivello"].value("template", "");  // "Maps/Mappa_N"
                return t.substr(t.find('/') + 1) + ".tmx";
            }
    ADD_FAILURE() << scena << " has no level manager";
    return {};
}

// Every level has one boss, which ends it and, beaten, reports an achievement the Play Games set-up lists.
TEST_F(LevelMaps, EveryLevelHasOneLevelEndingBossWithAnAchievementOfTheServices) {
    auto servizi = test::readJson(test::resourcesDir() / "Config/Services.json");
    ASSERT_TRUE(servizi);
    std::vector<std::string> obiettivi;
    for (const auto& a : (*servizi)["playGames"]["achievements"]) obiettivi.push_back(a.value("id", ""));
    std::vector<std::string> usati;
    for (int livello = 1; livello <= PunteggiRiferimentoLivelli::numeroLivelli; ++livello) {
        const std::string scena = (livello < 10 ? "0" : "") + std::to_string(livello) + "-Liv";
        SCOPED_TRACE(scena);
        std::vector<std::string> boss;
        auto layers = strati(mappaDellaScena(scena));
        for (const ElementoMappa& r : layers["Nemici"])
            if (r.nome.find("boss") != std::string::npos) boss.push_back(r.nome);
        ASSERT_EQ(boss.size(), 1u);
        std::string why;
        auto t = test::readJson(
            test::resourcesDir() / (std::string(CaricamentoLivello::cartellaElementiMappa) + boss[0] + ".json"), &why);
        ASSERT_TRUE(t) << why;
        for (const auto& c : (*t)["components"])
            if (c.value("type", "") == "GestoreDannoNemici") {
                EXPECT_TRUE(c.value("chiudeLivello", false)) << boss[0];
                const std::string id = c.value("idAchievement", "");
                EXPECT_NE(std::find(obiettivi.begin(), obiettivi.end(), id), obiettivi.end())
                    << boss[0] << " reports \"" << id << "\", which the services do not list";
                EXPECT_EQ(std::find(usati.begin(), usati.end(), id), usati.end()) << id << " is another boss's too";
                usati.push_back(id);
            }
    }
}

// The combo kind of a collectible: its name cut before the first "_".
std::string genere(const std::string& nome) {
    return nome.substr(0, nome.find('_'));
}

std::int64_t puntiCollezionabile(const std::string& nome) {
    return static_cast<std::int64_t>(
        campoModello("Prefabbricati/Collezionabili/Livello1/" + nome, "GestoreDannoCollez", "punti", 0));
}

// Fruits and gems of one kind close enough that one pass of the ship takes them together.
std::int64_t comboGarantite(const std::vector<ElementoMappa>& oggetti) {
    constexpr float kSpazzata = 64;  // map pixels: one tile, what the ship's pick-up reaches in one pass
    std::vector<bool> usato(oggetti.size(), false);
    std::int64_t bonus = 0;
    for (std::size_t i = 0; i < oggetti.size(); ++i) {
        const std::string& nome = oggetti[i].nome;
        const std::string modello = "Prefabbricati/Collezionabili/Livello1/" + nome;
        if (usato[i] || !modelloEsiste(modello)) continue;
        const bool fruttoOGemma = campoModello(modello, "GestoreDannoCollez", "frutto", 0) != 0 ||
                                  campoModello(modello, "GestoreDannoCollez", "gemma", 0) != 0;
        if (!fruttoOGemma) continue;
        std::vector<std::size_t> gruppo;
        for (std::size_t j = i; j < oggetti.size(); ++j)
            if (!usato[j] && genere(oggetti[j].nome) == genere(nome) &&
                std::abs(oggetti[j].posizione.x - oggetti[i].posizione.x) <= kSpazzata &&
                std::abs(oggetti[j].posizione.y - oggetti[i].posizione.y) <= kSpazzata)
                gruppo.push_back(j);
        if (gruppo.size() < 3 || gruppo.size() > 10) continue;
        std::int64_t somma = 0;
        for (std::size_t j : gruppo) {
            usato[j] = true;
            somma += puntiCollezionabile(oggetti[j].nome);
        }
        bonus += 3 * somma;
    }
    return bonus;
}

TEST_F(LevelMaps, APerfectRunReachesEveryLevelsReferenceScore) {
    const double dannoBase = campoModello("Prefabbricati/Spari/Sparo1", "GestoreDannoSparo", "danno", 1);
    ASSERT_GT(dannoBase, 0);
    // The cheapest collectible an enemy can drop: the level's drop list comes from the player template.
    std::int64_t dropMinimo = -1;
    auto temp = test::readJson(test::resourcesDir() / "Prefabbricati/Player/TempScripts.json");
    ASSERT_TRUE(temp);
    for (const auto& c : (*temp)["components"])
        for (const auto& r : c.value("collezionabili", nlohmann::json::array())) {
            const std::string t = r.value("template", "");
            const std::int64_t p = puntiCollezionabile(t.substr(t.rfind('/') + 1));
            dropMinimo = dropMinimo < 0 ? p : std::min(dropMinimo, p);
        }
    ASSERT_GE(dropMinimo, 0);

    for (int livello = 1; livello <= PunteggiRiferimentoLivelli::numeroLivelli; ++livello) {
        const std::string scena = (livello < 10 ? "0" : "") + std::to_string(livello) + "-Liv";
        SCOPED_TRACE(scena);
        const auto file = mappaDellaScena(scena);
        if (file.empty()) continue;
        auto layers = strati(file);
        std::int64_t nemici = 0, oggetti = 0;
        for (const ElementoMappa& r : layers["Nemici"]) {
            if (!r.attivo || comando(r.nome)) continue;
            // A hit pays while the enemy keeps more than one shot of life after it.
            const auto colpi = std::max<std::int64_t>(0, static_cast<std::int64_t>((r.vita - 1) / dannoBase) - 1);
            nemici += r.puntiMorte + r.puntiColpo * colpi + r.dropMin * dropMinimo;
        }
        for (const ElementoMappa& r : layers["Oggetti"])
            if (r.attivo && !comando(r.nome)) oggetti += puntiCollezionabile(r.nome);
        const std::int64_t combo = comboGarantite(layers["Oggetti"]);
        const std::int64_t riferimento = PunteggiRiferimentoLivelli::Punteggio(livello);
        EXPECT_GE(nemici + oggetti + combo, riferimento)
            << "enemies " << nemici << " + collectibles " << oggetti << " + combos " << combo << " on " << file;
    }
}

}  // namespace
}  // namespace zv
