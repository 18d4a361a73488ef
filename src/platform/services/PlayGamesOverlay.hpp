// The play-games client's list screens drawn over the game: a title, one row per achievement
// (with whether it is unlocked) or per leaderboard (with the player's best score), and a line
// saying that a tap closes it.
//
// The component sits on a screen-overlay canvas object whose full-screen, invisible image catches
// the pointer, so while the object is active the UI system routes every touch to it and
// UiSystem::isPointerOverUI() is true: nothing under it, game or interface, gets the touch. A tap
// (press and release on the screen) closes the client's screen; the object stays active, and so
// keeps blocking, until the service screens system hides it after that frame's late update.
// Drawing and pointer events run on real time, so the screen works at time scale 0.
// It draws only while the client has a screen requested and the object is active.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace zv {

class PlayGamesOverlay : public Component, public PointerHandler {
public:
    // Above any canvas the game builds.
    static constexpr int kSortingOrder = 32000;

    void onGui() override;
    int pointerEvents() const override { return Click; }
    void onPointerClick(const PointerEventData&) override;
};

}  // namespace zv
