// The object pool: reuse order, the order of activation, placement and callbacks, pre-warm counts,
// layer-5 parenting, and the faults around destroyed, foreign and forgotten objects.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "state/StateTypes.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/pool/PoolableComponent.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// What a probe saw, and the state of its object at that moment.
struct Evento {
    std::string cosa;
    std::string oggetto;
    bool attivo;
    Vec3 posizione;
};
// Global because the probes sit on clones the pool makes, out of the test's reach. Tests clear it
// midway to look at one stretch of events only.
std::vector<Evento> gEventi;

// Records every activation change and pool callback of its object.
class SondaPool : public Component, public IPoolable {
public:
    bool lancia = false;  // OnSpawn throws

    void onEnable() override { annota("onEnable"); }
    void onDisable() override { annota("onDisable"); }
    void OnSpawn() override {
        // Noted before the throw, so a callback that fails still shows up in the list.
        annota("OnSpawn");
        if (lancia) throw std::runtime_error("sonda rotta");
    }
    void OnDespawn() override { annota("OnDespawn"); }

private:
    void annota(const char* cosa) {
        // Name, active flag and position are copied at the time of the call; the object may be
        // moved or switched off afterwards without changing the entry.
        gEventi.push_back({cosa, gameObject().name(), gameObject().activeSelf(), transform().position()});
    }
};

void registraTipi() {
    registerStateTypes();
    auto& r = TypeRegistry::instance();
    // The registry outlives a single test while the harness is given this function for each one,
    // so the probe is added only if it is not there yet.
    if (r.find<SondaPool>()) return;
    // The flag is registered as a field so that setting it on a template's probe also makes the
    // probe on the clone throw.
    r.add<SondaPool>("SondaPool").field("lancia", &SondaPool::lancia);
}

// An empty name selects the events of all objects. The order is the order in which they happened,
// which the tests compare as a whole.
std::vector<std::string> eventi(const std::string& oggetto = "") {
    std::vector<std::string> out;
    for (const Evento& e : gEventi)
        if (oggetto.empty() || e.oggetto == oggetto) out.push_back(e.cosa);
    return out;
}

bool vicini(Vec3 a, Vec3 b) {
    return Vec3::distance(a, b) < 1e-4f;
}

// Pools are static and outlive a test, so they are cleared on both sides of it. The events are
// emptied last in the constructor, once the set-up is over. The destructor body runs before the
// members are destroyed, so the pools are forgotten while the harness and its engine still exist.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() : h(test::fixtures() / "pool", registraTipi) {
        installState(h.engine());
        ObjectPoolSystem::Clear();
        gEventi.clear();
    }
    ~PoolTest() override { ObjectPoolSystem::Clear(); }

    // A template in the dormant store, with one probe.
    GameObject* modello(const std::string& nome, int layer = 0) {
        GameObject* t = Resources::templateStore().createObject(nome);
        t->setLayer(layer);
        t->addComponent<SondaPool>();
        return t;
    }
    // A template that was never spawned or pre-warmed may have no pool; that counts as an empty
    // queue, so tests can ask at any point.
    static std::size_t inCoda(const GameObject* t) {
        const ObjectPool* p = ObjectPoolSystem::poolOf(t);
        return p ? p->inactiveList().size() : 0;
    }
    // Counts creations, not living instances: it does not go down when an instance is destroyed.
    // Three spawned, two of them destroyed and one more created gives 4.
    static std::size_t creati(const GameObject* t) {
        const ObjectPool* p = ObjectPoolSystem::poolOf(t);
        return p ? p->instancesCreated() : 0;
    }

    test::Harness h;
};

TEST_F(PoolTest, SpawnGiveBackSpawnReusesTheSameInstanceActiveAtTheNewPlace) {
    GameObject* t = modello("Colpo");
    GameObject* a = ObjectPoolSystem::Spawn(t, {1, 2, 0}, Quat::euler(0, 0, 30));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Colpo(Clone)");
    ASSERT_TRUE(ObjectPoolSystem::Despawn(a));
    EXPECT_FALSE(a->activeSelf());

    GameObject* b = ObjectPoolSystem::Spawn(t, {-3, 7, 0}, Quat::euler(0, 0, 90));
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_TRUE(vicini(b->transform().position(), {-3, 7, 0}));
    EXPECT_NEAR(b->transform().eulerAngles().z, 90.f, 1e-3f);
    // Still one creation after two spawns, so the second came from the queue.
    EXPECT_EQ(creati(t), 1u);
    EXPECT_TRUE(ObjectPoolSystem::isHandedOut(b));
}

