// Puts the services' in-game screens on top of every scene: the play-games list screens
// (PlayGamesOverlay) and the review notice (ReviewNoticeOverlay). They live on one root object,
// "ServiceScreens", kept across scene loads and made again at the next frame if it is destroyed;
// the play-games screen is its child "PlayGamesScreen", active only while the client has a screen
// requested.
//
// Frame: beginFrame makes the objects when missing and shows a screen requested since the last
// frame, before the UI system routes the pointer (install this after the services system and
// before the UI system, as the app does, so a screen asked for by a service callback blocks from
// that very frame). afterLateUpdate shows or hides the screen to match the client, so a screen
// closed by a tap keeps blocking for the rest of that frame and one asked for during the frame is
// drawn at its render. Nothing here reads scaled time.
#pragma once
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class ServiceScreensSystem : public EngineSystem {
public:
    static constexpr const char* kHostName = "ServiceScreens";
    static constexpr const char* kPlayGamesName = "PlayGamesScreen";

    void beginFrame() override;
    void afterLateUpdate() override;

    // The root object, or null before the first frame.
    GameObject* host() const { return host_.get(); }
    // The play-games screen object, active while it shows.
    GameObject* playGamesScreen() const { return playGames_.get(); }

private:
    void ensureObjects();
    void match(bool mayHide);

    Ref<GameObject> host_;
    Ref<GameObject> playGames_;
};

// Adds the system once.
ServiceScreensSystem* installServiceScreens(Engine& engine);

}  // namespace zv
