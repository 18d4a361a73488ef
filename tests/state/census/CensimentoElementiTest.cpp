// The map-element census: its table on two small maps against a golden file, the rules for what
// counts, opening the file, and the paths and maps it refuses.
#include "state/census/CensimentoElementi.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/FileSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/services/Services.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "state/StateTypes.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Handed to the Harness by the fixture below, so all four type sets are registered for the maps
// and components these tests build.
void registerTypes() {
    registerPhysicsTypes();
    registerRenderTypes();
    registerTilemapTypes();
    registerStateTypes();
}

// Records each command line and reports success without launching anything, which lets the tests
// count the launches and compare their arguments.
class FintoAvvio : public ProcessSpawner {
public:
    // The list is held by reference because the spawner itself is moved into LinkOpener; the test
    // then reads the calls from its own vector.
    explicit FintoAvvio(std::vector<std::vector<std::string>>& chiamate) : chiamate_(chiamate) {}
    bool start(const std::vector<std::string>& argv, std::string*) override {
        chiamate_.push_back(argv);
        return true;
    }

private:
    std::vector<std::vector<std::string>>& chiamate_;
};

// Fixture maps (tests/fixtures/state/Maps): CensA's "Nemici" holds "Nemico1 (1)", "Nemico1" and
// "Nemico1 veloce" set to "si", "Asteroide" set to "Si", "Boss" set to "no" and an unnamed shape;
// its "Oggetti" holds an active "Asteroide". CensB's "Nemici" holds "Asteroide (3)" and
// "Sconosciuto", both "si". The element folder holds Asteroide, Boss and Nemico1 (and a .meta file).
class CensimentoElementiTest : public ::testing::Test {
protected:
    // The members below are initialised before this body runs, so the temporary folder has a path
    // and the engine exists when they are used here. The device and link services are replaced
    // before a test creates its census, so output lands in the temporary folder and opening goes
    // to the recorder.
    CensimentoElementiTest() {
        auto device = std::make_unique<DeviceInfo>();
        device->setDataFolder(dati.path());
        Services::replaceDevice(std::move(device));
        Services::replaceLinks(std::make_unique<LinkOpener>(std::make_unique<FintoAvvio>(chiamate)));
        installPhysics(h.engine());
    }

    // The fields are filled after addComponent, and the tests go on changing apriFile or
    // cartellaElementi on the returned pointer. The work is therefore expected in the following
    // h.frames(1), not on creation.
    CensimentoElementi* censimento(std::vector<std::string> mappe, std::string percorso = "censimento.csv") {
        auto* c = h.create("Censimento")->addComponent<CensimentoElementi>();
        c->mappe = std::move(mappe);
        c->percorsoCsv = std::move(percorso);
        return c;
    }
    std::string uscita(const char* nome = "censimento.csv") const {
        return fs::readText(dati.path() / nome).value_or("<none>");
    }

    test::TempFolder dati;
    std::vector<std::vector<std::string>> chiamate;
    test::Harness h{test::fixtures() / "state", registerTypes};
};

TEST_F(CensimentoElementiTest, WritesTheTableAndOpensIt) {
    // One name is bare and the other has its extension; both must load, and the second instance is
    // still named "CensB(Clone)" below.
    auto* c = censimento({"CensA", "CensB.tmx"});
    h.frames(1);
    // The fallback here differs from the one in uscita(), so the comparison fails even if both
    // files are missing.
    EXPECT_EQ(uscita(), fs::readText(test::fixtures() / "state" / "censimento.csv").value_or("<golden>"));
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0], (std::vector<std::string>{LinkOpener::opener, (dati.path() / "censimento.csv").string()}));
    EXPECT_TRUE(c->voci.empty());
    // The counted maps stay in the scene with their element colliders off.
    GameObject* mappa = GameObject::find("CensA(Clone)");
    ASSERT_TRUE(mappa);
    EXPECT_EQ(c->mappaCorrente->name(), "CensB(Clone)");
    for (Transform* figlio : mappa->transform().find("Nemici")->children())
        EXPECT_FALSE(figlio->gameObject().getComponent<BoxCollider2D>()->enabled()) << figlio->gameObject().name();
}

