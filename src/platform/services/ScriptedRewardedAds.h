#pragma once

#include "platform/services/IRewardedAds.h"
#include "platform/services/WorkerThread.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dg {

class MainThreadQueue;

// The headless ad network. What each load and each show does is scripted by the test or scenario;
// the answers and events come, like the real library's, from a thread that is not the game's: a
// worker owned by this object posts them to the main-thread queue, where the game meets them at the
// next drain. Callbacks are kept on the main-thread side and only ever run, and are destroyed, there.
class ScriptedRewardedAds final : public IRewardedAds {
public:
    enum class LoadOutcome {
        Loads,
        Fails,         // answers with a load error
        NeverAnswers,  // the load hangs for good
    };
    enum class ShowOutcome {
        EarnedAndClosed,      // opened, paid, earned, closed
        ClosedWithoutReward,  // opened, paid, closed: the player skipped the video
        FailedToShow,         // failed to show only
    };
    enum class Event { Initialized, Loaded, LoadFailed, Opened, FailedToShow, Paid, Earned, Closed };

    // One entry per answer or event the worker handed to the queue, with the thread it came from.
    struct Posted {
        Event event = Event::Initialized;
        RewardedAdId ad = 0;  // the advertisement, or the one a load would have made; 0 for Initialized
        std::thread::id thread;
    };

    static constexpr int ERROR_SHOW_FAILED = 1;
    static constexpr int ERROR_NO_FILL = 3;
    static constexpr int ERROR_NOT_READY = 4;

    // Answers go through this queue, which must outlive the stand-in.
    explicit ScriptedRewardedAds(MainThreadQueue& queue);
    ~ScriptedRewardedAds() override;
    ScriptedRewardedAds(const ScriptedRewardedAds&) = delete;
    ScriptedRewardedAds& operator=(const ScriptedRewardedAds&) = delete;

    // Outcomes are used one per call, first in first out; with none scripted a load loads and a show
    // earns its reward and closes.
    void ScriptLoad(LoadOutcome outcome) { m_loadScript.push_back(outcome); }
    void ScriptShow(ShowOutcome outcome) { m_showScript.push_back(outcome); }

    void Initialize(Initialized onInitialized) override;
    void Load(const std::string& unitId, Loaded onLoaded) override;
    [[nodiscard]] bool CanShow(RewardedAdId ad) const override;
    void SetEvents(RewardedAdId ad, RewardedAdEvents events) override;
    void Show(RewardedAdId ad, Earned onEarned) override;
    void Release(RewardedAdId ad) override;

    // Blocks until the worker has posted everything asked of it so far.
    void WaitIdle() { m_worker.WaitIdle(); }
    [[nodiscard]] std::thread::id WorkerThreadId() const { return m_worker.Id(); }
    [[nodiscard]] std::vector<Posted> PostedEvents() const;

    [[nodiscard]] int InitializeCalls() const { return m_initializeCalls; }
    [[nodiscard]] const std::vector<std::string>& LoadRequests() const { return m_loadRequests; }
    [[nodiscard]] int ShowCalls() const { return m_showCalls; }
    [[nodiscard]] int ReleaseCalls() const { return m_releaseCalls; }
    // Advertisements loaded and not yet released (a scene that ends should leave none).
    [[nodiscard]] int HeldAds() const;

    static const AdValue PAID_VALUE;
    static const AdReward REWARD;

private:
    struct State;

    // Hands the events to the worker, which posts each to the queue as a task of its own.
    void PostFromWorker(std::vector<Event> events, std::uint64_t id, int errorCode = 0);
    // Runs on the main thread, at the drain.
    static void Deliver(const std::weak_ptr<State>& weakState, Event event, std::uint64_t id, int errorCode);

    MainThreadQueue& m_queue;
    std::shared_ptr<State> m_state;
    std::deque<LoadOutcome> m_loadScript;
    std::deque<ShowOutcome> m_showScript;
    int m_initializeCalls = 0;
    std::vector<std::string> m_loadRequests;
    int m_showCalls = 0;
    int m_releaseCalls = 0;

    mutable std::mutex m_postedMutex;
    std::vector<Posted> m_posted;
    // Last: joined before anything its jobs touch goes away.
    WorkerThread m_worker;
};

}  // namespace dg
