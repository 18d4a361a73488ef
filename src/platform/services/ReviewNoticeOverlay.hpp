// The review service's short notice, drawn as a banner near the bottom of the screen for as long
// as the service reports it showing (its own clock runs on real time, so it also goes away at time
// scale 0). It does not catch the pointer: the game goes on under it.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class ReviewNoticeOverlay : public Component {
public:
    void onGui() override;
};

}  // namespace zv
