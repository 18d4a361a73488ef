// The level's tuning lists of templates, set on "Prefabbricati/Player/TempScripts": collectibles
// that enemies may drop, particle effects and objects to pre-warm in the pool (each carrying a
// `Buffer` count). The level manager copies the lists onto "GameController" during its set-up and
// consumes them there; when a Bufferaggi starts on a scene object it empties its own lists, so
// nothing reads them twice. The entries are template references ({"template": path}).
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class Bufferaggi : public Component {
public:
    std::vector<Ref<GameObject>> collezionabili;
    std::vector<Ref<GameObject>> particellari;
    std::vector<Ref<GameObject>> oggetti;

    void start() override;
};

}  // namespace zv
