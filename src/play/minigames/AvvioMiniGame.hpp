// On the slot machine's panel "SlotMain" (a child of "CanvasScreen"): opening pauses the game
// without the pause overlay and suspends the thumb input; EXIT resumes the game, starts the exit
// animation "UscitaSlot" and keeps the panel up, with the player safe from hits and the energy bar
// blinking, until `attesaUscita` (unscaled seconds) has run down below 1: two seconds from the
// usual 3. Then the panel goes and the level goes on as before.
//
// The level manager, the `InputManager` of "Pollice", "SlotMachine" and the bar blinker of
// "CanvasScreen" are looked up at each opening; a missing one is logged and its step skipped.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class Gestore;
class InputManager;
class IntermittenzaBarreVita;

class AvvioMiniGame : public Component {
public:
    static constexpr float durataUscita = 3;  // armed at each EXIT; the panel goes below 1

    float attesaUscita = durataUscita;
    bool uscitaInCorso = false;
    Ref<Gestore> gestore;
    Ref<InputManager> input;
    Ref<GameObject> slot;  // "SlotMachine"
    Ref<IntermittenzaBarreVita> lampeggioBarre;

    void update() override;

    // Pauses the game (no overlay) and suspends the thumb input; called by the trigger.
    void apriSlot();
    // Stops the reels, resumes the game with damage held off and the bar blinking, and starts the
    // panel's exit; called by the machine on EXIT.
    void esciSlot();
    // Bound on the panel (the exit animation): the machine back to its start, and "Get Ready" on the
    // HUD caption "Level" with its "ScrittaLivello" animation.
    void preparaRipresa();

private:
    void trova();
    void chiudi();
};

}  // namespace zv