TEST_F(PoolTest, InstancesGivenBackAreReusedOldestFirst) {
    GameObject* t = modello("Colpo");
    struct Caso {
        const char* nome;
        std::vector<int> restituzione;  // indexes of the three spawned instances, in giving-back order
    } casi[] = {{"in order", {0, 1, 2}}, {"reversed", {2, 1, 0}}, {"mixed", {1, 2, 0}}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<GameObject*> fuori;
        for (int i = 0; i < 3; ++i) fuori.push_back(ObjectPoolSystem::Spawn(t));
        for (int i : c.restituzione) ASSERT_TRUE(ObjectPoolSystem::Despawn(fuori[i]));
        // For "reversed", instances go back as 2, 1, 0 and must come out as 2, 1, 0. A last-in,
        // first-out pool would hand out 0 first.
        for (int i : c.restituzione) EXPECT_EQ(ObjectPoolSystem::Spawn(t), fuori[i]);
        // Puts all three back in the queue, so the next case starts with three to reuse and
        // creates none; that is why the total after three cases is 3.
        for (GameObject* g : fuori) ObjectPoolSystem::Despawn(g);
    }
    EXPECT_EQ(creati(t), 3u);
}

TEST_F(PoolTest, SpawnActivatesThenPlacesThenNotifiesAndGivingBackNotifiesWhileActive) {
    GameObject* t = modello("Colpo");
    // This first round only creates the instance. The three places differ on purpose: {4, 4, 0}
    // here, {0, 0, 0} after it is given back, {5, 6, 0} on reuse, so a recorded position tells at
    // which stage it was read.
    GameObject* a = ObjectPoolSystem::Spawn(t, {4, 4, 0}, Quat{});
    ObjectPoolSystem::Despawn(a);
    a->transform().setPosition({0, 0, 0});  // where the game parks returned objects
    gEventi.clear();

    ObjectPoolSystem::Spawn(t, {5, 6, 0}, Quat{});
    ObjectPoolSystem::Despawn(a);
    ASSERT_EQ(eventi(), (std::vector<std::string>{"onEnable", "OnSpawn", "OnDespawn", "onDisable"}));
    // Enable callbacks of a reused instance run where it was given back; OnSpawn sees it placed.
    EXPECT_TRUE(vicini(gEventi[0].posizione, {0, 0, 0}));
    EXPECT_TRUE(gEventi[1].attivo);
    EXPECT_TRUE(vicini(gEventi[1].posizione, {5, 6, 0}));
    EXPECT_TRUE(gEventi[2].attivo);
    // OnDespawn still saw the object active; by onDisable the flag is already down. Cleanup that
    // needs an active object therefore belongs in OnDespawn.
    EXPECT_FALSE(gEventi[3].attivo);
}

TEST_F(PoolTest, PoolablesAreTheObjectsOwnComponentsInOrderNotTheChildrens) {
    GameObject* t = Resources::load<GameObject>("Prefabbricati/Prova/Colpo");
    ASSERT_NE(t, nullptr);
    GameObject* a = ObjectPoolSystem::Spawn(t);
    ObjectPoolSystem::Despawn(a);
    // The root has two probes. Each phase finishes for both before the next begins, so when the
    // first OnSpawn runs, the sibling has already been enabled.
    EXPECT_EQ(eventi("Colpo(Clone)"), (std::vector<std::string>{"onEnable", "onEnable", "OnSpawn", "OnSpawn",
                                                                "OnDespawn", "OnDespawn", "onDisable", "onDisable"}));
    // The child is switched on and off with its parent but gets neither OnSpawn nor OnDespawn.
    EXPECT_EQ(eventi("Scia"), (std::vector<std::string>{"onEnable", "onDisable"}));
}

TEST_F(PoolTest, APoolableThatThrowsIsLoggedAndSpawningGoesOn) {
    GameObject* t = modello("Colpo");
    t->getComponent<SondaPool>()->lancia = true;
    // Added after the throwing probe, with its own flag left false. Its OnSpawn in the list below
    // shows that one failure does not cut off the components after it.
    t->addComponent<SondaPool>();
    GameObject* a = ObjectPoolSystem::Spawn(t, {1, 1, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "sonda rotta"));
    EXPECT_EQ(eventi(), (std::vector<std::string>{"onEnable", "onEnable", "OnSpawn", "OnSpawn"}));
    EXPECT_TRUE(ObjectPoolSystem::Despawn(a));
}

