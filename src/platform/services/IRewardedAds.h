#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dg {

// One loaded rewarded advertisement; 0 is never an advertisement.
using RewardedAdId = std::uint64_t;

struct AdError {
    int code = 0;
    std::string message;
};

// What an advertisement earned the studio, as the ad network reports it.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

struct RewardedAdLoad {
    RewardedAdId ad = 0;  // 0 when the load failed
    AdError error;
    [[nodiscard]] bool Ok() const { return ad != 0; }
};

// The full-screen events of one advertisement. Unset handlers are skipped.
struct RewardedAdEvents {
    std::function<void()> onOpened;
    std::function<void(const AdError&)> onFailedToShow;
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onClosed;
};

// Rewarded video advertising. The real library reports from threads of its own; every implementation
// hands its answers and events to the main-thread queue instead, so game code meets them only at the
// start of a frame, on the main thread, and never inside the call that caused them. Calls are made on
// the main thread.
class IRewardedAds {
public:
    using Initialized = std::function<void()>;
    using Loaded = std::function<void(const RewardedAdLoad& result)>;
    using Earned = std::function<void(const AdReward& reward)>;

    virtual ~IRewardedAds() = default;

    virtual void Initialize(Initialized onInitialized) = 0;
    // Loads one advertisement of the unit with a plain request (no targeting).
    virtual void Load(const std::string& unitId, Loaded onLoaded) = 0;
    // Loaded, not shown yet and not released.
    [[nodiscard]] virtual bool CanShow(RewardedAdId ad) const = 0;
    virtual void SetEvents(RewardedAdId ad, RewardedAdEvents events) = 0;
    // An advertisement plays once: from this call on it can no longer be shown. Showing one that
    // cannot be shown ends in its failed-to-show event.
    virtual void Show(RewardedAdId ad, Earned onEarned) = 0;
    // Forgets the advertisement; its events still under way are dropped, not delivered.
    virtual void Release(RewardedAdId ad) = 0;
};

}  // namespace dg
