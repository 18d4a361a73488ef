// The boss-name label, the collision forwarders (contacts on child colliders reach the damage
// handler of the enemy or of the ship above them) and the brick that breaks on its first hit.
#include "../play/player/AmbienteNave.hpp"
#include "fx/Alpha50QuandoColliso.hpp"
#include "fx/InoltraCollisione.hpp"
#include "fx/aggiornaNomeBoss.hpp"
#include "fx/inoltraCollisioneAPlayer.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "play/enemies/CambiaSprite.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv::test {
namespace {

// Builds small parent and child objects and calls the contact callbacks by hand, so no physics
// step decides when a hit lands. A hit on a child has to show up as lost energia or vita on the
// object above it. The label and brick tests need no parent: they read the text or the sprite
// afterwards. The frame run before the checks gives freshly added components the chance to start.
class Inoltri : public AmbienteNave {
protected:
    // The collider it returns leads back to the GestoreDannoSparo on the same object, which
    // carries the damage d.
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
    // One enter and two stays at damage 1 add up to three, so a stay counts as much as an enter.
    EXPECT_FLOAT_EQ(danno->energia, 7);
    EXPECT_FALSE(poligono->enabled());
    // A hit switches the ship's polygon off. Switching it on again lets the last check show that
    // the forwarder with attivo false caused no further hit.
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
    // Starts non-empty, so an empty text afterwards proves that the component wrote the empty
    // name.
    vuota->text = "x";
    h.frames(1);
    EXPECT_EQ(etichetta->text, "Cometa");
    gestore->nomeBoss.clear();
    vuota->gameObject().addComponent<aggiornaNomeBoss>();
    h.frames(1);
    EXPECT_EQ(vuota->text, "");
}

TEST_F(Inoltri, ABrickBreaksOnItsFirstHitAndAFadingBrickKeepsItsPicture) {
    // The clip of Sfumatura lasts 5 s, so the state is still running when the hit comes a frame
    // after play.
    const auto controllo =
        AnimatorController::fromJson(nlohmann::json::parse(R"({"layers": [{"name": "Base", "defaultState": "Fermo",
            "states": [{"name": "Fermo"}, {"name": "Sfumatura", "clip": {"length": 5, "curves": []}}]}]})"),
                                     "brick");
    struct Caso {
        const char* nome;
        const char* stato;
        int colpi;
        const char* sprite;
        bool animatoreAcceso;
    } casi[] = {
        {"first hit", "Fermo", 1, "mattoncinoBrokn", false},
        {"hit twice", "Fermo", 2, "mattoncinoBrokn", false},
        {"fading out", "Sfumatura", 1, "mattoncino", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameObject* go = h.create("Mattoncino");
        auto* sr = conSprite(go);
        auto* cambia = go->addComponent<CambiaSprite>();
        cambia->rendererSprite = sr;
        cambia->listaSprite.clear();
        for (const char* nome : {"mattoncino", "mattoncinoBrokn"}) {
            auto sp = std::make_shared<Sprite>();
            sp->name = nome;
            cambia->listaSprite.push_back(sp);
        }
        sr->sprite = cambia->listaSprite.front();
        auto* animatore = go->addComponent<Animator>();
        animatore->setController(controllo);
        auto* mattone = go->addComponent<Alpha50QuandoColliso>();
        h.frames(1);
        animatore->play(c.stato, 0);
        h.frames(1);
        Collision2D colpo;
        // Two hits must end like one: the sprite stays on the broken picture, the last in a list
        // of two.
        for (int i = 0; i < c.colpi; ++i) mattone->onCollisionEnter2D(colpo);
        EXPECT_EQ(sr->sprite->name, c.sprite);
        // Breaking turns the animator off; a brick in Sfumatura keeps it on and keeps its sprite.
        EXPECT_EQ(animatore->enabled(), c.animatoreAcceso);
    }
}

}  // namespace
}  // namespace zv::test
