// Every planet's level as it opens: its own number in the caption, its own map, background and song,
// and the boss the map ends with named on the boss label.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Gestore.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

// Runs one pass for each of the ten level scenes, with a fresh GiocoCompleto every time so nothing
// carries over between levels. Caption, map and boss are checked inside the pass, while background
// and song names gather in two sets that are judged after the loop.
TEST(LivelliTest, EachLevelOpensWithItsNumberMapBackgroundSongAndBoss) {
    std::set<std::string> sfondi, brani;
    for (int n = 1; n <= 10; ++n) {
        // Scene names have two digits: 1 gives "01-Liv", 10 gives "10-Liv".
        const std::string scena = (n < 10 ? "0" : "") + std::to_string(n) + "-Liv";
        SCOPED_TRACE(scena);
        GiocoCompleto g;
        ASSERT_TRUE(g.h->loadScene(scena));
        g.h->frames(2);
        Transform* caption = GameObject::find("CanvasScreen")->transform().find("Level");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->gameObject().getComponent<Text>()->text, "Level " + std::to_string(n));
        const Gestore* gestore = Gestore::diScena();
        ASSERT_NE(gestore, nullptr);
        ASSERT_TRUE(gestore->mappa.get());
        EXPECT_EQ(gestore->mappa->name(), "Mappa_" + std::to_string(n) + "(Clone)");
        // Stays empty when no record starts with "boss_", and then the label must be empty too.
        // "boss_Meteora" gives "Meteora"; with several bosses the last record wins.
        std::string boss;
        for (const ElementoMappa& r : gestore->elementiNemici)
            if (r.nome.find("boss_") == 0) boss = r.nome.substr(5);
        EXPECT_EQ(gestore->nomeBoss, boss) << "the boss label names another boss than the map's";
        const auto* sfondo = GameObject::find("Sfondo")->getComponent<SpriteRenderer>();
        ASSERT_TRUE(sfondo && sfondo->sprite);
        sfondi.insert(sfondo->sprite->name);
        brani.insert(GameObject::find("OrigineAudioMusica")->getComponent<PellowSequencerLoops>()->branoIniziale);
        EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
    }
    // A set drops repeats, so ten entries prove ten different names.
    EXPECT_EQ(sfondi.size(), 10u) << "two planets share a background";
    EXPECT_EQ(brani.size(), 10u) << "two planets share a song";
}

}  // namespace
}  // namespace zv::test
