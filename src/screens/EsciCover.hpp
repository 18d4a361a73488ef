// The cover: the game's first scene. Sits on the cover panel. At start it either jumps straight
// into play by the stored start mode (2: the endless level "inf-Liv", 1: the last level played)
// or shows the panel with the version and moves on to the main menu "Start" 0.1 s after a tap on
// `pulsanteCover` or after `ritardoMenu` seconds, whichever comes first.
//
// Needs "GameController" with its persistence holder and "Canvas" with the black overlay "Nero".
// Scene changes are immediate loads (no fade, no loading scene); a target that is not in the build
// is refused by the engine with a logged error and the cover stays.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;
class GestoreSalvataggi;

class EsciCover : public Component {
public:
    Ref<GameObject> pulsanteCover;  // carries the Button that closes the cover
    Ref<GameObject> testoVersione;  // carries the Text that shows the version
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    float ritardoMenu = 2;  // seconds of scaled time before the cover closes by itself
    Ref<GameObject> nero;   // "Canvas"/"Nero", found at start

    void start() override { inizializza(); }

    // The cover's start-up (see the class comment).
    void inizializza();
    // Tap and timer: hides the panel and asks for the menu 0.1 s later. Either may come first;
    // the scene change ends the other.
    void chiudiCover();
    void vaiAlMenu();

private:
    // The steps of inizializza, in order.
    void trovaSalvataggi();
    void copriSchermo();       // "Nero" on while the start mode is decided
    bool avviaDirettamente();  // true when a level was asked for by the start mode
    void mostraCover();        // version, tap and timer
};

}  // namespace zv
