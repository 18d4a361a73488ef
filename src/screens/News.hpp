// The main menu's news panel; its content is laid out on the scene. Its close button calls
// `ChiudiNews` (bound on the scene), which hides the panel's own object.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class News : public Component {
public:
    void ChiudiNews();
};

}  // namespace zv
