#pragma once

#include <cstdint>

namespace dg {

// Names one tween for Kill and IsActive. Ids grow with creation, so they also give creation order.
struct TweenId {
    std::uint64_t value = 0;
    [[nodiscard]] bool IsNull() const { return value == 0; }
    friend bool operator==(TweenId, TweenId) = default;
};

}  // namespace dg
