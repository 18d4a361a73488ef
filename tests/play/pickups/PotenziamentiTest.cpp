// Power-up pick-ups in the level: what the generator gives them (missiles, balls), the owned ones it
// does not spawn again, and what a touch of the ship switches on and shows in the inventory bar.
#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/pickups/Potenzia.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestioneBarraScudo.hpp"
#include "play/weapons/MissiliARicerca.hpp"

namespace zv::test {
namespace {

// Parking place for the ship, far below where the pick-ups spawn, so that contact happens only
// when a test asks for it.
constexpr Vec3 lontano{0, -50, 0};

// Fixture with a physics level, the inventory bar, two ship parts that start off and a ship that
// can touch things. Pick-ups come from the generator or are built by hand. The tests then follow
// them to the part that is switched on, the entry and icon in the bar and, for missiles, the
// launcher's count.
class Potenziamenti : public AmbienteGioco {
protected:
    Potenziamenti() {
        gestore = livelloConFisica().gestore;
        GameObject* canvas = h.create("CanvasScreen");
        inventario = h.create("TavolaElementiPosseduti", canvas)->addComponent<Inventario>();
        gestore->tavolaElementi = &inventario->gameObject();
        for (const char* nome : {"MissiliARicerca1", "Potenziamento5"}) {
            GameObject* parte = h.create(nome);
            parte->setActive(false);
            gestore->componentiNave.emplace_back(parte);
        }
        nave = h.create("PlayerShip");
        nave->setLayer(8);
        conSprite(nave);
        // A kinematic body is not pulled by gravity, so the ship stays exactly where a test puts
        // it.
        nave->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        nave->addComponent<CircleCollider2D>()->setRadius(0.3f);
        nave->transform().setPosition(lontano);
        gestore->astronave = nave;
        // The generator's state is shared and outlives a single test, so it is pointed at this
        // test's controller and bar here and reset in the destructor.
        auto& s = GeneratoreElementi::stato();
        s.gestore = gestore;
        s.tavolaElementi = &inventario->gameObject();
        h.frames(1);
        alto = GeneratoreElementi::limitiSchermo().alto;
    }
    // Without the reset the next test would start with a generator that still refers to this
    // test's objects.
    ~Potenziamenti() override { GeneratoreElementi::reimposta(); }

    std::vector<GameObject*> presenti() { return GameObject::findGameObjectsWithTag("Collezionabile"); }
    // Builds a list with one active map element at the screen's top edge. A quantity of 0 means
    // that the record names no missile count.
    std::vector<ElementoMappa> record(const char* nome, std::int32_t quantita = 0) {
        ElementoMappa e;
        e.nome = nome;
        e.posizione = {0, alto, 0};
        e.attivo = true;
        e.quantita = quantita;
        return {e};
    }
    GameObject* parte(const char* nome) const {
        for (const Ref<GameObject>& g : gestore->componentiNave)
            if (g->name() == nome) return g.get();
        return nullptr;
    }
    // The ship on the pick-up once it has shown itself, then away again.
    void tocca(GameObject* p) {
        h.seconds(1.1f);
        nave->transform().setPosition(p->transform().position());
        // The contact needs simulated frames to be noticed; setting the position alone does not
        // deliver it.
        h.frames(2);
        // Moving away again matters when a second pick-up is spawned at the same spot, since the
        // ship would otherwise be on it from its first frame.
        nave->transform().setPosition(lontano);
        h.frames(1);
    }

