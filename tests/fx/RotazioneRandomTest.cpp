// The random turn: drawn at every enabling about the current forward axis, on top of the rotation
// the object has; the pool's spawn rotation replaces it.
#include "fx/RotazioneRandom.hpp"

#include "PresentazioneFixture.hpp"
#include "platform/core/Random.hpp"
#include "platform/data/Resources.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv::test {
namespace {

class RotazioneRandomTest : public Presentazione {};

TEST_F(RotazioneRandomTest, TwoEnablingsAddTwoAnglesAboutTheForwardAxis) {
    // The turn draws without reseeding, so a seed set beforehand gives the angles to expect.
    Random::initState(4242);
    const float a1 = Random::range(0.0f, 360.0f), a2 = Random::range(0.0f, 360.0f);
    Random::initState(4242);
    const Quat inclinata = Quat::euler(40, 0, 0);
    GameObject* go = h.create("Detrito");
    go->transform().setRotation(inclinata);
    const Vec3 avanti = go->transform().forward();
    go->addComponent<RotazioneRandom>();
    EXPECT_EQ(go->transform().rotation(), Quat::angleAxis(a1, avanti) * inclinata);
    go->setActive(false);
    go->setActive(true);
    EXPECT_EQ(go->transform().rotation(), Quat::angleAxis(a1 + a2, avanti) * inclinata);
    EXPECT_LT(Vec3::distance(go->transform().forward(), avanti), 1e-4f);  // turned in its own plane
}

TEST_F(RotazioneRandomTest, TheSpawnRotationReplacesTheTurn) {
    GameObject* modello = Resources::templateStore().createObject("Frammento");
    modello->addComponent<RotazioneRandom>();
    ObjectPoolSystem::Clear();
    const Quat posa = Quat::euler(0, 0, 30);
    for (int volta = 0; volta < 2; ++volta) {  // a new instance, then the same one reused
        GameObject* go = ObjectPoolSystem::Spawn(modello, {1, 2, 0}, posa);
        ASSERT_TRUE(go);
        EXPECT_EQ(go->transform().rotation(), posa);
        ObjectPoolSystem::Despawn(go);
    }
    ObjectPoolSystem::Clear();
}

}  // namespace
}  // namespace zv::test
