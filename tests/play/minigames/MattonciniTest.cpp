// The bricks-and-ball minigame on a small level: the wall the generator builds, the paddle that the
// power-up switches on, the balls it launches and how the minigame ends.
#include <cmath>
#include <set>
#include <vector>

#include "../AmbienteGioco.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "play/minigames/Mattoncini.hpp"
#include "play/minigames/PallinaFisica.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/pickups/Potenzia.hpp"
#include "play/player/GestoreDanno.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv::test {
namespace {

// Row colours in the order the fixture gives them to the wall; the tests rely on red being index
// 0, green 1 and blue 2.
const Color rosso{1, 0, 0, 1}, verde{0, 1, 0, 1}, blu{0, 0, 1, 1};

// Assembles what the minigame needs: side and top walls under the camera, inventory and board, a
// ship carrying the paddle, and the wall builder on the GameController. The walls and the paddle
// start inactive, because activating the paddle is what starts the minigame.
class Minigioco : public AmbienteGioco {
protected:
    Minigioco() {
        const LivelloFisico livello = livelloConFisica();
        gestore = livello.gestore;
        GameObject* cam = livello.camera;
        camera = cam->addComponent<CameraMovement>();
        // As a child of the camera the walls follow it when it climbs, so the balls stay enclosed
        // by the view.
        muri = h.create("MuriFisici", cam);
        muri->transform().setLocalPosition({0, 0, 10});
        struct Muro {
            const char* nome;
            Vec3 dove;
            Vec2 misura;
        };
        // Inner faces matter for the bounces: the left wall's is at -3.06 + 0.25 = -2.81, the
        // right wall's at 2.81, and the top one's at 5.25 - 0.25 = 5, the top edge of the view.
        for (const Muro& w : {Muro{"MuroSx", {-3.06f, 0, 0}, {0.5f, 12}}, Muro{"MuroDx", {3.06f, 0, 0}, {0.5f, 12}},
                              Muro{"MuroUp", {0, 5.25f, 0}, {7, 0.5f}}}) {
            GameObject* m = h.create(w.nome, muri);
            m->setLayer(11);
            m->transform().setLocalPosition(w.dove);
            m->addComponent<BoxCollider2D>()->setSize(w.misura);
        }
        muri->setActive(false);
        GameObject* canvas = h.create("CanvasScreen");
        h.create("VitaBonus", canvas)->setActive(false);
        inventario = h.create("TavolaElementiPosseduti", canvas)->addComponent<Inventario>();
        GameObject* t = h.create("Tabellone");
        board = t->addComponent<UsaTabellone>();
        scritta = testo("Scritta", t);
        GameObject* pollice = h.create("Pollice");
        nave = h.create("PlayerShip", pollice);
        nave->setLayer(8);
        nave->transform().setPosition({0, -3, 0});
        nave->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        danno = addormentato<GestoreDanno>(nave);
        paletta = h.create("Potenziamento5", h.create("Componenti", nave));
        paletta->setLayer(8);
        // The width 1.6 is also the divisor in the bounce direction that the paddle test expects.
        paletta->addComponent<BoxCollider2D>()->setSize({1.6f, 0.28f});
        paletta->addComponent<Animator>()->setController("Animation/Stanghetta");
        paletta->addComponent<ApplicaAnimazione>();
        stanghetta = paletta->addComponent<GestioneStanghetta>();
        // Switched off only after its components are attached; each test sets the number of balls
        // first and then activates it.
        paletta->setActive(false);
        gestore->astronave = nave;
        gestore->componentiNave = {paletta};
        gestore->tavolaElementi = &inventario->gameObject();
        // Sits on the GameController because the wall is centred on that object's x, which the
        // layout test moves.
        muro = gameController_()->addComponent<Mattoncini>();
        muro->modelloMattone = Resources::load<GameObject>("Prefabbricati/Fisici/Mattoncino");
        muro->coloriRighe = {rosso, verde, blu};
        h.frames(1);
    }
    // The generator's state is static and outlives the fixture, so it is reset here to keep one
    // test from influencing the next.
    ~Minigioco() override { GeneratoreElementi::reimposta(); }

