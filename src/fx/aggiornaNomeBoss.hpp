// Writes the level's boss name (the level manager's `nomeBoss`, set on each level scene) into the
// UI text of its object at start; an empty text when the scene has no level manager or no name.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Gestore;

class aggiornaNomeBoss : public Component {
public:
    // The level manager of the scene that last started a label; null outside level scenes.
    static inline Ref<Gestore> gestore;

    void start() override;
};

}  // namespace zv
