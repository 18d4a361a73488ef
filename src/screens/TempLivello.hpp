// Gives a level scene an exit back to the planet list: its "ButtonEsci" is bound on the scene to
// `tornaAiLivelli`.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class TempLivello : public Component {
public:
    // Fades (opaque black, in 4, out 0.5 per second) to "Livelli".
    void tornaAiLivelli();
};

}  // namespace zv
