// The store's in-app review flow: first request a flow, then launch it with what the request
// returned. Callbacks run later, on the main thread, from `Services::pump`; they may be empty.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace zv {

// What a successful request hands back; launching consumes it. Token 0 is "no flow".
struct ReviewInfo {
    std::uint64_t token = 0;
};

class ReviewService {
public:
    using RequestCallback = std::function<void(bool ok, ReviewInfo info)>;
    using LaunchCallback = std::function<void(bool ok)>;

    virtual ~ReviewService() = default;

    virtual void requestReviewFlow(RequestCallback done) = 0;
    // Fails for an info that no request returned or that was already launched.
    virtual void launchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;

    // A short notice the game draws while the flow shows (empty text when none is showing).
    virtual bool noticeShowing() const = 0;
    virtual const std::string& noticeText() const = 0;
    // Advances the notice's clock by real (unscaled) seconds; called once per frame.
    virtual void update(double realSeconds) = 0;
};

}  // namespace zv