// Each listing gets its own column. "Nemico1 (1)", "Nemico1" and "Nemico1 veloce" all count as
// Nemico1, giving 3 per instance and 3 + 3 = 6 in total. "Si" and "no" don't count, so Asteroide
// and Boss show 0 per map, and a zero total is written as "(nessuno)". The test doesn't create
// "sotto" itself.
TEST_F(CensimentoElementiTest, SameMapTwiceCountsEachInstance) {
    auto* c = censimento({"CensA", "CensA"}, "sotto/doppio.csv");
    c->apriFile = false;
    h.frames(1);
    EXPECT_EQ(uscita("sotto/doppio.csv"),
              ",CensA,CensA,Totale\nAsteroide,0,0,(nessuno)\nBoss,0,0,(nessuno)\nNemico1,3,3,6\n");
    EXPECT_TRUE(chiamate.empty());
}

// The row names come from the element folder, so they appear even when there is no map to count.
TEST_F(CensimentoElementiTest, NoMapsGivesTheNamesAlone) {
    censimento({})->apriFile = false;
    h.frames(1);
    EXPECT_EQ(uscita(), ",Totale\nAsteroide,(nessuno)\nBoss,(nessuno)\nNemico1,(nessuno)\n");
}

TEST_F(CensimentoElementiTest, DoesNothingWithoutAnOutputPath) {
    censimento({"CensA"}, "");
    h.frames(1);
    EXPECT_FALSE(GameObject::find("CensA(Clone)"));
    EXPECT_TRUE(fs::listFolder(dati.path()).empty());
    EXPECT_TRUE(chiamate.empty());
}

TEST_F(CensimentoElementiTest, RefusesPathsOutsideTheirFolders) {
    // The midway case goes down one folder and up two, so "sotto/../../fuori.csv" ends beside the
    // data folder just as "../fuori.csv" does. The last two cases keep a valid output and spoil
    // the element folder instead.
    const struct {
        const char* caso;
        std::string percorso;
        std::string cartella;
    } casi[] = {
        {"output climbs out", "../fuori.csv", "/Resources/Prefabbricati/ElementiDaMappa/Livello1/"},
        {"output climbs out midway", "sotto/../../fuori.csv", "/Resources/Prefabbricati/ElementiDaMappa/Livello1/"},
        {"absolute output", (dati.path().parent_path() / "assoluto.csv").string(),
         "/Resources/Prefabbricati/ElementiDaMappa/Livello1/"},
        {"output is the folder itself", ".", "/Resources/Prefabbricati/ElementiDaMappa/Livello1/"},
        {"element folder climbs out", "censimento.csv", "/../../../"},
        {"element folder climbs out with backslashes", "censimento.csv", "\\..\\..\\"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Cleared for each case, otherwise an error logged by an earlier one would satisfy the
        // check.
        h.log().clear();
        auto* cens = censimento({"CensA"}, c.percorso);
        cens->cartellaElementi = c.cartella;
        h.frames(1);
        EXPECT_TRUE(h.log().contains(LogLevel::Error, "CensimentoElementi"));
        EXPECT_TRUE(fs::listFolder(dati.path()).empty());
        // These two targets lie in the parent folder, which the listing above doesn't cover.
        EXPECT_FALSE(fs::exists(dati.path().parent_path() / "fuori.csv"));
        EXPECT_FALSE(fs::exists(dati.path().parent_path() / "assoluto.csv"));
        EXPECT_TRUE(chiamate.empty());
        // The cases share one harness, so a finished census is switched off before the next case
        // runs its frame.
        cens->gameObject().setActive(false);
    }
}

TEST_F(CensimentoElementiTest, BadMapsOrFoldersStopWithoutWriting) {
    // In the first case CensA is good and comes before the bad map, so what was already counted
    // must be dropped rather than written as a partial table.
    const struct {
        const char* caso;
        std::vector<std::string> mappe;
        std::string cartella;
        const char* errore;
    } casi[] = {
        {"map without Nemici",
         {"CensA", "SenzaNemici"},
         "/Resources/Prefabbricati/ElementiDaMappa/Livello1/",
         "no layer \"Nemici\""},
        {"missing map", {"Manca"}, "/Resources/Prefabbricati/ElementiDaMappa/Livello1/", "map \"Manca\" not loaded"},
        {"missing element folder", {"CensA"}, "/Resources/Prefabbricati/Nessuna/", "element folder not found"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        h.log().clear();
        auto* cens = censimento(c.mappe);
        cens->cartellaElementi = c.cartella;
        h.frames(1);
        EXPECT_TRUE(h.log().contains(LogLevel::Error, c.errore));
        EXPECT_FALSE(fs::exists(dati.path() / "censimento.csv"));
        EXPECT_TRUE(cens->voci.empty());
        cens->gameObject().setActive(false);
    }
}

}  // namespace
}  // namespace zv
