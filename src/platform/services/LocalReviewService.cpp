/*
 * Hands out a numbered token per review request and lets each token be launched once. A launch
 * restarts the notice countdown, which update runs down and noticeText depends on; callbacks are
 * queued, never called directly.
 */
#include "platform/services/LocalReviewService.hpp"

#include <cmath>
#include <utility>

#include "platform/core/Log.hpp"

namespace zv {
namespace {
// noticeText returns a reference, so the empty case needs a string that outlives the call.
const std::string kNoNotice;
}

LocalReviewService::LocalReviewService(ReviewSettings settings, MainThreadQueue& results)
    : settings_(std::move(settings)), results_(results) {}

void LocalReviewService::requestReviewFlow(RequestCallback done) {
    ++requests_;
    ReviewInfo info{nextToken_++};
    pendingFlows_.insert(info.token);
    Log::info("Review flow requested");
    if (done) results_.post([done = std::move(done), info] { done(true, info); });
}

void LocalReviewService::launchReviewFlow(const ReviewInfo& info, LaunchCallback done) {
    // Erasing both checks and consumes the token, so a second launch with the same info finds
    // nothing and fails.
    bool ok = pendingFlows_.erase(info.token) > 0;
    if (ok) {
        ++launches_;
        noticeLeft_ = settings_.noticeSeconds;
        Log::info("Review flow launched");
    } else {
        Log::warning("Review flow not launched: it was not requested or was already launched");
    }
    if (done) results_.post([done = std::move(done), ok] { done(ok); });
}

const std::string& LocalReviewService::noticeText() const {
    return noticeShowing() ? settings_.notice : kNoNotice;
}

void LocalReviewService::update(double realSeconds) {
    // A negative step would lengthen the notice, and NaN would spoil the countdown.
    if (noticeLeft_ <= 0.0 || !std::isfinite(realSeconds) || realSeconds <= 0.0) return;
    noticeLeft_ -= realSeconds;
}

}  // namespace zv
