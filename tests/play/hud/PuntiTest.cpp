// The score counter, the point popups and the message board, as the player sees them: the
// counter's digits, the popups' texts and styles, how many stay on screen, the board's texts and
// the animation each message plays.
#include <algorithm>

#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "play/hud/GestisciPunto.hpp"
#include "play/hud/MessaggioADatoPunto.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/hud/MostraTestoSottoSprite.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/hud/distruggiPunto.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv::test {
namespace {

// The level controller, the score counter it feeds and "Nemico", the object popups appear over.
// gtest constructs the fixture anew for each test, so scores and popups start from nothing.
class Punti : public AmbienteGioco {
protected:
    // The controller comes first because preparaPunti() works on it. The closing frame lets the
    // new components start before a test uses them.
    Punti() {
        gestore = gameController();
        score = preparaPunti(*gestore);
        testoPunteggio = score->getComponent<Text>();
        fonte = h.create("Nemico");
        popup = fonte->addComponent<MostraPuntoIngame>();
        h.frames(1);
    }

    // Finds popups by tag. The tests count on a popup that went back to its pool no longer being
    // found here.
    std::vector<GameObject*> popupInScena() { return h.scene().findAllWithTag("Punto"); }
    Text* ultimoTesto() { return popup->testoPopup.get(); }

    Gestore* gestore = nullptr;
    Text* testoPunteggio = nullptr;
    Score* score = nullptr;
    GameObject* fonte = nullptr;
    MostraPuntoIngame* popup = nullptr;
};

// The counter pads to nine digits, so 1234 reads "000001234". One call to aggiungiPunti() must
// raise the level score, the combo and special accumulators and both totals in the save record.
TEST_F(Punti, PointsReachTheCounterTheAccumulatorsAndTheRecord) {
    testoPunteggio->text = "scene text";
    h.frames(1);
    EXPECT_EQ(testoPunteggio->text, "scene text");  // untouched until the first change
    score->aggiungiPunti(1234);
    h.frames(1);
    EXPECT_EQ(testoPunteggio->text, "000001234");
    EXPECT_EQ(score->puntiCombo, 1234);
    EXPECT_EQ(score->puntiSpeciali, 1234);
    EXPECT_EQ(salvataggi->record.PunteggioMasterTemporaneo, 1234);
    EXPECT_EQ(salvataggi->record.pianetaTemporaneo.UltimoPunteggioMaturato, 1234);
}

// With 1500 points, taking 2000 leaves the level score at 0 and not -500. The record's totals do
// go to -500, and the special points keep their 1500 because a loss does not touch them.
TEST_F(Punti, TakingMorePointsThanTheScoreFloorsOnlyTheLevelScore) {
    score->aggiungiPunti(1500);
    score->togliPunti(2000);
    EXPECT_EQ(score->punteggio, 0);
    EXPECT_EQ(score->puntiSpeciali, 1500);
    EXPECT_EQ(salvataggi->record.PunteggioMasterTemporaneo, -500);
    EXPECT_EQ(salvataggi->record.pianetaTemporaneo.UltimoPunteggioMaturato, -500);
}

// One popup request and the look it must have. A `dimensione` of 0 asks for the default size,
// which the cases expect to be 85; an empty `testo` means no caption.
struct CasoPopup {
    const char* nome;
    std::int32_t punti;
    const char* testo;
    std::int32_t dimensione;
    const char* atteso;
    int dimensioneAttesa;
    FontStyle stile;
};

// A number below ten gets a plus and a leading zero only when it has no caption: 7 gives "+07",
// but 5 with "x" gives "5\nx". Bold starts at 500. The order of the cases matters, since the last
// one checks that the bold of the one before it is gone.
TEST_F(Punti, PopupTextsSizesAndBold) {
    const CasoPopup casi[] = {
        {"one digit", 7, "", 0, "+07", 85, FontStyle::Normal},
        {"nine", 9, "", 0, "+09", 85, FontStyle::Normal},
        {"ten and more: plain", 10, "", 0, "10", 85, FontStyle::Normal},
        {"caption on its own line", 25, " Rage Bonus!", 0, "25\n Rage Bonus!", 85, FontStyle::Normal},
        {"small with a caption", 5, "x", 133, "5\nx", 133, FontStyle::Normal},
        {"499 is not bold", 499, "", 0, "499", 85, FontStyle::Normal},
        {"500 is bold", 500, "", 0, "500", 85, FontStyle::Bold},
        // The same pooled popup comes back: the bold of the last one must not stay.
        {"after a bold one", 8, "", 0, "+08", 85, FontStyle::Normal},
    };
    for (const CasoPopup& c : casi) {
        SCOPED_TRACE(c.nome);
        popup->mostraPunti(fonte, c.punti, c.testo, c.dimensione);
        Text* t = ultimoTesto();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.atteso);
        EXPECT_EQ(t->fontSize, c.dimensioneAttesa);
        EXPECT_EQ(t->fontStyle, c.stile);
        // Give it back, so the next case reuses the same instance.
        ASSERT_TRUE(ObjectPoolSystem::Despawn(popup->ultimoPopup.get()));
    }
    // Each popup also adds its points to the score, whatever its caption or size: 1063 in all.
    // Giving a popup back to the pool takes nothing away.
    EXPECT_EQ(score->punteggio, 7 + 9 + 10 + 25 + 5 + 499 + 500 + 8);
}

