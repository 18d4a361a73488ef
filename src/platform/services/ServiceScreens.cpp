/*
 * Creates the objects that carry the two service overlays and switches the play-games screen on or
 * off to follow the client's request. The start of a frame may only show it; hiding waits until
 * after the late update.
 */
#include "platform/services/ServiceScreens.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/services/PlayGamesOverlay.hpp"
#include "platform/services/ReviewNoticeOverlay.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {

void ServiceScreensSystem::ensureObjects() {
    // Both handles must be live; if either object is gone, any remaining host is destroyed and the
    // pair is built anew.
    if (host_ && playGames_) return;
    Engine* engine = Engine::instance();
    // Without an engine nothing is created, and the next beginFrame tries again.
    if (!engine) return;
    Scene& scene = engine->scene();
    if (GameObject* stale = host_.get()) scene.destroy(stale);

    GameObject* host = scene.createObject(kHostName);
    dontDestroyOnLoad(*host);
    host->addComponent<ReviewNoticeOverlay>();

    GameObject* screen = scene.createObject(kPlayGamesName, host);
    screen->addComponent<RectTransform>();
    screen->addComponent<Canvas>()->sortingOrder = PlayGamesOverlay::kSortingOrder;
    // Invisible: the overlay pass draws the screen; the image is only there to catch the pointer.
    auto* catcher = screen->addComponent<Image>();
    catcher->color = Color::clear();
    catcher->raycastTarget = true;
    screen->addComponent<PlayGamesOverlay>();
    screen->setActive(false);

    host_ = host;
    playGames_ = screen;
}

// With mayHide false, a screen that is no longer wanted stays active, so it goes on catching the
// pointer for the rest of the frame.
void ServiceScreensSystem::match(bool mayHide) {
    GameObject* screen = playGames_.get();
    if (!screen) return;
    const bool wanted = Services::playGames().requestedScreen() != PlayGamesScreen::None;
    if (wanted && !screen->activeSelf())
        screen->setActive(true);
    else if (!wanted && mayHide && screen->activeSelf())
        screen->setActive(false);
}

void ServiceScreensSystem::beginFrame() {
    ensureObjects();
    match(false);
}

void ServiceScreensSystem::afterLateUpdate() {
    match(true);
}

ServiceScreensSystem* installServiceScreens(Engine& engine) {
    // Returning the existing system makes repeated installation harmless.
    if (auto* s = engine.system<ServiceScreensSystem>()) return s;
    return engine.addSystem(std::make_unique<ServiceScreensSystem>());
}

}  // namespace zv
