// Counts level starts in the save record (read by the review prompt): one per start of its
// scene, saved at once. Put it on level scenes only.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class memAvviiLivelli : public Component {
public:
    // Taken from the holder on "GameController" at start.
    std::shared_ptr<GestoreSalvataggi> salvataggi;

    void start() override;
};

}  // namespace zv