// Zero and negative amounts are dropped whole: no popup appears, and -3 does not lower the score.
TEST_F(Punti, NoPointsBelowOne) {
    popup->mostraPunti(fonte, 0, "", 0);
    popup->mostraPunti(fonte, -3, "", 0);
    EXPECT_EQ(score->punteggio, 0);
    EXPECT_TRUE(popupInScena().empty());
}

// The popup hangs under "CanvasWorld" rather than under its source, yet its world position must
// equal the source's.
TEST_F(Punti, PopupsSitUnderTheWorldCanvasAtTheObject) {
    fonte->transform().setPosition({1, 2, 0});
    popup->mostraPunti(fonte, 30, "", 0);
    GameObject* p = popup->ultimoPopup.get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->transform().parent()->gameObject().name(), "CanvasWorld");
    EXPECT_EQ(p->transform().position(), (Vec3{1, 2, 0}));
}

// The sixth request must show its popup by removing one already out, so the count stays at five.
TEST_F(Punti, AtMostFivePopupsAndNeverOneMoreOnceOverTheLimit) {
    for (int i = 0; i < 5; ++i) popup->mostraPunti(fonte, 10, "", 0);
    EXPECT_EQ(popupInScena().size(), 5u);
    popup->mostraPunti(fonte, 10, "", 0);
    EXPECT_EQ(popupInScena().size(), 5u);
    // Seven on screen (another source spawned them past the limit): a new one still makes room.
    ObjectPoolSystem::Spawn(gestore->modelloPunto.get());
    // Spawning straight from the pool bypasses the limit that mostraPunti() keeps, which is how
    // the count gets to seven.
    ObjectPoolSystem::Spawn(gestore->modelloPunto.get());
    ASSERT_EQ(popupInScena().size(), 7u);
    popup->mostraPunti(fonte, 10, "", 0);
    // One popup goes for the one that comes, 7 - 1 + 1 = 7. The excess is not trimmed back to
    // five.
    EXPECT_EQ(popupInScena().size(), 7u);
}

// Here the caller has a position and no object. After a frame no "AncoraPunti" object may be left
// in the scene, and the 25 points must have been counted once.
TEST_F(Punti, PointsAtAPositionLeaveNoAnchorBehind) {
    popup->mostraPuntiInPosizione({3, 4, 0}, 25, " Rage Bonus!", 0);
    ASSERT_NE(popup->ultimoPopup.get(), nullptr);
    EXPECT_EQ(popup->ultimoPopup->transform().position(), (Vec3{3, 4, 0}));
    h.frames(1);
    EXPECT_EQ(h.scene().find("AncoraPunti"), nullptr);
    EXPECT_EQ(score->punteggio, 25);
}

// The duration is set on the template before the first spawn, so the copy carries it. Frames last
// 1/60 s: after 20 of them (0.33 s) the popup is still up, after 40 (0.67 s) its 0.5 s are over.
TEST_F(Punti, APopupGoesBackToItsPoolAfterItsTime) {
    gestore->modelloPunto->getComponent<distruggiPunto>()->durata = 0.5f;
    popup->mostraPunti(fonte, 10, "", 0);
    h.frames(20);
    EXPECT_EQ(popupInScena().size(), 1u);
    h.frames(20);
    EXPECT_TRUE(popupInScena().empty());
}

