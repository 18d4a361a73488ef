// The process-wide platform services. Each is made on first use (the play-games client and the
// review service from the settings file, the play-games profile in the data folder, so set the
// data folder before the first use of `playGames`). Tests replace any of them or `reset` them all.
//
// The engine's frame loop calls `pump` once per frame, on the main thread: that is where queued
// service callbacks run.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/services/DeviceInfo.hpp"
#include "platform/services/LinkOpener.hpp"
#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/PlayGamesClient.hpp"
#include "platform/services/ReviewService.hpp"
#include "platform/services/ServicesConfig.hpp"

namespace zv {

class Services {
public:
    static DeviceInfo& device();
    static const ServicesConfig& settings();
    static PlayGamesClient& playGames();
    static ReviewService& review();
    static LinkOpener& links();
    // Where the services post their callbacks.
    static MainThreadQueue& mainThread();

    // Runs the queued callbacks, advances the review notice by the frame's unscaled time in
    // seconds and collects finished opener processes.
    static void pump(double realSeconds);

    // The application's names for its data folder; takes effect for a device not made yet, so
    // the app sets it first. Kept across `reset`.
    static void setAppIdentity(AppIdentity identity);

    // The settings file to read instead of the shipped one; takes effect for services not made yet.
    static void setSettingsFile(const std::filesystem::path& file);

    // Replacements take ownership; a null pointer returns to the default made on next use.
    static void replaceDevice(std::unique_ptr<DeviceInfo> device);
    static void replacePlayGames(std::unique_ptr<PlayGamesClient> client);
    static void replaceReview(std::unique_ptr<ReviewService> review);
    static void replaceLinks(std::unique_ptr<LinkOpener> links);

    // Drops every service, queued callback and setting override; the next use starts afresh.
    static void reset();
};

}  // namespace zv