    GameObject* gameController_() { return GameObject::find("GameController"); }
    // The tag alone is not enough, since ordinary enemies carry "Nemici" too; the name narrows the
    // result to bricks.
    static std::vector<GameObject*> mattoni() {
        std::vector<GameObject*> out;
        for (GameObject* g : GameObject::findGameObjectsWithTag("Nemici"))
            if (text::contains(g->name(), "Mattoncino")) out.push_back(g);
        return out;
    }
    // Active root objects only, so balls waiting in the pool are left out. The partial match also
    // takes "Pallina2" and "Pallina3".
    static std::vector<GameObject*> palline() {
        std::vector<GameObject*> out;
        for (GameObject* r : Engine::current().scene().rootObjects())
            if (r->activeSelf() && text::contains(r->name(), "Pallina")) out.push_back(r);
        return out;
    }
    // The paddle power-up picked up with `n` balls and a countdown of `durata` seconds.
    void raccogliPaletta(int n, float durata) {
        // Spawned at y = 40, far from the ship, so no touch can take it before Applica is called
        // by hand.
        GameObject* p = ObjectPoolSystem::Spawn(
            Resources::load<GameObject>(std::string(Gestore::cartellaOggetti) + "Potenziamento_5"), {0, 40, 0});
        // One frame passes before the two fields are written, so the first frame's work cannot
        // replace the values of the test.
        h.frames(1);
        auto* pot = p->getComponent<Potenzia>();
        pot->numeroPalline = n;
        pot->durata = durata;
        pot->Applica();
    }
    // Finds a brick by its centre, within a thousandth of a unit to absorb rounding; null when
    // none is there.
    GameObject* brickAt(Vec3 p) {
        for (GameObject* g : mattoni())
            if (Vec3::distance(g->transform().position(), p) < 1e-3f) return g;
        return nullptr;
    }

