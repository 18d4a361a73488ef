/*
 * Loads templates, texts and scenes from a fixture folder and checks the type registry that fills
 * component fields from their data. Resources finds an object by its path under a root and shares
 * it between callers, while SceneManager builds whole scenes from a list of allowed names. Probe
 * components journal their callbacks, and take() hands over the lines, so a test calls it first to
 * drop what it does not want to check. Log echo is off around most calls that are meant to fail,
 * and their messages are then looked up in the harness log.
 */
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/data/Template.hpp"

namespace zv::test {
namespace {

std::filesystem::path coreAssets() {
    return fixtures() / "core";
}

class Data : public EngineTest {
protected:
    Data() : EngineTest(coreAssets()) {}
};

// ---- resources ----------------------------------------------------------------------------------

TEST_F(Data, TemplatesLoadOnceAndAreShared) {
    GameObject* t = Resources::load<GameObject>("Navi/Caccia");
    ASSERT_NE(t, nullptr);
    // The same pointer comes back, so a change made to a template would be seen by everyone who
    // loads it.
    EXPECT_EQ(Resources::load<GameObject>("Navi/Caccia"), t);
    EXPECT_FALSE(t->scene().isLive());
    EXPECT_EQ(t->tag(), "Enemy");
    EXPECT_EQ(t->layer(), 8);
    Probe* p = t->getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->counter, 3);
    EXPECT_EQ(p->values, (std::vector<int>{1, 2}));
    // A reference inside a template resolves to the template's own child.
    EXPECT_EQ(p->target.get(), &t->transform().find("Cannone")->gameObject());
    EXPECT_TRUE(take().empty());  // templates never run callbacks

    auto text = Resources::load<TextAsset>("testo");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "ciao");
    EXPECT_EQ(Resources::load<TextAsset>("testo"), text);
    EXPECT_EQ(Resources::pathOf(text.get()), "testo");
}

// A path that must not load, and the text the log has to contain for it.
struct RefusedCase {
    const char* path;
    const char* logged;
};

// Adds a parameter to the Data fixture; googletest builds a new fixture, and so a new engine, for
// each case.
class ResourcePaths : public Data, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ResourcePaths, MissingOrEscapingGivesNullAndALine) {
    Log::setEcho(false);
    // The path is tried both as text and as a template, so neither kind of load can let it
    // through.
    EXPECT_EQ(Resources::load<TextAsset>(GetParam().path), nullptr);
    EXPECT_EQ(Resources::load<GameObject>(GetParam().path), nullptr);
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains(GetParam().logged)) << GetParam().path;
}

// The first path is well formed but has nothing behind it, so it is reported as not found. The
// others are refused as paths: in "Navi/../../Scenes/Uno" the first ".." only undoes "Navi" and
// the second leaves the root.
INSTANTIATE_TEST_SUITE_P(Core, ResourcePaths,
                         ::testing::Values(RefusedCase{"nessuno", "Resource not found: \"nessuno\""},
                                           RefusedCase{"../Scenes/build", "Resource path refused"},
                                           RefusedCase{"Navi/../../Scenes/Uno", "Resource path refused"},
                                           RefusedCase{"/etc/hostname", "Resource path refused"},
                                           RefusedCase{"", "Resource path refused"}));

TEST_F(Data, LinkOutOfTheRootIsRefused) {
    TempFolder outside, root;
    ASSERT_TRUE(fs::writeTextAtomic(outside.path() / "segreto.txt", "no"));
    // Neither "link" nor "cartella/segreto" contains "..", so a check of the text alone would let
    // them pass. The refusal has to come from where the links lead, for a linked file as well as
    // for a file below a linked folder.
    std::filesystem::create_symlink(outside.path() / "segreto.txt", root.path() / "link.txt");
    std::filesystem::create_directory_symlink(outside.path(), root.path() / "cartella");
    ASSERT_TRUE(fs::writeTextAtomic(root.path() / "dentro.txt", "si"));
    // The root is shared state. It is put back before the checks that follow, because a failing
    // ASSERT leaves the test at once and would skip a later restore.
    std::filesystem::path keep = Resources::root();
    Resources::setRoot(root.path());
    Log::setEcho(false);
    EXPECT_EQ(Resources::load<TextAsset>("link"), nullptr);
    EXPECT_EQ(Resources::load<TextAsset>("cartella/segreto"), nullptr);
    Log::setEcho(true);
    // An ordinary file under the same root still loads, which shows that the links were refused
    // and not the new root.
    auto inside = Resources::load<TextAsset>("dentro");
    Resources::setRoot(keep);
    EXPECT_TRUE(h.log().contains("leaves the resources folder"));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->text, "si");
}

