// Every map under assets/Maps lists each object layer highest first. The level reverses the records
// it reads from a layer and its spawner looks only at the first few pending ones, so the reversed
// list must climb: a map listed bottom-first would spawn nothing until the camera neared the top.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/physics/PhysicsTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "platform/tilemap/TmxLoader.hpp"
#include "state/StateTypes.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

std::vector<std::filesystem::path> mapFiles() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(test::repoAssets() / "Maps"))
        if (e.is_regular_file() && e.path().extension() == ".tmx")
            out.push_back(std::filesystem::relative(e.path(), test::repoAssets() / "Maps"));
    return out;
}

class MapOrder : public ::testing::Test {
protected:
    test::Harness h{test::repoAssets(), [] {
                        registerPhysicsTypes();
                        registerRenderTypes();
                        registerTilemapTypes();
                        registerStateTypes();
                    }};
};

TEST_F(MapOrder, EveryObjectLayerClimbsOnceTheLevelReversesIt) {
    const auto files = mapFiles();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.generic_string());
        auto map = TmxLoader(mapsRoot()).load(file);
        ASSERT_TRUE(map.has_value());
        GameObject* tpl = loadMapTemplate(file.generic_string());
        ASSERT_NE(tpl, nullptr);
        for (const auto& group : map->objectGroups) {
            std::vector<ElementoMappa> records;
            ASSERT_TRUE(CaricamentoLivello::leggiOggettiMappa(tpl, group.name, records)) << group.name;
            for (std::size_t i = 1; i < records.size(); ++i) {
                const ElementoMappa &before = records[i - 1], &after = records[i];  // met in the reverse order
                EXPECT_GE(before.posizione.y, after.posizione.y)
                    << group.name << ": \"" << after.nome << "\" at " << after.posizione.y << " is listed after \""
                    << before.nome << "\" at the lower " << before.posizione.y;
            }
        }
    }
}

}  // namespace
}  // namespace zv
