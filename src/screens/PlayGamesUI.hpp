// The Play Games screen ("PlayGames"): signs the player in to or out of Play Games and opens the
// platform's achievements and leaderboards screens. The record's `LoggatoGplay` says whether the
// player is signed in; every change made here is saved at once.
//
// Scores go to one leaderboard per difficulty, so after a difficulty change with progress
// (`cambiataDifficolta`) the player is asked to reset the planets' results before signing in.
//
// Needs "GameController" with its persistence holder, "Canvas"/"Load" (shown while a sign-in is
// pending) and the scene's ModalPanel. Each of the three service buttons has an icon image as its
// child 1 and a caption text as its child 2. Play Games answers arrive later, on the main thread;
// an answer that comes after the screen is gone is dropped.
#pragma once
#include <functional>
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Button;
class GameObject;
class GestoreSalvataggi;
class ModalPanel;
class Text;

class PlayGamesUI : public Component {
public:
    // Set on the scene.
    Ref<Button> bottoneAccesso;
    Ref<Button> bottoneClassifiche;
    Ref<Button> bottoneObiettivi;
    Ref<Button> bottoneEsci;
    Ref<Text> testoAccesso;  // caption of the sign-in button

    // Found at start.
    Ref<GameObject> caricamento;  // "Canvas"/"Load"
    Ref<ModalPanel> dialogo;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    Ref<GameObject> iconaAccesso, scrittaAccesso;
    Ref<GameObject> iconaClassifiche, scrittaClassifiche;
    Ref<GameObject> iconaObiettivi, scrittaObiettivi;

    void start() override;

    // Button handlers.
    // Signed in: asks whether to sign out. Signed out after a difficulty change: asks whether to
    // reset the planets' results and sign in. Otherwise signs in.
    void premutoAccesso();
    // Signed in only: authenticates again and then shows the platform's screen whatever the answer.
    void mostraClassifiche();
    void mostraObiettivi();
    // Faded change to the menu "Start".
    void esciAlMenu();

    // Green icons and captions when signed in, grey when not; the sign-in caption red (sign out)
    // or green (sign in).
    void coloraPulsanti(bool dentro);
    // Starts a sign-in unless the platform already has a signed-in player (then nothing happens).
    void accedi();
    // The sign-in answer: success stores and saves the flag; failure keeps it and says so.
    void esitoAccesso(bool ok);
    // Signs out, clears and saves the flag.
    void esci();
    // Clears every planet's result (and `cambiataDifficolta`), saves and signs in.
    void azzeraEAccedi();

private:
    bool loggato() const;
    bool salva();
    void scriviAccesso(const char* chiave);
    void mostraCaricamento(bool visibile);
    ModalPanel* pannello();
    void collega(Button* bottone, const char* campo, void (PlayGamesUI::*azione)());

    // Made once and shared by every press: authenticate, then show the screen.
    std::function<void(bool)> dopoClassifiche_, dopoObiettivi_;
};

}  // namespace zv
