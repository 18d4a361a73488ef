// Player damage, lives and respawn as the player sees them: damage by what hits, the death and
// its countdown, the respawn, the game over leaving for the menu, and the energy a model starts
// with on each difficulty.
#include <vector>

#include "AmbienteNave.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "play/weapons/MissiliARicerca.hpp"
#include "state/AmbienteSalvataggi.hpp"
#include "state/level/CaricamentoLivello.hpp"

namespace zv::test {
namespace {

class DannoNave : public AmbienteNave {
protected:
    // Something that touches the ship: a collider on `layer` carrying an enemy's, a shot's or a box's
    // damage.
    Collider2D& contatto(int layer, float d) {
        GameObject* go = h.create("Contatto");
        go->setLayer(layer);
        if (layer == 9 || layer == 22) addormentato<GestoreDannoNemici>(go)->danno = d;
        if (layer == 14) addormentato<GestoreDannoSparo>(go)->danno = d;
        // A box's damage is a whole number, so a fraction passed in `d` is dropped here. The tests
        // pass 3.
        if (layer == 13) addormentato<GestoreDannoInanimato>(go)->danno = static_cast<std::int32_t>(d);
        return *addormentato<BoxCollider2D>(go);
    }
};

struct CasoDanno {
    const char* nome;
    int layer;
    bool invulnerabile;
    bool sospeso;
    float energiaDopo;
};

TEST_F(DannoNave, DamageByLayerUnlessInvulnerableOrSuspended) {
    // Each hit is worth 3 against an energy of 10, so a hit that counts leaves 7. The last three
    // layers get a bare collider from `contatto`, with no damage component.
    const CasoDanno casi[] = {
        {"enemy", 9, false, false, 7},
        {"enemy of the second kind", 22, false, false, 7},
        {"enemy shot", 14, false, false, 7},
        {"box", 13, false, false, 7},
        {"box, invulnerable", 13, true, false, 10},
        {"enemy, invulnerable", 9, true, false, 10},
        {"shot, invulnerable", 14, true, false, 10},
        {"enemy, damage suspended", 9, false, true, 10},
        {"shot, damage suspended", 14, false, true, 10},
        {"player shot", 12, false, false, 10},
        {"collectible", 19, false, false, 10},
        {"untagged", 0, false, false, 10},
    };
    avvia();
    for (const CasoDanno& c : casi) {
        SCOPED_TRACE(c.nome);
        // The handler is shared by all rows, so without this the second hit would leave 4 instead
        // of 7.
        danno->energia = 10;
        barra->Reset();
        // The value is the time left in seconds. No frame runs before the contact, so 1 cannot run
        // out.
        danno->invulnerabilita = c.invulnerabile ? 1 : 0;
        gestore->dannoSospeso = c.sospeso;
        danno->inoltraTrigger(contatto(c.layer, 3));
        EXPECT_FLOAT_EQ(danno->energia, c.energiaDopo);
    }
}

TEST_F(DannoNave, AContactWithoutItsDamageComponentIsIgnored) {
    avvia();
    GameObject* go = h.create("Nudo");
    go->setLayer(14);
    danno->inoltraTrigger(*addormentato<BoxCollider2D>(go));
    // The same object is tried as a shot and then as an enemy. The layer picks which component to
    // look for, and finding none must end the contact without damage.
    go->setLayer(9);
    danno->inoltraTrigger(*addormentato<BoxCollider2D>(go));
    EXPECT_FLOAT_EQ(danno->energia, 10);
}

TEST_F(DannoNave, AHitBeyondTheEnergyLeftEndsAtZeroAndTheDeathFollows) {
    avvia();
    ASSERT_FALSE(nave->transform().parent()->gameObject().getComponent<InputManager>()->oggettoSparo);
    // The thumb has no shot holder yet: the death still runs to its end.
    danno->energia = 2;
    // A hit of 3 on an energy of 2 stops at 0 and not at -1. The hit itself does no more than
    // that: the next frame sees the zero and carries out the death.
    danno->inoltraTrigger(contatto(14, 3));
    EXPECT_FLOAT_EQ(danno->energia, 0);
    h.frames(1);
    EXPECT_EQ(nave->layer(), 10);
    EXPECT_EQ(danno->vite, 2);
    EXPECT_EQ(vite->text, "2");
    EXPECT_FALSE(nave->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(nave->transform().find("Fiamma")->gameObject().activeSelf());
    // The lost life is also counted in the save record, apart from the lives left on the handler.
    EXPECT_EQ(salvataggi->record.pianetaTemporaneo.VitePerseInGioco, 1);
}

TEST_F(DannoNave, TheCountdownTimelineAndTheRespawn) {
    avvia();
    danno->durataInvulnerabilita = 1;
    // Writing the energy is enough to start a death, since the handler looks at it in its own
    // update.
    danno->energia = 0;
    // Text of "Countdown" sampled every frame from the death on, by the time since the death.
    std::vector<std::pair<float, std::string>> visto;
    for (int i = 0; i < 60 * 4; ++i) {
        // The time is read before the frame and the text after it, so a sample can be one frame,
        // 0.017 s, ahead of its time. The probes below therefore keep about 0.02 s away from each
        // change of digit.
        const float t = danno->tempoMorte;
        h.frames(1);
        // Sampling stops when the respawn puts `durataCountdown` back to zero, so the cleared text
        // after it is not recorded.
        if (danno->durataCountdown > 0) visto.emplace_back(t, countdown->text);
    }
    // Gives the last text sampled at or before `t`, or an empty string if there is none. The
    // samples are in time order, so the last match is the nearest one.
    auto testoA = [&](float t) {
        std::string ultimo;
        for (const auto& [quando, testo] : visto)
            if (quando <= t) ultimo = testo;
        return ultimo;
    };
    // The digits change at 0.5, 1.5 and 2.5 s after the death, and the "1" lasts until the respawn
    // near 3.5 s. The four seconds run above cover all of it.
    EXPECT_EQ(testoA(0.49f), "");
    EXPECT_EQ(testoA(0.52f), "3");
    EXPECT_EQ(testoA(1.48f), "3");
    EXPECT_EQ(testoA(1.52f), "2");
    EXPECT_EQ(testoA(2.52f), "1");
    EXPECT_EQ(testoA(3.45f), "1");
    EXPECT_EQ(countdown->text, "");
    // Respawned: full energy, back on layer 8 (no fade-in animation: control comes back at once),
    // invulnerable, under the camera.
    EXPECT_FLOAT_EQ(danno->energia, 10);
    EXPECT_EQ(nave->layer(), 8);
    EXPECT_EQ(danno->durataCountdown, 0);
    EXPECT_TRUE(nave->getComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(gameOver->activeSelf());
}

TEST_F(DannoNave, InvulnerabilityRunsDownOnlyWhileCounting) {
    avvia();
    danno->invulnerabilita = 1;
    danno->contaInvulnerabilita = false;  // paused
    h.frames(30);
    EXPECT_FLOAT_EQ(danno->invulnerabilita, 1);
    danno->contaInvulnerabilita = true;
    h.frames(30);
    // 30 frames at 60 per second take 0.5 from the 1 second, while the 30 frames before them took
    // nothing.
    EXPECT_NEAR(danno->invulnerabilita, 0.5f, 1e-3f);
    danno->inoltraTrigger(contatto(14, 3));
    EXPECT_FLOAT_EQ(danno->energia, 10);
    // One frame more than the 30 that the remaining half second needs, so that float error cannot
    // leave a trace of invulnerability.
    h.frames(31);
    danno->inoltraTrigger(contatto(14, 3));
    EXPECT_FLOAT_EQ(danno->energia, 7);
}

TEST_F(DannoNave, TheLastLifeShowsGameOverWithoutDigitsAndReturnsToTheMenu) {
    ASSERT_TRUE(SceneManager::loadBuildList());
    // With a single life the death brings the count to 0, which selects the game over instead of
    // the countdown.
    avvia(1);
    danno->energia = 0;
    h.frames(1);
    EXPECT_TRUE(gameOver->activeSelf());
    EXPECT_EQ(vite->text, "0");
    // The menu's scene replaces this one: hold the handler and the text through Refs only.
    Ref<GestoreDanno> vivo(danno);
    Ref<Text> cifra(countdown);
    bool cifre = false;
    float ultimoTempo = 0;
    // The loop normally ends when the scene change destroys the handler and empties `vivo`. The
    // 300 frames, five seconds, are a cap for a game over that never leaves.
    for (int i = 0; i < 300 && vivo; ++i) {
        // Read before the frame, because after it the handler may be gone. The last value kept is
        // thus the time of leaving, to within a frame.
        ultimoTempo = vivo->tempoMorte;
        cifre = cifre || (cifra && !cifra->text.empty());
        h.frames(1);
    }
    EXPECT_FALSE(cifre);
    EXPECT_FALSE(vivo);
    EXPECT_NEAR(ultimoTempo, 3.5f, 0.05f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Start");
}

TEST_F(DannoNave, AnEndlessGameOverLeavesForTheHangarEvenWhenTheLeaderboardNeverAnswers) {
    // A leaderboard that never answers.
    auto muta = std::make_unique<PlayGamesDiProva>();
    muta->risponde = false;
    // The raw pointer is taken before ownership moves to Services, so that the sign-ins can still
    // be counted.
    PlayGamesDiProva* client = muta.get();
    Services::replacePlayGames(std::move(muta));
    gestore->modalitaInfinita = true;
    ASSERT_TRUE(SceneManager::loadBuildList());
    avvia(1);
    salvataggi->record.LoggatoGplay = true;
    // 4321 beats the stored best of 1000, so the game over has a new record to save.
    salvataggi->record.pianetaTemporaneo.UltimoPunteggioMaturato = 4321;
    salvataggi->record.MigliorePunteggioModInfinita = 1000;
    // Without an answer, this limit alone lets the game over go on. One second keeps the test
    // short.
    danno->attesaMassimaServizi = 1;
    danno->energia = 0;
    Ref<GestoreDanno> vivo(danno);
    for (int i = 0; i < 60 * 4 && vivo && !vivo->giocoFinito(); ++i) h.frames(1);
    ASSERT_TRUE(vivo && vivo->giocoFinito());
    EXPECT_EQ(client->accessi, 1);
    EXPECT_EQ(salvataggi->record.MigliorePunteggioModInfinita, 4321);  // saved before leaving
    // 70 frames are about 1.17 s, just past the one-second limit set above.
    h.frames(70);
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "inf-Liv");
    ASSERT_EQ(SceneManager::activeSceneName(), "Hangar");
    // The game over ran once; the second sign-in is the hangar's own holder starting signed in.
    EXPECT_EQ(client->accessi, 2);
}

TEST_F(DannoNave, AWonLevelClosesOnceNoPopupIsLeftThenHandsOverToTheResults) {
    ASSERT_TRUE(SceneManager::loadBuildList());
    avvia();
    // The end check looks for objects tagged "Punto", so this one popup is enough to hold the
    // level open.
    GameObject* popup = h.create("ContenitorePuntoC64(Clone)");
    popup->setTag("Punto");
    UtilitaOggetti::AvviaFineLivello();
    EXPECT_TRUE(gestore->livelloVinto);
    danno->energia = 0;  // nothing kills the ship once the level is won
    h.frames(60);
    EXPECT_EQ(nave->layer(), 8);
    EXPECT_FALSE(gameOver->activeSelf());  // a popup still shows: the check waits
    h.scene().destroy(popup);
    // 31 frames are just over half a second, enough for the repeating check to come round once
    // more and find the popup gone.
    h.frames(31);
    ASSERT_TRUE(gameOver->activeSelf());
    EXPECT_EQ(gameOver->getComponent<Text>()->text, Localization::instance().get("Msg.FineLivello"));
    EXPECT_TRUE(gameOver->getComponent<Text>()->resizeTextForBestFit);
    // The check must stop repeating once the message is up, or it would start the ending again.
    EXPECT_FALSE(danno->isInvoking("verificaFineLivello"));
    // The message stays for about two seconds, and 125 frames reach just past that.
    h.frames(125);
    EXPECT_EQ(SceneManager::activeSceneName(), "Risultati");
}

TEST_F(DannoNave, MissilesLeftAtTheLevelEndPayTheirBonusThenTheEndMessageFollows) {
    Score* score = preparaPunti(*gestore);
    auto* board = h.create("Tabellone", GameObject::find("CanvasScreen"))->addComponent<UsaTabellone>();
    GameObject* parte = h.create("MissiliARicerca1", h.create("Componenti", nave));
    // The missiles are counted even though the part that holds them is switched off.
    parte->setActive(false);
    parte->addComponent<MissiliARicerca>()->missiliDisponibili = 2;
    avvia();
    // Called directly, so the test does not depend on when the repeating check would come round.
    danno->verificaFineLivello();
    // Two missiles at 300 points each make 600.
    EXPECT_EQ(score->punteggio, 600);
    EXPECT_EQ(board->testo, Localization::instance().get("Livello.MissiliInutilizzati") + ":<br>+600!");
    EXPECT_FALSE(danno->isInvoking("verificaFineLivello"));
    EXPECT_FALSE(gameOver->activeSelf());
    // The end message comes three seconds after the bonus: not yet at 2.9 s, there at 3.1 s.
    h.seconds(2.9f);
    EXPECT_FALSE(gameOver->activeSelf());
    h.seconds(0.2f);
    EXPECT_TRUE(gameOver->activeSelf());
}

TEST_F(DannoNave, TheLevelEndCheckWaitsForFruitsTakesBigOnesAndEnergyAtOnce) {
    avvia();
    auto spawn = [](const char* nome) {
        GameObject* t = Resources::load<GameObject>(std::string("Prefabbricati/Collezionabili/Livello1/") + nome);
        // A prefab that does not load gives null, which the assertions below catch before the
        // object is used.
        return t ? ObjectPoolSystem::Spawn(t, {0, 12, 0}, Quat{}) : nullptr;
    };
    GameObject* energia = spawn("Energia");
    GameObject* frutto = spawn("Fragola");
    ASSERT_NE(energia, nullptr);
    ASSERT_NE(frutto, nullptr);
    h.frames(1);
    danno->verificaFineLivello();
    EXPECT_FALSE(energia->activeInHierarchy());  // energy is taken at once
    EXPECT_TRUE(frutto->activeInHierarchy());    // a fruit on its way: the round stops
    EXPECT_FALSE(gameOver->activeSelf());
    // Only the name changes, so the name alone makes the check take this fruit instead of waiting
    // for it.
    frutto->setName("FragolaBig(Clone)");
    danno->verificaFineLivello();
    EXPECT_FALSE(frutto->activeInHierarchy());  // big fruits do not fly: taken here
    EXPECT_FALSE(gameOver->activeSelf());       // still this round
    // Taking something uses up a round, so the message needs one more round that finds nothing
    // left.
    danno->verificaFineLivello();
    EXPECT_TRUE(gameOver->activeSelf());
}

TEST_F(DannoNave, ADeathTakesTheCollectiblesFlyingToTheShip) {
    avvia();
    GameObject* t = Resources::load<GameObject>("Prefabbricati/Collezionabili/Livello1/Fragola");
    ASSERT_NE(t, nullptr);
    GameObject* inVolo = ObjectPoolSystem::Spawn(t, {0, 12, 0}, Quat{});
    GameObject* fermo = ObjectPoolSystem::Spawn(t, {1, 12, 0}, Quat{});
    h.frames(1);
    // Both fruits come from the same prefab, so this flag is the one difference that decides which
    // is taken.
    inVolo->getComponent<GestoreDannoCollez>()->inAttrazione = true;
    danno->energia = 0;
    h.frames(1);
    EXPECT_FALSE(inVolo->activeInHierarchy());
    EXPECT_TRUE(fermo->activeInHierarchy());
}

struct CasoEnergia {
    const char* nome;
    std::int32_t difficolta;
    bool infinita;
    float attesa;
};

TEST_F(DannoNave, StartingEnergyByDifficulty) {
    // From a model energy of 10, easy adds the bonus, 10 + 2 = 12, and hard subtracts the malus,
    // 10 - 3 = 7. Endless mode ignores the easy bonus and stays at 10.
    const CasoEnergia casi[] = {
        {"medium", 0, false, 10},
        {"easy", 1, false, 12},
        {"hard", 2, false, 7},
        {"easy, endless", 1, true, 10},
    };
    for (const CasoEnergia& c : casi) {
        SCOPED_TRACE(c.nome);
        salvataggi->record.difficolta = c.difficolta;
        gestore->modalitaInfinita = c.infinita;
        auto* dati = nave->transform().find("Astro1")->gameObject().getComponent<DatiModelloAstronave>();
        // The start writes its result back into the model's data, so the value is restored for
        // each row. Otherwise the hard row would begin at 12 and give 9.
        dati->energia = 10;
        // The bonus and malus are set before the frame that runs the start, because the start is
        // what applies them.
        GestoreDanno* g = nave->addComponent<GestoreDanno>();
        g->bonusFacile = 2;
        g->malusDifficile = 3;
        h.frames(1);
        EXPECT_FLOAT_EQ(g->energia, c.attesa);
        EXPECT_FLOAT_EQ(g->energiaMassima, c.attesa);
        EXPECT_FLOAT_EQ(dati->energia, c.attesa);
        h.scene().destroy(g);
        // This frame lets the destruction take effect before the next row adds its own handler.
        h.frames(1);
    }
}

}  // namespace
}  // namespace zv::test
