// The review service of this build: a request is recorded (counted and logged) and always
// succeeds; launching shows the settings' notice for its set time, for the game to draw.
#pragma once
#include <set>

#include "platform/services/MainThreadQueue.hpp"
#include "platform/services/ReviewService.hpp"
#include "platform/services/ServicesConfig.hpp"

namespace zv {

class LocalReviewService final : public ReviewService {
public:
    // `results` receives every callback and must outlive this service.
    LocalReviewService(ReviewSettings settings, MainThreadQueue& results);

    void requestReviewFlow(RequestCallback done) override;
    void launchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;

    bool noticeShowing() const override { return noticeLeft_ > 0.0 && !settings_.notice.empty(); }
    const std::string& noticeText() const override;
    void update(double realSeconds) override;

    // Requests and launches made since this service was created.
    int requestCount() const { return requests_; }
    int launchCount() const { return launches_; }

private:
    ReviewSettings settings_;
    MainThreadQueue& results_;
    std::set<std::uint64_t> pendingFlows_;
    std::uint64_t nextToken_ = 1;
    double noticeLeft_ = 0.0;  // real seconds
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace zv
