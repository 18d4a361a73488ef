// A glow that its own animation removes: the animation event `EliminaBagliore` destroys the object.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class Bagliore : public Component {
public:
    void EliminaBagliore();
};

}  // namespace zv