    Gestore* gestore = nullptr;
    Inventario* inventario = nullptr;
    GameObject* nave = nullptr;
    float alto = 0;
};

TEST_F(Potenziamenti, TheMapsPowerUpsComeWithTheirBallsAndMissilesUnlessTheirPartIsOwned) {
    struct Caso {
        const char* nome;
        std::int32_t quantita;
        bool posseduto;
        bool generato;
    } casi[] = {
        {"Potenziamento_5", 0, false, true},
        {"Potenziamento_5", 0, true, false},  // its part is in the inventory: handled, nothing spawned
        {"MissiliARicerca_1", 3, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome + std::string(c.posseduto ? " owned" : ""));
        // Drops are counted by tag across the scene, so those of the previous row have to go
        // before the count means anything.
        for (GameObject* go : presenti()) ObjectPoolSystem::Despawn(go);
        inventario->elementi.clear();
        // The pick-up's own name is enough to mark the part as owned; the generator recognizes it
        // from this entry.
        if (c.posseduto) inventario->registraElemento(c.nome);
        auto lista = record(c.nome, c.quantita);
        // Set again for every row, so that each call works as a first run whatever the previous
        // one left.
        GeneratoreElementi::stato().primaEsecuzione = true;
        GeneratoreElementi::generaElementiMappa(Gestore::cartellaOggetti, lista, "oggetti");
        // The element leaves the list even when its part is owned and nothing is spawned, so it is
        // not tried again later.
        EXPECT_TRUE(lista.empty());
        const auto spawned = presenti();
        ASSERT_EQ(spawned.size(), c.generato ? 1u : 0u);
        if (!c.generato) continue;
        const auto* p = spawned[0]->getComponent<Potenzia>();
        ASSERT_NE(p, nullptr);
        // Missiles carry exactly the recorded quantity, here 3. The number of balls is drawn by
        // the generator, so only its range of 1 to 3 can be checked.
        if (c.quantita > 0) {
            EXPECT_EQ(p->missiliPerRaccolta, c.quantita);
        } else {
            EXPECT_TRUE(p->numeroPalline >= 1 && p->numeroPalline <= 3) << p->numeroPalline;
        }
    }
}

TEST_F(Potenziamenti, TouchedMissilesSwitchTheirPartOnAndCountUpOnOneIcon) {
    GameObject* primo =
        GeneratoreElementi::istanziaElemento("MissiliARicerca_1", {0, 2, 0}, 0, "", Gestore::cartellaOggetti, false);
    ASSERT_NE(primo, nullptr);
    // Spawned directly, without a map record to give a quantity, the pick-up carries 4 missiles.
    EXPECT_EQ(primo->getComponent<Potenzia>()->missiliPerRaccolta, 4);
    tocca(primo);
    EXPECT_TRUE(parte("MissiliARicerca1")->activeSelf());
    EXPECT_TRUE(inventario->possiedeElemento("MissiliARicerca_1"));
    // Stops the test if the entry is wrong, as the icon checks below build on it.
    ASSERT_EQ(inventario->elementi, std::vector<std::string>{"MissiliARicerca1"});
    GameObject* icona = Inventario::trovaIcona(inventario->gameObject(), "MissiliARicerca_1");
    ASSERT_NE(icona, nullptr);
    EXPECT_EQ(Inventario::trovaFiglio(*icona, "Testo")->getComponent<Text>()->text, "+4");
    EXPECT_FALSE(primo->activeSelf());  // the pick-up itself went back to its pool

    // With the part on, another pick-up is left alone beyond the collectible's own points.
    GameObject* secondo =
        GeneratoreElementi::istanziaElemento("MissiliARicerca_1", {0, 2, 0}, 0, "", Gestore::cartellaOggetti, false);
    // The part is still on from the first touch. Had this pick-up been applied as well, there
    // would be a second entry and the label would read "+8".
    tocca(secondo);
    EXPECT_EQ(inventario->elementi.size(), 1u);
    EXPECT_EQ(Inventario::trovaFiglio(*icona, "Testo")->getComponent<Text>()->text, "+4");
}

TEST_F(Potenziamenti, ThePartSwitchOffEmptiesTheBar) {
    GameObject* p =
        GeneratoreElementi::istanziaElemento("Potenziamento_5", {0, 2, 0}, 0, "", Gestore::cartellaOggetti, false);
    tocca(p);
    ASSERT_TRUE(parte("Potenziamento5")->activeSelf());
    // Checked before the switch-off so that its absence at the end shows a removal and not a text
    // that was never made.
    ASSERT_NE(GameObject::find("CanvasScreen/Potenziamento5_CountDown"), nullptr);
    // One call on the controller has to clear the parts, the entries, the icons and the countdown
    // texts together.
    gestore->spegniComponenti();
    // Gives the objects marked for destruction a frame to leave the scene.
    h.frames(1);
    EXPECT_FALSE(parte("Potenziamento5")->activeSelf());
    EXPECT_TRUE(inventario->elementi.empty());
    EXPECT_TRUE(inventario->transform().children().empty());
    EXPECT_EQ(GameObject::find("CanvasScreen/Potenziamento5_CountDown"), nullptr);
}

TEST_F(Potenziamenti, AShieldPowerUpShowsTheShieldBarFullWithItsCapacity) {
    auto* dati = nave->addComponent<DatiModelloAstronave>();
    GameObject* barra = h.create("BarraScudo", GameObject::find("CanvasScreen"));
    auto* scudo = barra->addComponent<GestioneBarraScudo>();
    scudo->riempimento = h.create("Riempimento", barra)->addComponent<Image>();
    h.frames(1);
    scudo->Reset();
    // The bar must be hidden at this point, or its being visible after Applica would prove
    // nothing.
    ASSERT_FALSE(barra->activeSelf());
    GameObject* raccolto = h.create("Scudo(Clone)");
    auto* p = raccolto->addComponent<Potenzia>();
    p->nomeComponente = "Potenziamento5";
    p->conScudo = true;
    p->scudo = 12;
    h.frames(1);
    // Applied directly, with no contact involved, so only the effect of the power-up is under
    // test.
    p->Applica();
    EXPECT_TRUE(parte("Potenziamento5")->activeSelf());
    EXPECT_TRUE(barra->activeSelf());
    EXPECT_FLOAT_EQ(dati->capacitaScudo, 12);
    // The fill is a fraction of the capacity: 1 stands for all 12 units just received.
    EXPECT_FLOAT_EQ(scudo->riempimento->fillAmount(), 1);
    EXPECT_TRUE(inventario->elementi.empty());  // not an inventory pick-up: nothing recorded
}

// Missiles are added while the launcher holds fewer than the maximum; the last pick-up may pass it.
// The inventory takes them all away with the launcher's part, or when it is emptied.
TEST_F(Potenziamenti, MissilePickUpsFillTheLauncherBelowItsMaximumAndTheInventoryEmptiesIt) {
    GameObject* p = parte("MissiliARicerca1");
    auto* lanciatore = p->addComponent<MissiliARicerca>();
    // The inventory reaches the launcher through this field when it takes the missiles away.
    inventario->missili = lanciatore;
    struct Caso {
        std::int32_t prima, dopo;
    } casi[] = {{0, 3}, {9, 12}, {10, 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.prima);
        // Each row starts with the part off, because a pick-up is left alone while its part is on.
        p->setActive(false);
        lanciatore->missiliDisponibili = c.prima;
        GameObject* raccolto = h.create("MissiliARicerca_1(Clone)");
        auto* potenzia = raccolto->addComponent<Potenzia>();
        potenzia->nomeComponente = "MissiliARicerca1";
        potenzia->missiliPerRaccolta = 3;
        h.frames(1);
        potenzia->Applica();
        // The part comes on in every row, even in the one where the launcher is full and takes no
        // missiles.
        EXPECT_TRUE(p->activeSelf());
        EXPECT_EQ(lanciatore->missiliDisponibili, c.dopo);
    }
    inventario->rimuoviElemento("MissiliARicerca1");
    EXPECT_EQ(lanciatore->missiliDisponibili, 0);
    EXPECT_FALSE(p->activeSelf());
    // Loaded again so that emptying the bar is tested by itself; the part is already off, and the
    // missiles must still go.
    lanciatore->missiliDisponibili = 5;
    inventario->svuota();
    EXPECT_EQ(lanciatore->missiliDisponibili, 0);
}

}  // namespace
}  // namespace zv::test