// ---- schema errors and the registry -------------------------------------------------------------

TEST_F(Data, SchemaErrorsNameFileObjectAndFieldAndTheRestLoads) {
    Log::setEcho(false);
    GameObject* t = Resources::load<GameObject>("Rotto");
    Log::setEcho(true);
    // Schema errors do not fail the load: the object is still built and each bad part is logged.
    // Messages give the file's full path, the object's path inside it, then component and field.
    ASSERT_NE(t, nullptr);
    const std::string file = (coreAssets() / "Resources" / "Rotto.json").string();
    EXPECT_TRUE(h.log().contains(file + ": Rotto: unknown component type \"Nessuno\""));
    EXPECT_TRUE(h.log().contains(file + ": Rotto: Probe.velocita: unknown field"));
    EXPECT_TRUE(h.log().contains(file + ": Rotto/Figlio: Probe.counter: expected an integer"));
    EXPECT_TRUE(h.log().contains(file + ": Rotto/Figlio: Probe.other: no object at path \"Manca\""));
    EXPECT_EQ(t->getComponent<Probe>()->counter, 2);  // the good field of a bad component still loads
}

TEST_F(Data, SelfIncludingTemplateFailsWithoutRecursing) {
    Log::setEcho(false);
    GameObject* t = Resources::load<GameObject>("Se");
    Log::setEcho(true);
    ASSERT_NE(t, nullptr);
    // The inner copy is left out, so the outer template comes back without children.
    EXPECT_EQ(t->transform().childCount(), 0);
    EXPECT_TRUE(h.log().contains("includes itself"));
}

TEST_F(Data, RegistryRefusesDuplicatesAndCopiesFields) {
    Log::setEcho(false);
    // A clash is refused from either side: first a type that already has a name, then a name that
    // already has a type. The first pairing must survive both.
    TypeRegistry::instance().add<Probe>("ProbeAgain");
    TypeRegistry::instance().add<Shield>("Probe");
    Log::setEcho(true);
    EXPECT_EQ(h.log().count("is registered twice"), 2);
    EXPECT_EQ(TypeRegistry::instance().find("ProbeAgain"), nullptr);
    EXPECT_EQ(TypeRegistry::instance().find("Probe")->type, std::type_index(typeid(Probe)));

    Probe* a = probe("A");
    Probe* b = probe("B");
    a->counter = 5;
    a->values = {9};
    a->target = &b->gameObject();
    a->on["x"] = [](Probe&) {};
    EXPECT_TRUE(TypeRegistry::instance().copyFields(*a, *b));
    EXPECT_EQ(b->counter, 5);
    EXPECT_EQ(b->values, (std::vector<int>{9}));
    // The target of a was b's object, so b now points to itself: references are copied as they
    // are, not remapped to the receiver.
    EXPECT_EQ(b->target.get(), &b->gameObject());
    EXPECT_TRUE(b->on.empty());  // only registered fields travel
    Shield* s = b->gameObject().addComponent<Shield>();
    // Both sides must be of the same type, so a Probe cannot be copied onto a Shield.
    EXPECT_FALSE(TypeRegistry::instance().copyFields(*a, *s));
    // callMethod finds a method by name on one component and sendMessage does so through the game
    // object; both return false for a name nobody has.
    EXPECT_TRUE(TypeRegistry::instance().callMethod(*a, "ping"));
    EXPECT_FALSE(TypeRegistry::instance().callMethod(*a, "nothing"));
    EXPECT_TRUE(a->gameObject().sendMessage("ping"));
    EXPECT_FALSE(a->gameObject().sendMessage("nothing"));
}

// ---- scenes -------------------------------------------------------------------------------------