TEST_F(PoolTest, PrewarmOnlyTopsTheQueueUpToTheCount) {
    struct Caso {
        int giaInCoda;
        int quanti;
        std::size_t nuovi;
        std::size_t inCodaDopo;
    } casi[] = {{0, 5, 5, 5}, {2, 5, 3, 5}, {0, 0, 0, 0}, {3, 0, 0, 3}, {3, -2, 0, 3}, {6, 4, 0, 6}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.giaInCoda << " queued, pre-warm " << c.quanti);
        // A new template each round, under the same name. Pools go by the template object, not its
        // name, so each case starts with an empty queue.
        GameObject* t = modello("Nemico");
        ObjectPoolSystem::Prewarm(t, c.giaInCoda);
        std::size_t prima = creati(t);
        ObjectPoolSystem::Prewarm(t, c.quanti);
        EXPECT_EQ(creati(t) - prima, c.nuovi);
        EXPECT_EQ(inCoda(t), c.inCodaDopo);
        // Pre-warming with 0 need not leave a pool behind, so the lists are checked only when
        // there is one.
        if (const ObjectPool* p = ObjectPoolSystem::poolOf(t)) {
            EXPECT_TRUE(p->activeList().empty());
            for (const PoolEntry& e : p->inactiveList()) EXPECT_FALSE(e.instance->activeSelf());
        }
    }
}

TEST_F(PoolTest, EveryPrewarmedInstanceGoesOnceThroughTheWholeCycle) {
    GameObject* t = modello("Nemico");
    ObjectPoolSystem::Prewarm(t, 2);
    // Both instances are spawned before either is given back. Giving the first back at once would
    // let the second spawn reuse it, and only one instance would exist.
    EXPECT_EQ(eventi(), (std::vector<std::string>{"onEnable", "OnSpawn", "onEnable", "OnSpawn", "OnDespawn",
                                                  "onDisable", "OnDespawn", "onDisable"}));
}

TEST_F(PoolTest, ObjectsThePoolDoesNotHandOutAreRefusedAndLeftUntouched) {
    GameObject* t = modello("Colpo");
    GameObject* estraneo = h.create("Estraneo");
    EXPECT_FALSE(ObjectPoolSystem::Despawn(estraneo));
    EXPECT_TRUE(h.log().contains(LogLevel::Info, "Object Estraneo not managed by pool system!"));
    EXPECT_TRUE(estraneo->activeSelf());

    // A template is not an instance either.
    EXPECT_FALSE(ObjectPoolSystem::Despawn(t));
    EXPECT_TRUE(h.log().contains("Object Colpo not managed by pool system!"));

    EXPECT_FALSE(ObjectPoolSystem::Despawn(nullptr));
    EXPECT_TRUE(h.log().contains("Object null not managed by pool system!"));

    GameObject* a = ObjectPoolSystem::Spawn(t);
    ASSERT_TRUE(ObjectPoolSystem::Despawn(a));
    // Drops earlier messages, so the count of 1 below can only come from the second attempt to
    // give the object back.
    h.log().clear();
    EXPECT_FALSE(ObjectPoolSystem::Despawn(a));
    EXPECT_EQ(h.log().count("Object Colpo(Clone) not managed by pool system!"), 1);
    // A second entry for the same object would let two later spawns hand out one instance to two
    // users.
    EXPECT_EQ(inCoda(t), 1u);
}