TEST_F(Punti, PopupColoursCycleFromWhereTheyStoppedUnlessReset) {
    auto* colori = gestore->modelloPunto->getComponent<GestisciPunto>();
    const Color rosso{1, 0, 0, 1}, verde{0, 1, 0, 1}, blu{0, 0, 1, 1};
    colori->colori = {rosso, verde, blu};
    colori->intervallo = 0.1f;
    popup->mostraPunti(fonte, 10, "", 0);
    Text* t = ultimoTesto();
    h.frames(7);  // 0.117 s: the first colour
    EXPECT_EQ(t->color, rosso);
    h.frames(6);
    EXPECT_EQ(t->color, verde);
    // Back to the pool and out again: the cycle goes on from the next colour.
    GameObject* p = popup->ultimoPopup.get();
    ASSERT_TRUE(ObjectPoolSystem::Despawn(p));
    // Half a second is five intervals, so a timer still running in the pool would move the cycle
    // on and blue would not be the next colour.
    h.frames(30);  // no timer runs while it is in the pool
    popup->mostraPunti(fonte, 10, "", 0);
    // The place in the cycle belongs to the instance, so the check for blue means something only
    // if the pool returned the same popup.
    ASSERT_EQ(popup->ultimoPopup.get(), p);
    h.frames(7);
    EXPECT_EQ(t->color, blu);
    // Removed through the helper: reset to the first colour and an empty text.
    UtilitaOggetti::DistruggiOggetto(p, false, false);
    // A plain Despawn, as above, keeps the place in the cycle; removal through DistruggiOggetto()
    // clears it together with the text.
    EXPECT_EQ(t->text, "");
    EXPECT_EQ(p->getComponent<GestisciPunto>()->indiceColore, 0);
}

// No frame runs before these checks: with one colour or none, the popup must have its colour as
// soon as it is shown, without waiting for an interval.
TEST_F(Punti, OneColourIsTakenAndNoneGivesWhite) {
    auto* colori = gestore->modelloPunto->getComponent<GestisciPunto>();
    colori->colori = {Color{0, 0, 1, 1}};
    popup->mostraPunti(fonte, 10, "", 0);
    EXPECT_EQ(ultimoTesto()->color, (Color{0, 0, 1, 1}));
    ASSERT_TRUE(ObjectPoolSystem::Despawn(popup->ultimoPopup.get()));
    // The list is cleared on the pooled copy and not on the template, because the copy already has
    // its own list and is the one expected back.
    popup->ultimoPopup->getComponent<GestisciPunto>()->colori.clear();
    popup->mostraPunti(fonte, 10, "", 0);
    EXPECT_EQ(ultimoTesto()->color, Color::white());
}

// "<br>" becomes a line break, and the font is 14 for two lines and 17 for one. The caption sits
// 0.8 below its object, 5 - 0.8 = 4.2, and the shorter second text must not change that distance.
TEST_F(Punti, ACaptionFollowsItsObjectAndKeepsTheTwoLineOffset) {
    GameObject* etichetta = h.create("TestoSottoOggetto");
    Text* t = testo("Testo", etichetta);
    auto* caption = etichetta->addComponent<MostraTestoSottoSprite>();
    fonte->transform().setPosition({1, 5, 0});
    caption->impostaTesto(fonte, "Frutto<br>gustoso");
    h.frames(1);
    EXPECT_EQ(t->text, "Frutto\ngustoso");
    EXPECT_EQ(t->fontSize, 14);
    EXPECT_EQ(etichetta->transform().position(), (Vec3{1, 4.2f, 0}));
    caption->impostaTesto(fonte, "Limone");
    h.frames(1);
    EXPECT_EQ(t->fontSize, 17);
    EXPECT_EQ(etichetta->transform().position(), (Vec3{1, 4.2f, 0}));  // still 0.8 below
    // An empty text is ignored and does not clear the caption.
    caption->impostaTesto(fonte, "");
    EXPECT_EQ(t->text, "Limone");
    h.scene().destroy(fonte);
    h.frames(2);
    EXPECT_EQ(etichetta->transform().position(), (Vec3{1, 4.2f, 0}));  // stays where it was
}

