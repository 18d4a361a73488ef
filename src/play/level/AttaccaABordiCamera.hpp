// Places its object (a side wall) just outside the left or right edge of the main camera's view:
// 0.126 units beyond the edge plus the object's own width (the x size of its 2D box collider, or
// `larghezza` when `larghezzaFissa`). Runs when the object starts and again from SettaMuri. Only
// the local x changes. Without a main camera, or without a box collider when one is needed, the
// wall stays where it is and the miss is logged.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class AttaccaABordiCamera : public Component {
public:
    // Set on the scene.
    bool bordoSinistro = false;
    bool bordoDestro = false;  // used when bordoSinistro is off
    bool larghezzaFissa = false;
    float larghezza = 0;

    static constexpr float distanzaDalBordo = 0.126f;

    void aggancia();

    void start() override;
};

}  // namespace zv