TEST_F(PoolTest, ClearForgetsEveryPoolWithoutTouchingInstances) {
    GameObject* t = modello("Colpo");
    GameObject* fuori = ObjectPoolSystem::Spawn(t);
    GameObject* inCodaPrima = ObjectPoolSystem::Spawn(t);
    ObjectPoolSystem::Despawn(inCodaPrima);
    gEventi.clear();

    ObjectPoolSystem::Clear();
    EXPECT_EQ(ObjectPoolSystem::poolCount(), 0u);
    // Clearing drops the bookkeeping only: no OnDespawn and no onDisable reach the instances.
    EXPECT_TRUE(eventi().empty());
    EXPECT_TRUE(fuori->activeSelf());
    // An instance handed out before the clear can no longer be given back. It stays active, so
    // whoever holds it has to dispose of it.
    EXPECT_FALSE(ObjectPoolSystem::Despawn(fuori));
    EXPECT_TRUE(h.log().contains("Object Colpo(Clone) not managed by pool system!"));
    EXPECT_TRUE(fuori->activeSelf());

    GameObject* nuovo = ObjectPoolSystem::Spawn(t);
    EXPECT_NE(nuovo, fuori);
    EXPECT_NE(nuovo, inCodaPrima);
    // The template gets a new pool that counts from the start; the two earlier creations are gone
    // from the total.
    EXPECT_EQ(creati(t), 1u);
}

TEST_F(PoolTest, QueuedInstancesDestroyedByTheSceneAreSkipped) {
    GameObject* t = modello("Colpo");
    GameObject* genitore = h.create("Genitore");
    GameObject* a = ObjectPoolSystem::Spawn(t);
    GameObject* b = ObjectPoolSystem::Spawn(t);
    GameObject* c = ObjectPoolSystem::Spawn(t);
    a->transform().setParent(&genitore->transform());
    Ref<GameObject> refA = a;
    for (GameObject* g : {a, b, c}) ObjectPoolSystem::Despawn(g);

    destroy(genitore);  // takes the queued A with it
    destroy(c);
    // Destruction is carried out during the frame, so one has to pass before the references read
    // as empty.
    h.frames(1);
    ASSERT_FALSE(refA);

    // The queue was a, b, c with a and c dead. The dead head is passed over and b comes out; the
    // next spawn finds only c, drops it and creates a fourth instance.
    EXPECT_EQ(ObjectPoolSystem::Spawn(t), b);
    GameObject* nuovo = ObjectPoolSystem::Spawn(t);
    EXPECT_NE(nuovo, nullptr);
    EXPECT_TRUE(nuovo->activeSelf());
    EXPECT_EQ(creati(t), 4u);
    EXPECT_TRUE(ObjectPoolSystem::poolOf(t)->inactiveList().empty());
}

TEST_F(PoolTest, AQueuedInstanceBeingDestroyedThisFrameIsNotHandedOut) {
    GameObject* t = modello("Colpo");
    GameObject* a = ObjectPoolSystem::Spawn(t);
    ObjectPoolSystem::Despawn(a);
    destroy(a);
    // No frame has run since destroy, so the object still exists and is only marked. The pool has
    // to heed the mark, not just whether the reference is empty.
    GameObject* b = ObjectPoolSystem::Spawn(t);
    EXPECT_NE(b, a);
    EXPECT_EQ(creati(t), 2u);
}

TEST_F(PoolTest, GivingBackAnInstanceThatIsBeingDestroyedIsRefused) {
    GameObject* t = modello("Colpo");
    GameObject* a = ObjectPoolSystem::Spawn(t);
    destroy(a);
    gEventi.clear();
    EXPECT_FALSE(ObjectPoolSystem::Despawn(a));
    EXPECT_TRUE(h.log().contains("Object Colpo(Clone) not managed by pool system!"));
    // The refusal comes before any callback, so a dying object sees neither OnDespawn nor
    // onDisable from the pool.
    EXPECT_TRUE(eventi().empty());
    EXPECT_FALSE(ObjectPoolSystem::isHandedOut(a));
    // Although refused, the instance also leaves the active list, so the pool keeps no entry for
    // an object about to vanish.
    EXPECT_TRUE(ObjectPoolSystem::poolOf(t)->activeList().empty());
    h.frames(1);
    EXPECT_EQ(ObjectPoolSystem::Spawn(t)->name(), "Colpo(Clone)");
}

TEST_F(PoolTest, HandedOutInstancesDestroyedWithTheirParentAreDroppedFromTheBooks) {
    GameObject* t = modello("Colpo");
    GameObject* genitore = h.create("Genitore");
    GameObject* a = ObjectPoolSystem::Spawn(t);
    a->transform().setParent(&genitore->transform());
    destroy(genitore);
    h.frames(1);
    ObjectPoolSystem::Spawn(t);  // a creation sweeps the dead
    // Would be 2 if the dead instance were still listed beside the new one.
    EXPECT_EQ(ObjectPoolSystem::poolOf(t)->activeList().size(), 1u);
}

