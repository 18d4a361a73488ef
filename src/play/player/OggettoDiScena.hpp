// A scene object the in-level components look up by name the first time they need it, and keep as a
// Ref. Objects made by the level manager's start (the ship, the HUD canvas) may not exist yet when a
// component starts, so the search is retried on each use until it succeeds; a missing object is
// logged once per holder ("<chi>: oggetto mancante: <nome>") and the caller skips its step.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/GameObject.hpp"

namespace zv {

class OggettoDiScena {
public:
    OggettoDiScena() = default;
    // `radice` names an active scene object ("CanvasScreen"); `figlio`, when not empty, a descendant of
    // it at any depth, found even while inactive ("ModalPanel").
    OggettoDiScena(std::string chi, std::string radice, std::string figlio = {});

    // The object, or null (logged the first time) when the scene has none.
    GameObject* get();
    // The same, without logging a miss (for objects that are optional in some scenes).
    GameObject* cerca();
    // True when the object exists (a miss is logged once) and is active in the hierarchy.
    bool attivo();
    // Forget the found object so the next use searches again.
    void dimentica() { trovato_.reset(); }

private:
    std::string chi_, radice_, figlio_;
    Ref<GameObject> trovato_;
    bool segnalato_ = false;
};

}  // namespace zv
