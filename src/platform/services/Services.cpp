/*
 * Creates the platform services lazily and holds them in one function-local State that the
 * accessors share. An accessor builds its object when the pointer is empty, pulling in what it
 * depends on: the play-games client needs the settings and the device's data folder, the review
 * service the settings. Both are constructed with the shared queue, which pump drains before it
 * advances the review service and the link opener. Replacing or resetting a service empties or
 * swaps its slot, so references handed out earlier must not be kept across those calls.
 */
#include "platform/services/Services.hpp"

#include <optional>
#include <utility>

#include "platform/core/ProcessState.hpp"
#include "platform/services/LocalPlayGames.hpp"
#include "platform/services/LocalReviewService.hpp"

namespace zv {
namespace {

struct State {
    // Members are destroyed in reverse order, so the queue outlasts the play-games client and the
    // review service built with it.
    MainThreadQueue queue;
    std::filesystem::path settingsFile;
    std::optional<ServicesConfig> settings;
    std::unique_ptr<DeviceInfo> device;
    std::unique_ptr<PlayGamesClient> playGames;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<LinkOpener> links;
};

State& state() {
    static State s;
    // The static makes the reset hook register once, at the first use of the state.
    [[maybe_unused]] static const bool resettable = addProcessReset("Services", &Services::reset);
    return s;
}

// Held apart from State, which is why reset leaves it alone.
AppIdentity& identity() {
    static AppIdentity id;
    return id;
}

}  // namespace

DeviceInfo& Services::device() {
    auto& s = state();
    if (!s.device) s.device = std::make_unique<DeviceInfo>(DeviceInfo::systemEnvironment, identity());
    return *s.device;
}

const ServicesConfig& Services::settings() {
    auto& s = state();
    // A failed load also fills the optional with an empty config, so the file is not tried again
    // until setSettingsFile or reset.
    if (!s.settings)
        s.settings = ServicesConfig::load(s.settingsFile.empty() ? ServicesConfig::defaultFile() : s.settingsFile);
    return *s.settings;
}

PlayGamesClient& Services::playGames() {
    auto& s = state();
    if (!s.playGames)
        s.playGames = std::make_unique<LocalPlayGames>(
            settings().playGames, device().dataFolder() / LocalPlayGames::profileFileName, s.queue);
    return *s.playGames;
}

ReviewService& Services::review() {
    auto& s = state();
    if (!s.review) s.review = std::make_unique<LocalReviewService>(settings().review, s.queue);
    return *s.review;
}

LinkOpener& Services::links() {
    auto& s = state();
    if (!s.links) s.links = std::make_unique<LinkOpener>(std::make_unique<PosixSpawner>());
    return *s.links;
}

MainThreadQueue& Services::mainThread() {
    return state().queue;
}

void Services::pump(double realSeconds) {
    auto& s = state();
    // Callbacks run first, so a service they create is already advanced below. The pointers are
    // tested directly because the accessors would create the services.
    s.queue.pump();
    if (s.review) s.review->update(realSeconds);
    if (s.links) s.links->pump();
}

void Services::setAppIdentity(AppIdentity id) {
    identity() = std::move(id);
}

void Services::setSettingsFile(const std::filesystem::path& file) {
    auto& s = state();
    s.settingsFile = file;
    s.settings.reset();
}

void Services::replaceDevice(std::unique_ptr<DeviceInfo> device) {
    state().device = std::move(device);
}
void Services::replacePlayGames(std::unique_ptr<PlayGamesClient> client) {
    state().playGames = std::move(client);
}
void Services::replaceReview(std::unique_ptr<ReviewService> review) {
    state().review = std::move(review);
}
void Services::replaceLinks(std::unique_ptr<LinkOpener> links) {
    state().links = std::move(links);
}

void Services::reset() {
    auto& s = state();
    s.queue.clear();
    s.playGames.reset();
    s.review.reset();
    s.links.reset();
    s.device.reset();
    s.settings.reset();
    s.settingsFile.clear();
}

}  // namespace zv
