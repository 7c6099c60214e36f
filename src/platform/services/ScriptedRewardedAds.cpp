#include "platform/services/ScriptedRewardedAds.h"

#include "platform/engine/MainThreadQueue.h"

#include <map>
#include <utility>

namespace dg {

const AdValue ScriptedRewardedAds::PAID_VALUE{12000, "USD"};
const AdReward ScriptedRewardedAds::REWARD{"Reward", 1.0};

namespace {

std::string ErrorMessage(int code) {
    switch (code) {
        case ScriptedRewardedAds::ERROR_NO_FILL:
            return "No advertisement to show.";
        case ScriptedRewardedAds::ERROR_NOT_READY:
            return "The advertisement is not ready.";
        default:
            return "The advertisement failed to show.";
    }
}

}  // namespace

// Everything here is touched on the main thread only: by the calls, and by the tasks the worker posts
// when the queue drains. The worker itself carries nothing but ids and event kinds.
struct ScriptedRewardedAds::State {
    struct Ad {
        bool shown = false;
        RewardedAdEvents events;
        Earned onEarned;
    };
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Initialized> pendingInits;
    std::map<std::uint64_t, Loaded> pendingLoads;  // keyed by the id the advertisement will get
    std::map<RewardedAdId, Ad> ads;
};

ScriptedRewardedAds::ScriptedRewardedAds(MainThreadQueue& queue)
    : m_queue(queue), m_state(std::make_shared<State>()) {}

// The worker is joined first (it is the last member); tasks already in the queue then find the state
// gone and drop themselves.
ScriptedRewardedAds::~ScriptedRewardedAds() = default;

void ScriptedRewardedAds::Initialize(Initialized onInitialized) {
    ++m_initializeCalls;
    const std::uint64_t id = m_state->nextId++;
    m_state->pendingInits.emplace(id, std::move(onInitialized));
    PostFromWorker({Event::Initialized}, id);
}

void ScriptedRewardedAds::Load(const std::string& unitId, Loaded onLoaded) {
    m_loadRequests.push_back(unitId);
    LoadOutcome outcome = LoadOutcome::Loads;
    if (!m_loadScript.empty()) {
        outcome = m_loadScript.front();
        m_loadScript.pop_front();
    }
    const std::uint64_t id = m_state->nextId++;
    m_state->pendingLoads.emplace(id, std::move(onLoaded));
    switch (outcome) {
        case LoadOutcome::Loads:
            PostFromWorker({Event::Loaded}, id);
            break;
        case LoadOutcome::Fails:
            PostFromWorker({Event::LoadFailed}, id, ERROR_NO_FILL);
            break;
        case LoadOutcome::NeverAnswers:
            // The callback waits in the state for good, as with a network that never replies.
            break;
    }
}

bool ScriptedRewardedAds::CanShow(RewardedAdId ad) const {
    auto it = m_state->ads.find(ad);
    return it != m_state->ads.end() && !it->second.shown;
}

void ScriptedRewardedAds::SetEvents(RewardedAdId ad, RewardedAdEvents events) {
    auto it = m_state->ads.find(ad);
    if (it != m_state->ads.end()) {
        it->second.events = std::move(events);
    }
}

void ScriptedRewardedAds::Show(RewardedAdId ad, Earned onEarned) {
    ++m_showCalls;
    auto it = m_state->ads.find(ad);
    if (it == m_state->ads.end() || it->second.shown) {
        // Not scripted: a show of something that cannot play consumes no outcome. An id that is not
        // held has no handlers, so its failure reaches nobody.
        PostFromWorker({Event::FailedToShow}, ad, ERROR_NOT_READY);
        return;
    }
    it->second.shown = true;
    it->second.onEarned = std::move(onEarned);
    ShowOutcome outcome = ShowOutcome::EarnedAndClosed;
    if (!m_showScript.empty()) {
        outcome = m_showScript.front();
        m_showScript.pop_front();
    }
    switch (outcome) {
        case ShowOutcome::EarnedAndClosed:
            PostFromWorker({Event::Opened, Event::Paid, Event::Earned, Event::Closed}, ad);
            break;
        case ShowOutcome::ClosedWithoutReward:
            PostFromWorker({Event::Opened, Event::Paid, Event::Closed}, ad);
            break;
        case ShowOutcome::FailedToShow:
            PostFromWorker({Event::FailedToShow}, ad, ERROR_SHOW_FAILED);
            break;
    }
}

void ScriptedRewardedAds::Release(RewardedAdId ad) {
    ++m_releaseCalls;
    m_state->ads.erase(ad);
}

std::vector<ScriptedRewardedAds::Posted> ScriptedRewardedAds::PostedEvents() const {
    std::lock_guard lock(m_postedMutex);
    return m_posted;
}

int ScriptedRewardedAds::HeldAds() const {
    return static_cast<int>(m_state->ads.size());
}

void ScriptedRewardedAds::PostFromWorker(std::vector<Event> events, std::uint64_t id, int errorCode) {
    m_worker.Run(
        [this, events = std::move(events), id, errorCode, weakState = std::weak_ptr<State>(m_state)] {
            for (Event event : events) {
                {
                    std::lock_guard lock(m_postedMutex);
                    m_posted.push_back(
                        Posted{event, event == Event::Initialized ? 0 : id, std::this_thread::get_id()});
                }
                m_queue.Post([weakState, event, id, errorCode] { Deliver(weakState, event, id, errorCode); });
            }
        });
}

void ScriptedRewardedAds::Deliver(const std::weak_ptr<State>& weakState, Event event, std::uint64_t id,
                                  int errorCode) {
    const std::shared_ptr<State> state = weakState.lock();
    if (!state) {
        return;
    }
    // Handlers are taken out of the state before they run: they may load, show or release, and so
    // change the very maps they came from.
    switch (event) {
        case Event::Initialized: {
            auto it = state->pendingInits.find(id);
            if (it == state->pendingInits.end()) {
                return;
            }
            Initialized done = std::move(it->second);
            state->pendingInits.erase(it);
            if (done) {
                done();
            }
            return;
        }
        case Event::Loaded:
        case Event::LoadFailed: {
            auto it = state->pendingLoads.find(id);
            if (it == state->pendingLoads.end()) {
                return;
            }
            Loaded done = std::move(it->second);
            state->pendingLoads.erase(it);
            RewardedAdLoad result;
            if (event == Event::Loaded) {
                state->ads.emplace(id, State::Ad{});
                result.ad = id;
            } else {
                result.error = AdError{errorCode, ErrorMessage(errorCode)};
            }
            if (done) {
                done(result);
            }
            return;
        }
        default:
            break;
    }
    auto it = state->ads.find(id);
    if (it == state->ads.end()) {
        return;  // released meanwhile
    }
    const State::Ad& ad = it->second;
    switch (event) {
        case Event::Opened:
            if (auto handler = ad.events.onOpened) {
                handler();
            }
            break;
        case Event::FailedToShow:
            if (auto handler = ad.events.onFailedToShow) {
                handler(AdError{errorCode, ErrorMessage(errorCode)});
            }
            break;
        case Event::Paid:
            if (auto handler = ad.events.onPaid) {
                handler(PAID_VALUE);
            }
            break;
        case Event::Earned:
            if (auto handler = ad.onEarned) {
                handler(REWARD);
            }
            break;
        case Event::Closed:
            if (auto handler = ad.events.onClosed) {
                handler();
            }
            break;
        default:
            break;
    }
}

}  // namespace dg