// The camera, at height 50, is past the message's 40 from the start, so the first message comes at
// once. Only the score and the line break after it are compared.
TEST_F(Punti, TheScoreMessageComesBackEveryTenSecondsPastItsHeight) {
    GameObject* go = h.create("Tabellone");
    auto* board = go->addComponent<UsaTabellone>();
    board->animazioneForzata = "EntraForzata";
    Text* scritta = testo("Scritta", go);
    h.create("Main Camera")->transform().setPosition({0, 50, -10});
    auto* messaggio = h.create("Traguardo")->addComponent<MessaggioADatoPunto>();
    messaggio->altezza = 40;
    score->aggiungiPunti(1200);
    h.frames(2);
    EXPECT_EQ(scritta->text.substr(0, 5), "1200\n");
    // The text is emptied so that a repeat can be seen: nothing after 9 s, the message again by 11
    // s.
    scritta->text.clear();
    h.frames(60 * 9);
    EXPECT_EQ(scritta->text, "");
    h.frames(60 * 2);
    EXPECT_EQ(scritta->text.substr(0, 5), "1200\n");
}

// The two flags go to mostraMessaggio() as its last two arguments; `stato` is the animation that
// must then be waiting.
struct PassoTabellone {
    bool alternativa, forzato;
    const char* stato;
};

// A board with a different name for each animation, so a test can tell which one was chosen, and a
// delay of 0.1 s before it starts.
class Tabellone : public AmbienteGioco {
protected:
    Tabellone() {
        gestore = gameController();
        GameObject* go = h.create("Tabellone");
        board = go->addComponent<UsaTabellone>();
        board->animazioneA = "EntraA";
        board->animazioneB = "EntraB";
        board->animazioneAlternativa = "EntraAlt";
        board->animazioneForzata = "EntraForzata";
        board->ritardo = 0.1f;
        scritta = testo("Scritta", go);
        h.frames(1);
    }
    Gestore* gestore = nullptr;
    UsaTabellone* board = nullptr;
    Text* scritta = nullptr;
};

// After a forced or alternative message the next ordinary one plays B, whatever came before. The
// sixth step shows it: B, then the alternative, then B again, where plain alternation would give
// A.
TEST_F(Tabellone, OrdinaryMessagesAlternateAndForcedOrAlternativeOnesLeadToB) {
    const PassoTabellone passi[] = {
        {false, false, "EntraA"}, {false, false, "EntraB"},  {false, false, "EntraA"}, {false, true, "EntraForzata"},
        {false, false, "EntraB"}, {true, false, "EntraAlt"}, {false, false, "EntraB"}, {false, false, "EntraA"},
    };
    int i = 0;
    for (const PassoTabellone& p : passi) {
        SCOPED_TRACE(i++);
        board->mostraMessaggio("msg", 0, p.alternativa, p.forzato);
        EXPECT_EQ(board->animazioneInAttesa, p.stato);
        EXPECT_TRUE(board->isInvoking("avviaAnimazione"));
        // 20 frames (0.33 s) outlast the 0.1 s delay, so the pending start has run before the next
        // message and isInvoking() speaks of that message alone.
        h.frames(20);
    }
}

// The line break is converted only in the text on screen; `testo` keeps the message as it was
// given. The end of the animation empties the text and also disables it.
TEST_F(Tabellone, LineBreaksAndTheEndOfAnAnimation) {
    board->mostraMessaggio("COMBO!<br>x3 frutti", 3, false, false);
    EXPECT_EQ(scritta->text, "COMBO!\nx3 frutti");
    EXPECT_EQ(board->testo, "COMBO!<br>x3 frutti");
    EXPECT_TRUE(scritta->enabled());
    board->FineAnimazione();
    EXPECT_EQ(scritta->text, "");
    EXPECT_FALSE(scritta->enabled());
}

TEST_F(Tabellone, AfterTheLevelIsWonOnlyForcedMessagesShow) {
    board->mostraMessaggio("prima", 0, false, false);
    // Lets the first message's delayed start run, so that a pending start found below could only
    // come from the ignored message.
    h.frames(20);
    gestore->livelloVinto = true;
    board->mostraMessaggio("ignorato", 4, false, false);
    EXPECT_EQ(scritta->text, "prima");
    EXPECT_FALSE(board->isInvoking("avviaAnimazione"));
    board->mostraMessaggio("fine", 0, false, true);
    EXPECT_EQ(scritta->text, "fine");
    EXPECT_EQ(board->animazioneInAttesa, "EntraForzata");
}

}  // namespace
}  // namespace zv::test
