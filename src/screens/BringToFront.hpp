// Keeps a canvas element over its siblings: each time it is enabled its object becomes the last
// child of its parent, which the canvas draws last.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class BringToFront : public Component {
public:
    void onEnable() override;
};

}  // namespace zv
