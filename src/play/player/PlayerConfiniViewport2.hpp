// A variant of the ship clamp without the save setting: with a thumb its bottom rule always keeps the
// thumb on the bottom edge with the ship 0.1 plus the forward distance above it. Nothing reads its
// near-edge flags or its camera drift.
#pragma once
#include "play/player/PlayerConfiniViewport.hpp"

namespace zv {

class PlayerConfiniViewport2 : public PlayerConfiniViewport {
public:
    PlayerConfiniViewport2() { sempreNaveAvanti_ = true; }
};

}  // namespace zv
