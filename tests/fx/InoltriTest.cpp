// The boss-name label and the collision forwarders: contacts on child colliders reach the damage
// handler of the enemy or of the ship above them.
#include "../play/player/AmbienteNave.hpp"
#include "fx/InoltraCollisione.hpp"
#include "fx/aggiornaNomeBoss.hpp"
#include "fx/inoltraCollisioneAPlayer.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv::test {
namespace {

class Inoltri : public AmbienteNave {
protected:
    Collider2D& sparoNemico(float d) {
        GameObject* go = h.create("Proiettile");
        go->setLayer(14);
        addormentato<GestoreDannoSparo>(go)->danno = d;
        return *addormentato<BoxCollider2D>(go);
    }
};

TEST_F(Inoltri, EveryStepOfAContactOnAShipChildHitsTheShipWhileOn) {
    avvia();
    auto* poligono = nave->addComponent<PolygonCollider2D>();
    auto* inoltro = h.create("Ala", nave)->addComponent<inoltraCollisioneAPlayer>();
    h.frames(1);
    Collider2D& colpo = sparoNemico(1);
    inoltro->onTriggerEnter2D(colpo);
    inoltro->onTriggerStay2D(colpo);
    inoltro->onTriggerStay2D(colpo);
    EXPECT_FLOAT_EQ(danno->energia, 7);
    EXPECT_FALSE(poligono->enabled());
    poligono->setEnabled(true);
    inoltro->attivo = false;
    inoltro->onTriggerStay2D(colpo);
    EXPECT_FLOAT_EQ(danno->energia, 7);
    EXPECT_TRUE(poligono->enabled());
}

TEST_F(Inoltri, AParticleHitOnAnEnemyPartHitsTheEnemy) {
    GameObject* corpo = h.create("Boss");
    corpo->setLayer(9);
    conSprite(corpo);
    auto* nemico = corpo->addComponent<GestoreDannoNemici>();
    nemico->vita = 10;
    auto* parte = h.create("Cannone", corpo)->addComponent<InoltraCollisione>();
    h.frames(1);
    GameObject* scia = h.create("Scia");
    scia->setLayer(12);
    addormentato<GestoreDannoSparo>(scia)->danno = 2;
    parte->onParticleCollision(*scia);
    EXPECT_FLOAT_EQ(nemico->vita, 8);
}

TEST_F(Inoltri, TheBossLabelShowsTheLevelsBossName) {
    gestore->nomeBoss = "Cometa";
    Text* etichetta = testo("NomeBoss");
    etichetta->gameObject().addComponent<aggiornaNomeBoss>();
    Text* vuota = testo("NomeVuoto");
    vuota->text = "x";
    h.frames(1);
    EXPECT_EQ(etichetta->text, "Cometa");
    gestore->nomeBoss.clear();
    vuota->gameObject().addComponent<aggiornaNomeBoss>();
    h.frames(1);
    EXPECT_EQ(vuota->text, "");
}

}  // namespace
}  // namespace zv::test
