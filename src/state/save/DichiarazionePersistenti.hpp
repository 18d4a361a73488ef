// The persistence holder on every scene's "GameController": makes the scene's save manager and,
// once per component, starts the scene's game state (see `avvio`). Components reach the record
// through `salvataggi` (keep the manager, never a reference into the record).
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class DichiarazionePersistenti : public Component {
public:
    // The scene's save manager, made with the holder. Shared so that a component may keep it
    // for as long as it likes.
    std::shared_ptr<GestoreSalvataggi> salvataggi = std::make_shared<GestoreSalvataggi>();
    bool avviato = false;
    // Set on the scene: sign in to Play Games at start when the record says the player was in.
    bool accessoAllAvvio = true;

    // Runs `avvio` when the object is created.
    void awake() override;

    // The start-up: multi-touch off, load, apply the language (and save), then, when both
    // `accessoAllAvvio` and the record's `LoggatoGplay` are set, ask Play Games to sign in
    // (answered later through `EsitoAccesso`). Only the first call in a holder's life does
    // anything, so a component that needs the record before the holder woke may call it.
    void avvio();

    // The sign-in answer, on the main thread: a failure clears `LoggatoGplay` and saves, so the
    // next scenes stop trying until the player signs in again. An answer that comes after the
    // holder is gone is dropped (a newer scene owns the record by then).
    void EsitoAccesso(bool ok);

    // The holder on the active scene's "GameController", started (`avvio`); null, with a logged
    // error, when there is none.
    static DichiarazionePersistenti* diScena();
    // Its save manager; null, logged, when there is no holder.
    static std::shared_ptr<GestoreSalvataggi> salvataggiDiScena();
};

}  // namespace zv
