// The first run's audio settings: on the first start of the game (the record's `PrimoAvvio`)
// sound and music are switched on, sound at volume 1 and music at 0.6, and the record is saved.
// Any later start, including one after a reset of progress, leaves the record alone. Put it on a
// scene that opens before any sound plays (the cover).
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class SettaAudioIniziale : public Component {
public:
    std::shared_ptr<GestoreSalvataggi> salvataggi;  // the scene's, taken at start

    static constexpr float kVolumeSuoni = 1.0f;
    static constexpr float kVolumeMusica = 0.6f;

    void start() override;
};

}  // namespace zv
