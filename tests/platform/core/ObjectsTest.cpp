/*
 * Checks how long objects and components live, how they are found, and how trees are cloned. Refs
 * serve as witnesses of destruction, because they turn null when their target goes, where a raw
 * pointer would dangle. Deferred destruction hides a component at once but frees it at the end of
 * the frame, whereas destroyImmediate acts during the call. The lookup tests share one small
 * hierarchy with inactive parts, and the cloning tests start from a template in the dormant store,
 * from which clones are made into the running scene.
 */
#include <gtest/gtest.h>

#include <ranges>

#include "Probe.hpp"
#include "platform/core/Engine.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"

namespace zv::test {
namespace {

using Destroy = EngineTest;

TEST_F(Destroy, ObjectGoesAtTheEndOfTheFrameWithItsChildren) {
    Probe* parent = probe("P");
    Probe* child = probe("C", &parent->gameObject());
    Ref<GameObject> pRef = &parent->gameObject();
    Ref<Probe> cRef = child;
    bool aliveInLateUpdate = false;
    // The request is made in update, yet the object has to survive the rest of the frame, which
    // the child's lateUpdate confirms.
    parent->on["update"] = [](Probe& p) { destroy(&p.gameObject()); };
    child->on["lateUpdate"] = [&](Probe&) { aliveInLateUpdate = static_cast<bool>(pRef); };
    take();
    h.frames(1);
    EXPECT_TRUE(aliveInLateUpdate);
    EXPECT_FALSE(pRef);
    EXPECT_FALSE(cRef);
    EXPECT_EQ(pRef, nullptr);
    EXPECT_EQ(h.scene().objectCount(), 0u);
    Lines j = take();
    // The frame's start, update and lateUpdate lines come first; only the teardown at the end
    // matters here. The whole tree is disabled before anything in it is destroyed, parent before
    // child in both passes.
    Lines tail(j.end() - 4, j.end());
    EXPECT_EQ(tail, (Lines{"P.onDisable", "C.onDisable", "P.onDestroy", "C.onDestroy"}));
}

TEST_F(Destroy, ComponentGoesAndTheObjectStays) {
    Probe* p = probe("P");
    Ref<Probe> ref = p;
    destroy(p);
    // The raw pointer may still be used here because the component is freed later; after the next
    // frame only the Ref can be asked.
    EXPECT_EQ(p->gameObject().getComponent<Probe>(), nullptr);  // hidden at once
    EXPECT_TRUE(ref);                                           // freed only at the end of the frame
    h.frames(1);
    EXPECT_FALSE(ref);
    ASSERT_NE(h.scene().find("P"), nullptr);
}

TEST_F(Destroy, DelayedByScaledSeconds) {
    Ref<GameObject> g = h.create("G");
    destroy(g.get(), 0.5f);
    // At 0.45 s the delay of 0.5 s has not run out; the next 0.1 s brings the total to 0.55 s.
    h.seconds(0.45f);
    EXPECT_TRUE(g);
    h.seconds(0.1f);
    EXPECT_FALSE(g);
}

TEST_F(Destroy, DestroysAskedDuringDestructionAreDoneInTheSameFrame) {
    Probe* a = probe("A");
    Ref<GameObject> b = h.create("B");
    // This runs while the end-of-frame destruction is under way, so B is added to work already in
    // progress and must not wait for another frame.
    a->on["onDestroy"] = [&](Probe&) { destroy(b.get()); };
    destroy(&a->gameObject());
    h.frames(1);
    EXPECT_FALSE(b);
}

TEST_F(Destroy, TransformIsRefused) {
    Log::setEcho(false);
    GameObject* g = h.create("G");
    destroy(&g->transform());
    h.frames(1);
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains("Destroying the Transform of \"G\" is not allowed"));
    // The refusal leaves the object itself in the scene too.
    EXPECT_EQ(h.scene().find("G"), g);
}

TEST_F(Destroy, ImmediateFromAnotherObjectsCallbacks) {
    // Tearing down other objects inside update, a timer and a routine must not disturb the phase
    // being run.
    std::vector<Ref<GameObject>> victims;
    for (int i = 0; i < 6; ++i) victims.push_back(&probe("V" + std::to_string(i))->gameObject());
    Probe* killer = probe("K");
    // In the first frame update removes V0, the timer it sets removes V1 and V2, and lateUpdate
    // removes V3. In the second frame the same calls run again with Refs that have become null.
    killer->on["update"] = [&](Probe& k) {
        h.scene().destroyImmediate(victims[0].get());
        k.invoke("ping", 0);
    };
    killer->on["ping"] = [&](Probe&) {
        h.scene().destroyImmediate(victims[1].get());
        h.scene().destroyImmediate(victims[2].get());
    };
    killer->on["lateUpdate"] = [&](Probe&) { h.scene().destroyImmediate(victims[3].get()); };
    // These timers are pending in the same frame as the killer's, so objects are torn down while
    // other objects' timers are waiting.
    for (int i = 4; i < 6; ++i) victims[static_cast<std::size_t>(i)]->getComponent<Probe>()->invoke("ping", 0);
    h.frames(2);
    for (auto& v : victims | std::views::take(4)) EXPECT_FALSE(v);
    // V4, V5 and the killer are left of the seven objects.
    EXPECT_EQ(h.scene().objectCount(), 3u);
}

TEST(RefTest, ComparesByTarget) {
    Harness h;
    GameObject* a = h.create("A");
    GameObject* b = h.create("B");
    Ref<GameObject> ra = a, ra2 = a, rb = b, none;
    EXPECT_EQ(ra, ra2);
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(ra == a);
    EXPECT_FALSE(none);
    EXPECT_EQ(none, nullptr);
    // A Ref converts to a Ref of a base type and keeps the same target.
    Ref<Object> up = ra;
    EXPECT_EQ(up.get(), static_cast<Object*>(a));
    // No frame is needed: the Refs are null as soon as this returns, and so equal to one that was
    // never set.
    h.scene().destroyImmediate(a);
    EXPECT_EQ(ra, none);  // both null now
}

// ---- lookups ------------------------------------------------------------------------------------

class Lookups : public EngineTest {
protected:
    // Root1 { a { b { c (inactive) } }, Twin }, Root2 (inactive) { Twin }, Root3 { Twin (tag Enemy) }
    Lookups() {
        root1 = h.create("Root1");
        a = h.create("a", root1);
        b = h.create("b", a);
        c = h.create("c", b);
        c->setActive(false);
        twin1 = h.create("Twin", root1);
        root2 = h.create("Root2");
        twin2 = h.create("Twin", root2);
        // Only the parent is switched off. Its Twin keeps its own active flag and is inactive
        // through the hierarchy.
        root2->setActive(false);
        root3 = h.create("Root3");
        twin3 = h.create("Twin", root3);
        // The tag also goes to the inactive c and to the Twin under Root2, so the tag searches
        // have to leave them out by themselves.
        for (GameObject* g : {twin1, twin2, twin3, c}) g->setTag("Enemy");
    }
    GameObject *root1, *a, *b, *c, *twin1, *root2, *twin2, *root3, *twin3;
};

TEST_F(Lookups, FindSeesActiveObjectsInHierarchyOrder) {
    EXPECT_EQ(GameObject::find("Twin"), twin1);
    // With the first match off, the search has to skip it and the one under Root2 before it
    // reaches Root3's.
    twin1->setActive(false);
    EXPECT_EQ(GameObject::find("Twin"), twin3);  // Root2's is inactive
    EXPECT_EQ(GameObject::find("c"), nullptr);
    EXPECT_EQ(GameObject::find("Root1/a/b"), b);
    // The path is right, but an inactive object at its end is not returned.
    EXPECT_EQ(GameObject::find("Root1/a/b/c"), nullptr);
    EXPECT_EQ(GameObject::find("Nobody"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Enemy"), twin3);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{twin3}));
    twin1->setActive(true);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{twin1, twin3}));
}

TEST_F(Lookups, TransformFindWalksPathsAndSeesInactiveObjects) {
    // Unlike GameObject::find, the search from a transform returns inactive objects, and its path
    // starts below that transform.
    EXPECT_EQ(root1->transform().find("a/b/c"), &c->transform());
    EXPECT_EQ(root2->transform().find("Twin"), &twin2->transform());
    EXPECT_EQ(root1->transform().find("a/x"), nullptr);
    EXPECT_EQ(root1->transform().find("b"), nullptr);  // children only, not grandchildren
}

TEST_F(Lookups, SiblingOrderAndRoots) {
    EXPECT_EQ(h.scene().rootObjects(), (std::vector<GameObject*>{root1, root2, root3}));
    EXPECT_EQ(a->transform().siblingIndex(), 0);
    EXPECT_EQ(twin1->transform().siblingIndex(), 1);
    a->transform().setAsLastSibling();
    EXPECT_EQ(root1->transform().child(0), &twin1->transform());
    EXPECT_EQ(root1->transform().child(1), &a->transform());
    // Still found after its sibling moved behind it.
    EXPECT_EQ(GameObject::find("Twin"), twin1);
    // Roots have a sibling order as well, which is the order of the scene's root list.
    root1->transform().setAsLastSibling();
    EXPECT_EQ(h.scene().rootObjects(), (std::vector<GameObject*>{root2, root3, root1}));
    EXPECT_EQ(root1->transform().siblingIndex(), 2);
    root1->transform().setSiblingIndex(0);
    EXPECT_EQ(h.scene().rootObjects().front(), root1);
    // A new child goes last.
    GameObject* d = h.create("d", root1);
    // Root1 already has two children, at 0 and 1.
    EXPECT_EQ(d->transform().siblingIndex(), 2);
}

TEST_F(Lookups, ComponentSearches) {
    Probe* onC = c->addComponent<Probe>();
    Probe* onB = b->addComponent<Probe>();
    Shield* shield = twin3->addComponent<Shield>();

    EXPECT_EQ(root1->getComponentInChildren<Probe>(), onB);
    // Switching b off also hides c below it, so only a search that includes inactive objects finds
    // a probe.
    b->setActive(false);
    EXPECT_EQ(root1->getComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root1->getComponentInChildren<Probe>(true), onB);
    h.scene().destroyImmediate(onB);
    // With b's probe gone, the search goes one level deeper and reaches c's.
    EXPECT_EQ(root1->getComponentInChildren<Probe>(true), onC);
    // The search upwards starts at the object itself, and here it works from an inactive one.
    EXPECT_EQ(c->getComponentInParent<Transform>(), &c->transform());
    EXPECT_EQ(twin3->getComponentInParent<Shield>(), shield);

    GameObject* leaf = h.create("leaf", twin3);
    EXPECT_EQ(leaf->getComponentInParent<Shield>(), shield);
    EXPECT_EQ(leaf->getComponentInParent<Probe>(), nullptr);

    EXPECT_EQ(h.scene().findObjectOfType<Shield>(), shield);
    EXPECT_EQ(h.scene().findObjectOfType<Probe>(), nullptr);  // only the inactive c has one
    EXPECT_EQ(h.scene().findObjectOfType<Probe>(true), onC);

    twin3->addComponent<Probe>();
    // Damageable is a plain interface and not a component type, so the match is made on what each
    // component implements. Shield does, Probe does not.
    auto hurt = twin3->getComponents<Damageable>();
    ASSERT_EQ(hurt.size(), 1u);
    EXPECT_EQ(hurt[0]->hp(), 3);
    EXPECT_EQ(twin3->getComponents<Component>().size(), 3u);  // Transform, Shield, Probe
    EXPECT_EQ(twin3->getComponent("Shield"), shield);
}

TEST_F(Lookups, AddComponentAtRunTimeWakesAtOnceOnlyWhenActive) {
    take();
    // The label is set after awake and onEnable have run, so their lines still carry the object's
    // name, "Twin".
    twin1->addComponent<Probe>()->label = "on";
    // Root2 is off, so this probe adds no lines to the journal.
    twin2->addComponent<Probe>();
    EXPECT_EQ(take(), (Lines{"Twin.awake", "Twin.onEnable"}));
    EXPECT_EQ(twin1->addComponent("NoSuchType"), nullptr);
    EXPECT_TRUE(h.log().contains("Unknown component type \"NoSuchType\""));
    // A second Probe on the same object is accepted.
    ASSERT_NE(twin1->addComponent("Probe"), nullptr);
}

// ---- instantiate --------------------------------------------------------------------------------

class Instantiate : public EngineTest {
protected:
    // A template in the dormant store: Ship { Gun (Probe -> target = Ship, other = Gun's probe), Tail }
    Instantiate() {
        Scene& store = Resources::templateStore();
        ship = store.createObject("Ship");
        gun = store.createObject("Gun", ship);
        store.createObject("Tail", ship)->setActive(false);
        Probe* p = gun->addComponent<Probe>();
        // One reference to the root of the tree and one from the probe to itself: both point
        // inside the template and have to be redirected in a clone.
        p->target = ship;
        p->other = p;
        p->values = {1, 2, 3};
        p->speed = 2.5f;
        // Lives in the running scene, not in the template store, and stands for a target that is
        // not part of the cloned tree.
        outside = h.create("Outside");
    }
    GameObject *ship, *gun, *outside;
};

TEST_F(Instantiate, NamesTheCloneAndRemapsReferencesInsideTheTree) {
    GameObject* clone = instantiate(ship, Vec3{1, 2, 0}, Quat::euler(0, 0, 90));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Ship(Clone)");
    // The template belongs to the dormant store, but its clone is placed in the running scene.
    EXPECT_EQ(&clone->scene(), &h.scene());
    Transform* g = clone->transform().find("Gun");
    ASSERT_NE(g, nullptr);
    // Only the root of the clone gets the suffix.
    EXPECT_EQ(g->gameObject().name(), "Gun");
    Probe* p = g->gameObject().getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    // Had the references been copied as they are, these two would still lead to the template's
    // objects.
    EXPECT_EQ(p->target.get(), clone);
    EXPECT_EQ(p->other.get(), p);
    EXPECT_EQ(p->values, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_FALSE(clone->transform().find("Tail")->gameObject().activeSelf());
    // Position and rotation are compared with a tolerance, as the angle passes through a
    // quaternion and back.
    EXPECT_NEAR(clone->transform().position().y, 2, 1e-5f);
    EXPECT_NEAR(clone->transform().eulerAngles().z, 90, 1e-3f);
}

TEST_F(Instantiate, KeepsReferencesToObjectsOutsideTheTree) {
    // The target is not in the tree being cloned, so there is no counterpart to redirect it to and
    // it is kept.
    gun->getComponent<Probe>()->target = outside;
    GameObject* clone = instantiate(ship);
    EXPECT_EQ(clone->transform().find("Gun")->gameObject().getComponent<Probe>()->target.get(), outside);
}

TEST_F(Instantiate, TemplateChangesShowInLaterClones) {
    GameObject* first = instantiate(ship);
    // Changes the template between two clones: the first keeps the 2.5 it was given, the second
    // starts with 9.
    gun->getComponent<Probe>()->speed = 9;
    GameObject* second = instantiate(ship);
    EXPECT_FLOAT_EQ(first->transform().find("Gun")->gameObject().getComponent<Probe>()->speed, 2.5f);
    EXPECT_FLOAT_EQ(second->transform().find("Gun")->gameObject().getComponent<Probe>()->speed, 9);
}

TEST_F(Instantiate, ClonesALiveObjectAndWakesTheClone) {
    GameObject* live = instantiate(ship);
    // Drops the lines of the first clone, so the check below sees the second one alone.
    take();
    GameObject* copy = instantiate(live, &outside->transform());
    // The source is already called "Ship(Clone)", and the suffix is added to that name.
    EXPECT_EQ(copy->name(), "Ship(Clone)(Clone)");
    EXPECT_EQ(copy->transform().parent(), &outside->transform());
    Probe* p = copy->transform().find("Gun")->gameObject().getComponent<Probe>();
    // The reference leads to the new copy and not to the live object it was cloned from.
    EXPECT_EQ(p->target.get(), copy);
    EXPECT_EQ(take(), (Lines{"Gun.awake", "Gun.onEnable"}));
    EXPECT_EQ(instantiate(nullptr), nullptr);
}

}  // namespace
}  // namespace zv::test
