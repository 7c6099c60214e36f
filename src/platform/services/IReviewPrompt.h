#pragma once

#include <cstdint>
#include <functional>

namespace dg {

// What a successful review-flow request hands back, to be passed to the launch.
struct ReviewInfo {
    std::uint64_t token = 0;
};

struct ReviewRequestAnswer {
    int errorCode = 0;  // 0: no error
    ReviewInfo info;
    [[nodiscard]] bool Ok() const { return errorCode == 0; }
};

// The store's in-app review flow: ask for a flow, then launch it. The store alone decides whether
// a rating dialog really appears. Answers always come through the main-thread queue, never inside the
// call. Main thread only.
class IReviewPrompt {
public:
    using Requested = std::function<void(const ReviewRequestAnswer& answer)>;
    using Launched = std::function<void(int errorCode)>;

    virtual ~IReviewPrompt() = default;

    virtual void RequestReviewFlow(Requested onRequested) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Launched onLaunched) = 0;
};

}  // namespace dg
