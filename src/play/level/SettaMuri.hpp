// At level start places the two side walls "MuroSx" and "MuroDx" (their AttaccaABordiCamera) and
// switches its own object off 1 s of game time later. A missing wall is logged and left out.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class SettaMuri : public Component {
public:
    Ref<GameObject> muroSinistro;
    Ref<GameObject> muroDestro;

    void disattiva();

    void start() override;
};

}  // namespace zv
