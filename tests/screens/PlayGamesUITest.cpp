/*
 * Exercises the Google Play Games screen by pressing its buttons and then checking three places
 * that must agree: the saved record, the local platform client and what the screen shows. The
 * record's signed-in flag and the client's player are separate states, so a test that needs both
 * sets both, the client before the screen opens. Signing in is answered on a later frame, with a
 * loading indicator meanwhile, while signing out and clearing the results go through a dialog
 * first. The client outlives a single opening of the screen, so tests that loop over cases reset
 * it on each turn.
 */
#include <fstream>

#include "platform/ui/Graphic.hpp"
#include "screens/AmbienteSchermate.hpp"

namespace zv::test {
namespace {

const Color kVerde{0, 1, 0, 1}, kGrigio{0.5f, 0.5f, 0.5f, 1}, kRosso{1, 0, 0, 1};

class PlayGamesUITest : public AmbienteSchermate {
protected:
    PlayGamesUITest() : AmbienteSchermate(schermateDelMenu()) {}

    // Opens the screen over a record with these flags.
    void apriCon(bool loggato, bool cambiataDifficolta = false) {
        Persistenti p;
        p.LoggatoGplay = loggato;
        p.cambiataDifficolta = cambiataDifficolta;
        p.PianetaDiGioco[0].Medaglie = 3;
        p.PianetaDiGioco[0].UltimoPunteggioMaturato = 50000;
        p.PianetaDiGioco[1].Attivo = true;
        apri("PlayGames", p);
    }
    // The local client keeps its signed-in player in the data folder, as the real one keeps it.
    static void entraNelClient() {
        // No callback is needed here. The answer normally arrives on a later frame, so the pump
        // delivers it at once and the player is present before the screen opens.
        Services::playGames().authenticate({});
        Services::pump(0);
    }
    // A missing object or graphic gives -1 in every channel, a colour no expectation uses, so the
    // comparison fails with the path in view instead of crashing on null.
    static Color colore(const std::string& percorso) {
        GameObject* go = oggetto(percorso);
        Graphic* g = go ? go->getComponent<Graphic>() : nullptr;
        return g ? g->color : Color{-1, -1, -1, -1};
    }
    // Checks at once and runs no frames. The access caption goes against the rest: signed in, the
    // five other graphics are green and it is red, for "Sign out"; signed out, they are grey and
    // it is green, for "Sign in".
    void attendiColori(bool dentro) {
        const Color servizi = dentro ? kVerde : kGrigio;
        for (const char* p : {"Canvas/Accesso/Icona", "Canvas/Classifiche/Icona", "Canvas/Classifiche/Scritta",
                              "Canvas/Obiettivi/Icona", "Canvas/Obiettivi/Scritta"})
            EXPECT_EQ(colore(p), servizi) << p;
        EXPECT_EQ(colore("Canvas/Accesso/Scritta"), dentro ? kRosso : kVerde);
    }
    static bool caricamentoVisibile() { return GameObject::find("Canvas/Load") != nullptr; }
};

TEST_F(PlayGamesUITest, FirstVisitIsRememberedAndTheSignedOutScreenIsGrey) {
    apriCon(false);
    EXPECT_TRUE(suFile().GplayGiaChiesto);
    EXPECT_EQ(testo("Canvas/Accesso/Scritta"), "Sign in");
    attendiColori(false);
    EXPECT_FALSE(caricamentoVisibile());
    EXPECT_FALSE(dialogoAperto());
}

TEST_F(PlayGamesUITest, SignedInScreenOffersSignOutInGreen) {
    apriCon(true);
    EXPECT_EQ(testo("Canvas/Accesso/Scritta"), "Sign out");
    attendiColori(true);
}

TEST_F(PlayGamesUITest, SuccessfulSignInIsSavedAndColoursTheButtons) {
    apriCon(false);
    // The loading indicator shows until the answer comes, on a later frame.
    GameObject::find("Canvas/Accesso")->getComponent<Button>()->press();
    // Checked before any frame runs, because the answer that hides the indicator arrives during
    // the frames that follow.
    EXPECT_TRUE(caricamentoVisibile());
    h->frames(2);

    EXPECT_TRUE(h->log().contains("Accesso Ok"));
    EXPECT_TRUE(suFile().LoggatoGplay);
    EXPECT_TRUE(Services::playGames().isAuthenticated());
    EXPECT_EQ(testo("Canvas/Accesso/Scritta"), "Sign out");
    attendiColori(true);
    EXPECT_FALSE(caricamentoVisibile());
    EXPECT_FALSE(dialogoAperto());
}

TEST_F(PlayGamesUITest, FailedSignInSaysSoAndKeepsTheFlag) {
    // Declared first so that the folder lasts for the whole test.
    TempFolder cartella;
    const auto impostazioni = cartella.path() / "Services.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before the services are pointed at it.
    std::ofstream(impostazioni) << R"({"playGames": {"signInFails": true}})";
    // Has to come before the press, so that the sign-in is answered with the failure.
    Services::setSettingsFile(impostazioni);
    apriCon(false);
    premi("Canvas/Accesso");

    EXPECT_TRUE(h->log().contains("Accesso Non riuscito"));
    EXPECT_FALSE(suFile().LoggatoGplay);
    EXPECT_FALSE(caricamentoVisibile());
    EXPECT_EQ(testo("Canvas/Accesso/Scritta"), "Sign in");
    attendiColori(false);
    ASSERT_TRUE(dialogoAperto());
    EXPECT_EQ(testo(kDomanda), "Sign-in failed. Check your connection and try again.");
    EXPECT_EQ(GameObject::find(kSi), nullptr);  // a message, not a question
    premi("CanvasScreen/ModalPanel/Pannello/BottomPanel/Ok");
    EXPECT_FALSE(dialogoAperto());
}

TEST_F(PlayGamesUITest, DifficultyChangeAsksBeforeClearingTheResults) {
    // `azzerato` is the whole expected outcome: after a yes the results are cleared and the
    // sign-in goes through, after a no neither happens.
    struct Caso {
        const char* risposta;
        const std::string& pulsante;
        bool azzerato;
    };
    for (const Caso& c : {Caso{"no", kNo, false}, Caso{"yes", kSi, true}}) {
        SCOPED_TRACE(c.risposta);
        // A press does nothing while the client has a player, so each turn starts without one.
        Services::playGames().signOut();
        apriCon(false, true);
        premi("Canvas/Accesso");
        ASSERT_TRUE(dialogoAperto());
        EXPECT_EQ(testo(kDomanda), Localization::instance().get("MsgBox.ResetProgGioco"));
        EXPECT_FALSE(caricamentoVisibile());

        premi(c.pulsante);
        const Persistenti p = suFile();
        // Answering no leaves the flag set along with the results; yes clears the flag, the medals
        // and the second planet.
        EXPECT_EQ(p.cambiataDifficolta, !c.azzerato);
        EXPECT_EQ(p.PianetaDiGioco[0].Medaglie, c.azzerato ? 0 : 3);
        EXPECT_EQ(p.PianetaDiGioco[1].Attivo, !c.azzerato);
        // The first planet stays active with either answer, so a reset still leaves one planet to
        // play.
        EXPECT_TRUE(p.PianetaDiGioco[0].Attivo);
        // After a yes the same press carries on to the sign-in, with no second tap on the button.
        EXPECT_EQ(p.LoggatoGplay, c.azzerato);
        EXPECT_EQ(Services::playGames().isAuthenticated(), c.azzerato);
    }
}

TEST_F(PlayGamesUITest, SignInWhileThePlatformAlreadyHasAPlayerDoesNothing) {
    // The two states disagree on purpose: the client has a player while the record says signed
    // out.
    entraNelClient();
    apriCon(false);
    GameObject::find("Canvas/Accesso")->getComponent<Button>()->press();
    EXPECT_FALSE(caricamentoVisibile());
    h->frames(2);
    EXPECT_FALSE(suFile().LoggatoGplay);
    // "Accesso" begins both the success and the failure message, so its absence shows that no
    // attempt was answered either way.
    EXPECT_FALSE(h->log().contains("Accesso"));
    EXPECT_EQ(testo("Canvas/Accesso/Scritta"), "Sign in");
}

TEST_F(PlayGamesUITest, SignOutAsksFirst) {
    // Client and record both start signed in, so the test can see that "no" leaves both alone and
    // "yes" clears both.
    entraNelClient();
    apriCon(true);
    premi("Canvas/Accesso");
    ASSERT_TRUE(dialogoAperto());
    EXPECT_EQ(testo(kDomanda), "Sign out of Google Play Games?");
    premi(kNo);
    EXPECT_TRUE(suFile().LoggatoGplay);
    EXPECT_TRUE(Services::playGames().isAuthenticated());

    premi("Canvas/Accesso");
    premi(kSi);
    EXPECT_FALSE(suFile().LoggatoGplay);
    EXPECT_FALSE(Services::playGames().isAuthenticated());
    EXPECT_EQ(testo("Canvas/Accesso/Scritta"), "Sign in");
    attendiColori(false);
}

TEST_F(PlayGamesUITest, ListButtonsOpenTheirScreenOnlyWhenSignedIn) {
    struct Caso {
        const char* pulsante;
        bool loggato;
        PlayGamesScreen atteso;
    };
    const Caso casi[] = {
        {"Canvas/Classifiche", false, PlayGamesScreen::None},
        {"Canvas/Obiettivi", false, PlayGamesScreen::None},
        {"Canvas/Classifiche", true, PlayGamesScreen::Leaderboards},
        {"Canvas/Obiettivi", true, PlayGamesScreen::Achievements},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.pulsante) + (c.loggato ? " signed in" : " signed out"));
        // Forgets the screen requested by the previous case, which would otherwise still be there
        // for the signed-out rows expecting `None`.
        Services::playGames().closeScreen();
        // Brings the client into line with the flag the record is about to get.
        if (c.loggato)
            entraNelClient();
        else
            Services::playGames().signOut();
        apriCon(c.loggato);
        premi(c.pulsante);
        EXPECT_EQ(Services::playGames().requestedScreen(), c.atteso);
        premi(c.pulsante);  // the shared answer serves every press
        EXPECT_EQ(Services::playGames().requestedScreen(), c.atteso);
    }
}

TEST_F(PlayGamesUITest, BackFadesToTheMenu) {
    apriCon(false);
    premi("Canvas/Esci");
    // Leaves the fade time to finish and the menu time to open.
    h->seconds(3);
    EXPECT_EQ(scena(), "Start");
}

}  // namespace
}  // namespace zv::test