    Gestore* gestore = nullptr;
    CameraMovement* camera = nullptr;
    GameObject* muri = nullptr;
    Inventario* inventario = nullptr;
    UsaTabellone* board = nullptr;
    Text* scritta = nullptr;
    GameObject* nave = nullptr;
    GestoreDanno* danno = nullptr;
    GameObject* paletta = nullptr;
    GestioneStanghetta* stanghetta = nullptr;
    Mattoncini* muro = nullptr;
};

// One wall and what it must look like. The grid size is that of the whole wall, so a cell measures
// griglia.x / cols by griglia.y / rows, and a brick's scale is the cell size divided by the sprite
// size.
struct CasoMuro {
    int rows, cols;
    Vec2 griglia;
    float xMuro, altezza;
    Vec3 primo, ultimo;  // bricks (0, 0) and (rows - 1, cols - 1)
    Vec2 scala;          // the brick sprite is 0.64 x 0.28
    Color colorePrimo, coloreUltimo;
};

TEST_F(Minigioco, WallLayoutFollowsTheGridAndTakesTheRowColoursInTurn) {
    // First row: cells are 5/8 = 0.625 by 2/4 = 0.5 and the height is the wall's lower edge, so
    // brick (0, 0) lies at x = -2.5 + 0.3125 = -2.1875 and y = 10 + 0.25 = 10.25. The last brick's
    // y is 10 + 2 - 0.25 = 11.75. In the second row the centre is x = 1, so the first brick lies
    // at 1 - 1.5 + 0.5 = 0. Colours continue across walls: row number 4 takes index 4 % 3 = 1,
    // green.
    const CasoMuro casi[] = {
        // Rows red, green, blue, red; the next wall goes on with green.
        {4,
         8,
         {5, 2},
         0,
         10,
         {-2.1875f, 10.25f, 0},
         {2.1875f, 11.75f, 0},
         {0.625f / 0.64f, 0.5f / 0.28f},
         rosso,
         rosso},
        {2, 3, {3, 1}, 1, -2, {0, -1.75f, 0}, {2, -1.25f, 0}, {1 / 0.64f, 0.5f / 0.28f}, verde, blu},
    };
    for (const CasoMuro& c : casi) {
        SCOPED_TRACE(c.rows * 10 + c.cols);
        // Clears the previous wall, whose bricks would otherwise be counted with the new ones.
        UtilitaOggetti::SfumaODistruggiPerTag("Nemici", "", false);
        muro->rows = c.rows;
        muro->cols = c.cols;
        muro->gridSize = c.griglia;
        gameController_()->transform().setPosition({c.xMuro, 0, 0});
        // The two cases need different heights, because a repeated height builds nothing.
        muro->avviaMuro(c.altezza);
        ASSERT_EQ(mattoni().size(), static_cast<std::size_t>(c.rows * c.cols));
        GameObject* primo = brickAt(c.primo);
        GameObject* ultimo = brickAt(c.ultimo);
        ASSERT_NE(primo, nullptr);
        ASSERT_NE(ultimo, nullptr);
        EXPECT_NEAR(primo->transform().localScale().x, c.scala.x, 1e-4f);
        EXPECT_NEAR(primo->transform().localScale().y, c.scala.y, 1e-4f);
        EXPECT_EQ(primo->getComponent<SpriteRenderer>()->color, c.colorePrimo);
        EXPECT_EQ(ultimo->getComponent<SpriteRenderer>()->color, c.coloreUltimo);
        muro->avviaMuro(c.altezza);  // the same height builds nothing more
        EXPECT_EQ(mattoni().size(), static_cast<std::size_t>(c.rows * c.cols));
    }
}

// A brick comes back from the pool tinted white by its death, shrunk, broken and with its animator
// off; the next wall puts it back as new.
TEST_F(Minigioco, ReusedBricksGetTheirColourScaleSpriteAndAnimatorBack) {
    muro->rows = 1;
    muro->cols = 1;
    muro->avviaMuro(2);
    GameObject* m = mattoni().at(0);
    const Vec3 scala = m->transform().localScale();
    auto* sr = m->getComponent<SpriteRenderer>();
    // Kept from the fresh brick as the reference for the reused one.
    const auto sprite = sr->sprite;
    sr->color = Color::white();
    sr->sprite = GeneratoreElementi::trovaSprite("mattoncinoBrokn");
    m->transform().setLocalScale({0.1f, 0.1f, 1});
    m->getComponent<Animator>()->setEnabled(false);
    UtilitaOggetti::DistruggiOggetto(m, false, false);
    // A new height, or no wall would be built. It is the second row coloured so far, hence green
    // below.
    muro->avviaMuro(3);
    GameObject* di_nuovo = mattoni().at(0);
    // The checks that follow read the old pointers, so they mean something only if the pool handed
    // out the same instance.
    ASSERT_EQ(di_nuovo, m);
    EXPECT_EQ(sr->color, verde);
    EXPECT_EQ(sr->sprite, sprite);
    EXPECT_EQ(m->transform().localScale(), scala);
    EXPECT_TRUE(m->getComponent<Animator>()->enabled());
}

TEST_F(Minigioco, BallsStartApartFromTheCentreLeftAndRightAsTheThreeTemplatesInTurn) {
    struct Caso {
        // Balls requested and balls really launched: 15 is cut to 11, while 5 passes unchanged.
        int chieste, lanciate;
    };
    for (Caso c : {Caso{5, 5}, Caso{15, 11}}) {
        SCOPED_TRACE(c.chieste);
        for (GameObject* b : palline()) UtilitaOggetti::DistruggiOggetto(b, false, false);
        // Must come before the activation, which reads the number, limits it and starts the
        // launches.
        stanghetta->palline = c.chieste;
        paletta->setActive(true);
        EXPECT_EQ(stanghetta->palline, c.lanciate);
        EXPECT_TRUE(muri->activeSelf());
        EXPECT_TRUE(gestore->minigiocoAttivo);
        std::vector<std::pair<std::string, Vec3>> viste;
        std::vector<int> quando;
        std::set<GameObject*> note;
        // Three seconds are enough for the longer case: 11 balls have 10 gaps of 0.2 s, so the
        // last one appears after about 2 s.
        for (int f = 0; f < 60 * 3; ++f) {
            h.frames(1);
            for (GameObject* b : palline())
                if (note.insert(b).second) {
                    viste.emplace_back(b->name(), b->transform().position());
                    quando.push_back(f);
                }
        }
        ASSERT_EQ(viste.size(), static_cast<std::size_t>(c.lanciate));
        const char* nomi[] = {"Pallina(Clone)", "Pallina2(Clone)", "Pallina3(Clone)"};
        const float xs[] = {0, -1.5f, 1.5f};
        // Template and start point both repeat every three balls: ball 3 is "Pallina" at the
        // centre again, ball 4 is "Pallina2" at -1.5.
        for (std::size_t i = 0; i < viste.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(viste[i].first, nomi[i % 3]);
            EXPECT_NEAR(viste[i].second.x, xs[i % 3], 1e-3f);
            EXPECT_NEAR(viste[i].second.y, 4, 1e-3f);  // 1 under the top of the screen
            if (i > 0) {
                EXPECT_NEAR(quando[i] - quando[i - 1], 12, 1);  // 0.2 s at 60 frames a second
            }
        }
        // Ends the minigame explicitly before the paddle goes off, so the next pass can start a
        // new one.
        stanghetta->fineMinigioco(false);
        paletta->setActive(false);
    }
}

// Diagonally down, then through everything down-right at the entry speed, then down-right at the
// play speed with the collider on; a slowed ball is relaunched. A ball given back to the pool in
// the middle of its entry starts over on its next spawn.
TEST_F(Minigioco, EveryBallEntersThenPlaysAndStartsOverOnEachSpawn) {
    GameObject* modello = Resources::load<GameObject>("Prefabbricati/Fisici/Pallina");
    // The first life is cut short during the entry, the second runs to the end. Timers or a
    // disabled collider left over from the first would show in the second.
    for (int vita = 0; vita < 2; ++vita) {
        SCOPED_TRACE(vita);
        GameObject* b = ObjectPoolSystem::Spawn(modello, {0, 0, 0});
        auto* p = b->getComponent<PallinaFisica>();
        auto* rb = b->getComponent<Rigidbody2D>();
        auto* c = b->getComponent<CircleCollider2D>();
        const float v = p->velocita, vi = p->velocitaIngresso;
        EXPECT_TRUE(c->enabled());
        EXPECT_FLOAT_EQ(rb->velocity().y, -v);
        // The side of the first diagonal may be either one, so only its size is checked.
        EXPECT_FLOAT_EQ(std::abs(rb->velocity().x), v);
        // The extra 0.05 s puts the check just after the change of phase instead of on its edge.
        h.seconds(p->attesaIngresso + 0.05f);
        EXPECT_FALSE(c->enabled());
        EXPECT_EQ(rb->velocity(), (Vec2{vi, -vi}));
        if (vita == 0) {
            UtilitaOggetti::DistruggiOggetto(b, false, false);
            continue;
        }
        h.seconds(p->durataIngresso);
        EXPECT_TRUE(c->enabled());
        EXPECT_EQ(rb->velocity(), (Vec2{v, -v}));
        // Far slower than play speed, and pointing up: the relaunch must restore both speed and
        // direction.
        rb->setVelocity({0.2f, 0.1f});
        h.frames(2);
        EXPECT_EQ(rb->velocity(), (Vec2{v, -v}));
    }
}

// The paddle belongs to the ship: struck at its centre the ball goes straight up at 5.5, struck
// towards an edge up and sideways.
TEST_F(Minigioco, ThePaddleSendsTheBallUpByWhereItStruck) {
    // With no balls of its own the paddle launches nothing that could disturb the ball under test.
    stanghetta->palline = 0;
    paletta->setActive(true);
    h.frames(20);  // the paddle unfolds
    for (float dx : {0.f, 0.4f}) {
        SCOPED_TRACE(dx);
        GameObject* b =
            ObjectPoolSystem::Spawn(Resources::load<GameObject>("Prefabbricati/Fisici/Pallina"), {dx, -2.2f, 0});
        // Drops the ball's pending entry steps, which would switch its collider off and overwrite
        // the velocity set below.
        b->getComponent<PallinaFisica>()->cancelInvoke();
        auto* rb = b->getComponent<Rigidbody2D>();
        rb->setVelocity({0, -4});
        // Stops as soon as the ball no longer falls, so the velocity is read right after the
        // bounce; 30 frames is the limit if it misses.
        for (int i = 0; i < 30 && rb->velocity().y < 0; ++i) h.frames(1);
        // The direction is the offset from the paddle's centre over its width, with 1 upwards, at
        // a constant speed of 5.5. For dx = 0.4: 0.4 / 1.6 = 0.25, and (0.25, 1) normalised times
        // 5.5 is about (1.33, 5.34).
        const Vec2 atteso = Vec2{dx / 1.6f, 1}.normalized() * 5.5f;
        EXPECT_NEAR(rb->velocity().x, atteso.x, 1e-3f);
        EXPECT_NEAR(rb->velocity().y, atteso.y, 1e-3f);
        UtilitaOggetti::DistruggiOggetto(b, false, false);
    }
}

// A bounce described by the name of what was struck, the velocity after it and the expected nudge.
struct CasoSpinta {
    const char* contro;
    Vec2 velocita;
    Vec2 verso;  // sign of the push on each axis, 0 for none
};

TEST_F(Minigioco, NearlyFlatOrUprightBouncesGetATinyPush) {
    // Against a side wall the vertical part counts, against the top wall or a brick the horizontal
    // one. A small part is pushed further in its own direction: -1 goes down and 0.05 goes right,
    // while 2 on a side and 1 on the top are large enough to be left alone. An exact 0, as in the
    // brick row, is pushed to the positive side.
    const CasoSpinta casi[] = {
        {"MuroDx", {3, 0.5f}, {0, 1}},          {"MuroSx", {-3, -1}, {0, -1}},    {"MuroSx", {-3, 2}, {0, 0}},
        {"MuroUp", {0.05f, 3}, {1, 0}},         {"MuroUp", {-0.05f, 3}, {-1, 0}}, {"MuroUp", {1, 3}, {0, 0}},
        {"Mattoncino(Clone)", {0, -3}, {1, 0}},
    };
    for (const CasoSpinta& c : casi) {
        SCOPED_TRACE(std::string(c.contro) + " " + std::to_string(c.velocita.x) + "," + std::to_string(c.velocita.y));
        // Only the name is of interest. The object stands far from the ball, so no real contact
        // adds to the one reported by hand below.
        GameObject* lontano = h.create(c.contro);
        lontano->transform().setPosition({50, 50, 0});
        auto* box = lontano->addComponent<BoxCollider2D>();
        GameObject* b = h.create("Pallina");
        auto* rb = b->addComponent<Rigidbody2D>();
        // Without this, gravity would change the vertical velocity and be mistaken for a push.
        rb->setGravityScale(0);
        b->addComponent<CircleCollider2D>();
        auto* p = addormentato<PallinaFisica>(b);
        p->corpo = rb;
        h.frames(1);
        rb->setVelocity(c.velocita);
        Collision2D col;
        col.collider = box;
        p->onCollisionEnter2D(col);
        h.frames(3);  // at least one physics step
        const Vec2 d = rb->velocity() - c.velocita;
        EXPECT_EQ(d.x > 0 ? 1.f : d.x < 0 ? -1.f : 0.f, c.verso.x);
        EXPECT_EQ(d.y > 0 ? 1.f : d.y < 0 ? -1.f : 0.f, c.verso.y);
        // The push must stay too small to be noticed as a change of speed: under 0.001 over both
        // axes.
        EXPECT_LT(std::abs(d.x) + std::abs(d.y), 1e-3f);
        destroy(b);
        destroy(lontano);
        h.frames(1);
    }
}

// The 32nd brick of the level gives a life and ends the power-up early, whether or not a countdown
// runs for it (a power-up under 3 s has none): either way the paddle leaves the inventory.
TEST_F(Minigioco, TheWholeWallGivesALifeAndSwitchesThePaddleOff) {
    for (float durata : {12.f, 2.f}) {
        SCOPED_TRACE(durata);
        // The count of broken bricks lasts beyond a single wall, so it restarts here for the
        // second pass to reach 32 again.
        muro->mattoniDistrutti = 0;
        danno->vite = 3;
        raccogliPaletta(1, durata);
        ASSERT_TRUE(paletta->activeSelf());
        ASSERT_TRUE(inventario->cercaElemento("Potenziamento5").has_value());
        // The height depends on the duration (-22, then -12), so the second pass is not refused as
        // a wall already built.
        muro->avviaMuro(-10 - durata);  // far below the ball
        h.frames(1);
        std::vector<GameObject*> tutti = mattoni();
        ASSERT_EQ(tutti.size(), 32u);
        // Kills 31 of the 32 bricks, stopping one short to show that neither the life nor the end
        // comes early.
        for (std::size_t i = 0; i + 1 < tutti.size(); ++i) tutti[i]->getComponent<GestoreDannoNemici>()->vita = 0;
        h.frames(2);
        EXPECT_EQ(danno->vite, 3);
        EXPECT_TRUE(paletta->activeSelf());
        tutti.back()->getComponent<GestoreDannoNemici>()->vita = 0;
        h.frames(2);
        EXPECT_EQ(danno->vite, 4);
        EXPECT_TRUE(GameObject::find("CanvasScreen/VitaBonus") != nullptr);
        EXPECT_FALSE(paletta->activeSelf());
        EXPECT_FALSE(inventario->cercaElemento("Potenziamento5").has_value());
        // 960 in both passes, so the points of the first wall must not carry over into the second.
        EXPECT_FLOAT_EQ(muro->punteggioMattoni, 32 * 30);  // points per hit and on death, for each brick
        for (GameObject* b : palline()) UtilitaOggetti::DistruggiOggetto(b, false, false);
        GameObject::find("CanvasScreen/VitaBonus")->setActive(false);
    }
}

// The last ball ends the minigame: walls down, paddle folded, bricks faded, camera climbing again
// and, 1.5 s later, the wall's points on the board. The countdown that runs out afterwards must
// neither fold the paddle again nor show the points a second time.
TEST_F(Minigioco, TheMinigameEndsOnceWhenTheLastBallIsLost) {
    // The camera has to be stopped first, or its restart at the end of the minigame could not be
    // observed.
    camera->Ferma(0, 0.4f, false);
    muro->avviaMuro(-20);
    raccogliPaletta(1, 4);
    h.frames(2);
    ASSERT_EQ(palline().size(), 1u);
    // A chosen total, recognisable in the board's text later.
    muro->punteggioMattoni = 90;
    // Giving the last ball back to the pool stands for losing it, and its effects are checked at
    // once, without a frame in between.
    UtilitaOggetti::DistruggiOggetto(palline().at(0), false, false);
    EXPECT_FALSE(muri->activeSelf());
    EXPECT_TRUE(camera->inRipartenza);
    EXPECT_FALSE(gestore->dannoSospeso);
    EXPECT_EQ(mattoni().at(0)->getComponent<Animator>()->currentState(0).name, "Sfumatura");
    h.seconds(1.6f);
    EXPECT_TRUE(text::contains(board->testo, "<br>90!")) << board->testo;
    // Emptied so that a second showing of the points would leave a trace for the final check.
    board->testo.clear();
    // 1.6 + 3 = 4.6 s have now passed, more than the countdown's 4.
    h.seconds(3);  // the countdown runs out
    EXPECT_FALSE(paletta->activeSelf());
    EXPECT_FALSE(stanghetta->chiusoDaCountdown);  // still the end by the last ball
    // Longer than the 1.5 s delay of the points, so a repeated showing would have appeared by now.
    h.seconds(2);
    EXPECT_EQ(board->testo, "");
}

TEST_F(Minigioco, TheWallRecordStopsTheCameraAboveTheVisibleShipOrFadesTheBricksBehindAHiddenOne) {
    struct Caso {
        float sopraAlto;  // the record's height above the top of the view
        bool naveVisibile;
        bool gestito, fermata, fadeMattoni;
    };
    // At 3 above the view the record is too far away and stays in the list, though the wall is
    // already built. At 0.4 it is consumed: with the ship visible the camera stops, damage is
    // suspended and other enemies die; with the ship hidden the bricks just fade.
    const Caso casi[] = {
        {3, true, false, false, false},
        {0.4f, true, true, true, false},
        {0.4f, false, true, false, true},
    };
    for (const Caso& c : casi) {
        // Gives each row its own trace value: 3, 0.4 and 100.4.
        SCOPED_TRACE(c.sopraAlto + (c.naveVisibile ? 0 : 100));
        // Clears what the previous row left in the generator, palleSubito among it.
        GeneratoreElementi::reimposta();
        GeneratoreElementi::inizializza();
        camera->inArresto = false;
        gestore->dannoSospeso = false;
        UtilitaOggetti::SfumaODistruggiPerTag("Nemici", "", false);
        // An ordinary enemy beside the wall; it must die only when the camera stops for the
        // minigame.
        GameObject* nemico = h.create("NavettaNemica");
        nemico->setTag("Nemici");
        nemico->setLayer(9);
        addormentato<GestoreDannoNemici>(nemico)->vita = 3;
        auto* sr = conSprite(nave);
        sr->setEnabled(c.naveVisibile);
        const float alto = GeneratoreElementi::limitiSchermo().alto;
        ElementoMappa e;
        e.nome = "mattoncini";
        e.attivo = true;
        // Measured from the current top of the view, so the case holds wherever the camera is.
        e.posizione = {0, alto + c.sopraAlto, 0};
        std::vector<ElementoMappa> lista{e};
        GeneratoreElementi::generaElementiMappa(Gestore::cartellaNemici, lista, "nemici");
        EXPECT_EQ(mattoni().size(), 32u);  // the wall is built as soon as the record is examined
        EXPECT_EQ(lista.empty(), c.gestito);
        EXPECT_EQ(camera->inArresto, c.fermata);
        EXPECT_EQ(gestore->dannoSospeso, c.fermata);
        EXPECT_EQ(nemico->getComponent<GestoreDannoNemici>()->vita <= 0, c.fermata);
        EXPECT_EQ(mattoni().at(0)->getComponent<Animator>()->currentState(0).name == "Sfumatura", c.fadeMattoni);
        EXPECT_EQ(GeneratoreElementi::stato().palleSubito, c.fermata);
        destroy(sr);
        destroy(nemico);
        // Forgets the height of the wall just built. The last two rows both ask for 0.4 above the
        // view, and an equal height would build no bricks.
        muro->altezzaMuro = 0;
        h.frames(1);
    }
}

}  // namespace
}  // namespace zv::test
