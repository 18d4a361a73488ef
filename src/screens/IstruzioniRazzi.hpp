// The missile tutorial panel "IstruzRazzi" of the level HUD. Every showing after the first pauses
// the game with the full overlay (Gestore::pausa(true): time scale 0, the marker beside the ship, the
// menu buttons, grey scale, 30 frames per second) and plays the panel's own animator; the HUD shows
// and hides the panel once while it sets the level up, which only arms it. Closing the panel ("Esci")
// hides it and does not resume: play resumes the usual way, by touching the thumb.
//
// Its toggle "NonMostrarePiu" shows the record's `nonMostrarePiuTutorialMissili` at each showing and
// stores it, with a save, when the player flips it (NonMostrarePiu, bound on the template).
//
// The first enabling finds the level manager and the save manager on "GameController" and the
// panel's children "NonMostrarePiu" (Toggle) and "Esci" (Button); a missing one is logged and its
// step skipped.
#pragma once
#include <memory>

#include "platform/anim/Animator.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"

namespace zv {

class Gestore;
class GestoreSalvataggi;

class IstruzioniRazzi : public Component {
public:
    Ref<Gestore> gestore;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    Ref<GameObject> toggleNonMostrare;  // "NonMostrarePiu"
    Ref<Button> bottoneEsci;            // "Esci"
    Ref<Animator> animatore;            // the panel's own, set on the template
    bool armato = false;                // set by the first disabling

    void onEnable() override;
    void onDisable() override;

    // The toggle's value-changed handler: the record takes the toggle's value and is saved.
    void NonMostrarePiu();
    // "Esci": hides the panel.
    void chiudi();

private:
    void trova();
    void mostraScelta();

    bool trovato_ = false;
};

}  // namespace zv