TEST_F(Data, SceneBuildsWakesAndResolvesPaths) {
    ASSERT_TRUE(h.loadScene("Uno"));
    EXPECT_EQ(SceneManager::activeSceneName(), "Uno");
    EXPECT_EQ(SceneManager::buildScenes(), (std::vector<std::string>{"Uno", "Due"}));
    // The index is the place in the build list, counted from 0.
    EXPECT_EQ(SceneManager::buildIndex("Due"), 1);
    EXPECT_FALSE(SceneManager::isInBuild("Demo"));
    // Each object runs awake and onEnable back to back, before the next object's awake.
    EXPECT_EQ(take(), (Lines{"custode.awake", "custode.onEnable", "Caccia1.awake", "Caccia1.onEnable"}));
    // The find is tested before its result is used, so a missing Torre fails the assert below
    // instead of crashing here.
    GameObject* torre = h.scene().rootObjects()[1]->transform().find("Torre")
                            ? &h.scene().rootObjects()[1]->transform().find("Torre")->gameObject()
                            : nullptr;
    ASSERT_NE(torre, nullptr);
    Probe* tp = torre->getComponent<Probe>();
    EXPECT_EQ(tp->target.get(), GameObject::find("Custode"));
    EXPECT_EQ(tp->other.get(), tp);
    GameObject* caccia = GameObject::find("Caccia1");
    ASSERT_NE(caccia, nullptr);
    EXPECT_EQ(caccia->getComponent<Probe>()->counter, 7);  // the override patches the template's
    EXPECT_EQ(caccia->getComponents<Probe>().size(), 1u);
    // The reference set in the template now leads to this instance's own Cannone, not to the
    // template's.
    EXPECT_EQ(caccia->getComponent<Probe>()->target.get(), &caccia->transform().find("Cannone")->gameObject());
    EXPECT_NEAR(caccia->transform().position().y, 5, 1e-5f);
}

TEST_F(Data, LoadSceneAtTheEndOfTheFrameKeepsSurvivors) {
    ASSERT_TRUE(h.loadScene("Uno"));
    // Held as Ref and not as raw pointers, because the scene change destroys Base and a Ref to it
    // then tests false.
    Ref<GameObject> keeper = GameObject::find("Custode");
    Ref<GameObject> base = GameObject::find("Base");
    dontDestroyOnLoad(*keeper);
    int loaded = 0;
    std::string loadedName;
    SceneManager::sceneLoaded().add([&](const std::string& n) {
        ++loaded;
        loadedName = n;
    });
    h.frames(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5f, 1e-3f);
    take();
    // The load is asked for in the middle of a frame, from an object's own update, and the switch
    // is complete when that frame ends. The flag keeps the surviving object from asking again
    // later.
    keeper->getComponent<Probe>()->on["update"] = [&](Probe&) {
        if (!loaded) SceneManager::loadScene("Due");
    };
    h.frames(1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(loadedName, "Due");
    EXPECT_EQ(SceneManager::activeSceneName(), "Due");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(base);
    EXPECT_NE(GameObject::find("Nuovo"), nullptr);
    // The level clock starts again with the new scene, while the total time runs on past the 0.5 s
    // already played.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0, 1e-6f);
    EXPECT_GT(Time::time(), 0.5f);
    Lines j = take();
    EXPECT_NE(std::find(j.begin(), j.end(), "Caccia1.onDestroy"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "Nuovo.awake"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "custode.onDestroy"), j.end());

    Log::setEcho(false);
    // A scene outside the build list is refused at once through the return value, with no frame
    // needed.
    EXPECT_FALSE(SceneManager::loadScene("Demo"));
    Log::setEcho(true);
    EXPECT_TRUE(
        h.log().contains("Scene 'Demo' couldn't be loaded because it has not been added to the build settings"));
}

TEST_F(Data, AsyncLoadWaitsAtNinetyPercentUntilAllowed) {
    ASSERT_TRUE(h.loadScene("Uno"));
    // Different from the usual 1, so the last check can tell a kept time scale from one that was
    // reset.
    Time::setTimeScale(0.5f);
    auto op = SceneManager::loadSceneAsync("Due");
    ASSERT_TRUE(op);
    // Cleared before any frame runs, so the load cannot switch scenes on its own.
    op->allowSceneActivation = false;
    // Below any real progress, so the first comparison in the loop holds whatever value it starts
    // from.
    float last = -1;
    for (int i = 0; i < 10; ++i) {
        h.frames(1);
        EXPECT_GE(op->progress(), last);
        EXPECT_LE(op->progress(), 0.9f);
        last = op->progress();
    }
    // Progress stops at 0.9 while activation is held back. The last tenth is the switch itself,
    // which takes a single frame once allowed; until then Uno stays active.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Uno");
    op->allowSceneActivation = true;
    h.frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Due");
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);  // global: survives the load
}

}  // namespace
}  // namespace zv::test