TEST_F(PoolTest, NewUiLayerInstancesGoUnderCanvasWorldAtTheRequestedWorldPlace) {
    ASSERT_TRUE(h.loadScene("PoolLivello"));
    GameObject* canvas = GameObject::findWithTag("CanvasWorld");
    ASSERT_NE(canvas, nullptr);
    GameObject* t = Resources::load<GameObject>("Prefabbricati/Prova/Punti");
    ASSERT_NE(t, nullptr);

    GameObject* a = ObjectPoolSystem::Spawn(t, {1, 2, 0}, Quat{});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parent(), &canvas->transform());
    EXPECT_TRUE(vicini(a->transform().position(), {1, 2, 0}));
    // Local scale is kept as the template has it, not corrected for the canvas's scale.
    EXPECT_TRUE(vicini(a->transform().localScale(), {2, 2, 1}));

    // Same canvas and same place, but layer 12: only the layer decides on the parent, so this one
    // stays at the root.
    GameObject* colpo = ObjectPoolSystem::Spawn(modello("Colpo", 12), {1, 2, 0}, Quat{});
    EXPECT_EQ(colpo->transform().parent(), nullptr);
}

TEST_F(PoolTest, UiLayerInstancesWithoutCanvasWorldStayAtTheRoot) {
    GameObject* a = ObjectPoolSystem::Spawn(modello("Punti", 5), {1, 2, 0}, Quat{});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_TRUE(vicini(a->transform().position(), {1, 2, 0}));
    // A missing canvas costs only the parenting: the instance is still created, placed and
    // returned, with a warning.
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "CanvasWorld"));
}

TEST_F(PoolTest, ANullTemplateGivesNoInstance) {
    EXPECT_EQ(ObjectPoolSystem::Spawn(nullptr), nullptr);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "null template"));
    // Neither call may leave a pool filed under null, hence the count of 0.
    ObjectPoolSystem::Prewarm(nullptr, 3);
    EXPECT_EQ(ObjectPoolSystem::poolCount(), 0u);
}

TEST_F(PoolTest, EverySceneUnloadForgetsThePools) {
    ASSERT_TRUE(h.loadScene("PoolLivello"));
    GameObject* t = Resources::load<GameObject>("Prefabbricati/Prova/Colpo");
    ObjectPoolSystem::Prewarm(t, 3);
    // Takes one of the three pre-warmed instances, so two stay queued and front() below has an
    // entry to return.
    GameObject* superstite = ObjectPoolSystem::Spawn(t);
    Ref<GameObject> inCodaRef = ObjectPoolSystem::poolOf(t)->inactiveList().front().instance;
    // Lets this instance outlive the scene change, while the queued ones go down with their scene.
    // Both sides are needed to see that the pools forget living objects too.
    dontDestroyOnLoad(*superstite);

    ASSERT_TRUE(h.loadScene("PoolVuota"));
    EXPECT_EQ(ObjectPoolSystem::poolCount(), 0u);
    EXPECT_FALSE(inCodaRef);
    ASSERT_TRUE(superstite->activeSelf());
    EXPECT_FALSE(ObjectPoolSystem::Despawn(superstite));
    EXPECT_TRUE(h.log().contains("Object Colpo(Clone) not managed by pool system!"));
    EXPECT_TRUE(superstite->activeSelf());

    GameObject* nuovo = ObjectPoolSystem::Spawn(t);
    EXPECT_NE(nuovo, superstite);
    EXPECT_EQ(creati(t), 1u);
}

TEST_F(PoolTest, DumpListsWritesBothListsOfEveryPool) {
    GameObject* t = modello("Colpo");
    GameObject* a = ObjectPoolSystem::Spawn(t);
    ObjectPoolSystem::Spawn(t);
    ObjectPoolSystem::Despawn(a);
    h.log().clear();
    ObjectPoolSystem::DumpLists();
    std::vector<std::string> righe;
    for (const LogLine& l : h.log().lines()) righe.push_back(l.text);
    // One instance is queued and one handed out. Both have the same name, so only the heading
    // above each line tells them apart.
    EXPECT_EQ(righe, (std::vector<std::string>{"Colpo, ObjectPool", "\tInactiveList", "\t\tColpo(Clone)",
                                               "\tActiveList", "\t\tColpo(Clone)"}));
}

}  // namespace
}  // namespace zv
