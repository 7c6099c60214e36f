/*
 * Drives rewarded advertisements by script and checks what reaches the game. Load and Show are
 * worked on by the service's own thread, which posts the resulting events to the MainThreadQueue;
 * the handlers run when the test drains it. The usual path is Load, SetEvents with the id from the
 * answer, then Show, after which that advertisement cannot be shown again. Scripted outcomes are
 * used up in order, and once none is left loads and shows succeed.
 */
#include "platform/services/ScriptedRewardedAds.h"

#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace dg {
namespace {

using Event = ScriptedRewardedAds::Event;
using LoadOutcome = ScriptedRewardedAds::LoadOutcome;
using ShowOutcome = ScriptedRewardedAds::ShowOutcome;
using Trace = std::vector<std::string>;

constexpr const char* UNIT = "rewarded-unit";

// Records what the game would see, and on which thread it saw it.
class RewardedAdsTest : public ::testing::Test {
protected:
    // Waits for the worker and drains: one frame's worth of arrivals.
    void Settle() {
        // The order matters: WaitIdle lets the worker finish posting, and a Drain before that
        // could miss events.
        ads->WaitIdle();
        queue.Drain();
    }

    // Notes the running thread as well, which is how a handler called on the worker would be found
    // out.
    void Note(std::string what) {
        trace.push_back(std::move(what));
        handlerThreads.push_back(std::this_thread::get_id());
    }

    // Turns events into short texts with their data, such as "paid:12000USD" for 12000 micros in
    // USD, so that a whole show compares as one list.
    RewardedAdEvents Recording() {
        RewardedAdEvents events;
        events.onOpened = [this] { Note("opened"); };
        events.onFailedToShow = [this](const AdError& e) { Note("failed:" + std::to_string(e.code)); };
        events.onPaid = [this](const AdValue& v) {
            Note("paid:" + std::to_string(v.valueMicros) + v.currencyCode);
        };
        events.onClosed = [this] { Note("closed"); };
        return events;
    }

    // The reward has a callback of its own in Show, apart from the other events; this one writes
    // to the same trace so that their order can be checked.
    ScriptedRewardedAds::Earned RecordingEarned() {
        return [this](const AdReward& r) { Note("earned:" + r.type); };
    }

    // Loads one advertisement and subscribes to its events; the trace is left empty.
    RewardedAdId LoadOne() {
        RewardedAdId ad = 0;
        // Capturing the local by reference works because Settle runs the answer before this method
        // returns. The load must be one that gets an answer, or ad stays at 0 and the check below
        // fails.
        ads->Load(UNIT, [&ad](const RewardedAdLoad& result) { ad = result.ad; });
        Settle();
        EXPECT_NE(ad, 0u);
        ads->SetEvents(ad, Recording());
        return ad;
    }

    MainThreadQueue queue;
    // Built on queue, which is declared above it and so outlives it. Held by pointer so that a
    // test can destroy the service while answers wait.
    std::unique_ptr<ScriptedRewardedAds> ads = std::make_unique<ScriptedRewardedAds>(queue);
    Trace trace;
    std::vector<std::thread::id> handlerThreads;
};

TEST_F(RewardedAdsTest, EventsComeFromTheWorkerAndReachTheGameOnlyAtTheDrain) {
    const std::thread::id mainThread = std::this_thread::get_id();
    RewardedAdId ad = 0;
    ads->Initialize([this] { Note("initialized"); });
    ads->Load(UNIT, [&](const RewardedAdLoad& result) {
        Note(result.Ok() ? "loaded" : "load-failed");
        ad = result.ad;
    });
    EXPECT_TRUE(trace.empty()) << "never inside the call";
    ads->WaitIdle();
    EXPECT_TRUE(trace.empty()) << "posted, but nothing runs before the drain";
    EXPECT_EQ(queue.Size(), 2u);
    queue.Drain();
    EXPECT_EQ(trace, (Trace{"initialized", "loaded"}));
    ASSERT_TRUE(ads->CanShow(ad));

    ads->SetEvents(ad, Recording());
    ads->Show(ad, RecordingEarned());
    EXPECT_FALSE(ads->CanShow(ad)) << "an advertisement plays once";
    ads->WaitIdle();
    EXPECT_EQ(trace.size(), 2u);
    queue.Drain();
    EXPECT_EQ(trace, (Trace{"initialized", "loaded", "opened", "paid:12000USD", "earned:Reward", "closed"}));

    for (const auto& thread : handlerThreads) {
        EXPECT_EQ(thread, mainThread) << "handled on the main thread only";
    }
    const auto posted = ads->PostedEvents();
    const std::vector<Event> expected = {Event::Initialized, Event::Loaded, Event::Opened,
                                         Event::Paid,        Event::Earned, Event::Closed};
    ASSERT_EQ(posted.size(), expected.size());
    EXPECT_NE(ads->WorkerThreadId(), mainThread);
    for (std::size_t i = 0; i < posted.size(); ++i) {
        EXPECT_EQ(posted[i].event, expected[i]);
        EXPECT_EQ(posted[i].thread, ads->WorkerThreadId()) << "produced on the worker, event " << i;
    }
    EXPECT_EQ(posted.back().ad, ad);
}

struct ShowCase {
    const char* name;
    ShowOutcome outcome;
    Trace seen;
};

// GoogleTest finds this by name and uses it to print the parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const ShowCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardedAdsShowTest : public RewardedAdsTest, public ::testing::WithParamInterface<ShowCase> {};

// Whatever the outcome, even a failed show uses the advertisement up.
TEST_P(RewardedAdsShowTest, EachScriptedShowDeliversItsEventsInOrder) {
    const RewardedAdId ad = LoadOne();
    ads->ScriptShow(GetParam().outcome);
    ads->Show(ad, RecordingEarned());
    Settle();
    EXPECT_EQ(trace, GetParam().seen);
    EXPECT_FALSE(ads->CanShow(ad));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedAdsShowTest,
    ::testing::Values(ShowCase{"EarnedAndClosed",
                               ShowOutcome::EarnedAndClosed,
                               {"opened", "paid:12000USD", "earned:Reward", "closed"}},
                      ShowCase{"ClosedWithoutReward",
                               ShowOutcome::ClosedWithoutReward,
                               {"opened", "paid:12000USD", "closed"}},
                      ShowCase{"FailedToShow",
                               ShowOutcome::FailedToShow,
                               {"failed:" + std::to_string(ScriptedRewardedAds::ERROR_SHOW_FAILED)}}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

// The two scripted outcomes take loads 0 and 1; load 2 finds the script empty and succeeds. Load 1
// leaves no trace, so two notes answer three requests and one advertisement is held.
TEST_F(RewardedAdsTest, ScriptedLoadsFailOrNeverAnswer) {
    ads->ScriptLoad(LoadOutcome::Fails);
    ads->ScriptLoad(LoadOutcome::NeverAnswers);
    for (int i = 0; i < 3; ++i) {
        ads->Load(UNIT, [this, i](const RewardedAdLoad& result) {
            Note(std::to_string(i) +
                 (result.Ok() ? ":loaded" : ":error " + std::to_string(result.error.code)));
        });
    }
    Settle();
    EXPECT_EQ(trace, (Trace{"0:error " + std::to_string(ScriptedRewardedAds::ERROR_NO_FILL), "2:loaded"}));
    EXPECT_EQ(ads->LoadRequests().size(), 3u);
    EXPECT_EQ(ads->HeldAds(), 1);

    Settle();
    EXPECT_EQ(trace.size(), 2u) << "the hung load stays hung";
    EXPECT_TRUE(queue.Empty());
}

// Show 1 takes the first scripted outcome, show 2 repeats the spent advertisement and is refused,
// and show 3 on a new one gets the second outcome. Had the refusal used the script, show 3 would
// have succeeded instead.
TEST_F(RewardedAdsTest, ShowingWhatCannotBeShownFailsWithoutUsingTheScript) {
    const RewardedAdId first = LoadOne();
    ads->ScriptShow(ShowOutcome::ClosedWithoutReward);
    ads->ScriptShow(ShowOutcome::FailedToShow);
    ads->Show(first, RecordingEarned());
    Settle();
    trace.clear();

    ads->Show(first, RecordingEarned());
    Settle();
    EXPECT_EQ(trace, (Trace{"failed:" + std::to_string(ScriptedRewardedAds::ERROR_NOT_READY)}));

    trace.clear();
    const RewardedAdId second = LoadOne();
    ads->Show(second, RecordingEarned());
    Settle();
    EXPECT_EQ(trace, (Trace{"failed:" + std::to_string(ScriptedRewardedAds::ERROR_SHOW_FAILED)}))
        << "the second scripted outcome was still there";
    EXPECT_EQ(ads->ShowCalls(), 3);
}

// The game asks for the next advertisement from inside the closed handler.
TEST_F(RewardedAdsTest, HandlersMayLoadAgainAndTheAnswerComesAtALaterDrain) {
    const RewardedAdId ad = LoadOne();
    RewardedAdId next = 0;
    RewardedAdEvents events = Recording();
    events.onClosed = [&] {
        Note("closed");
        ads->Load(UNIT, [&](const RewardedAdLoad& result) {
            Note("loaded again");
            next = result.ad;
        });
    };
    ads->SetEvents(ad, std::move(events));
    ads->Show(ad, RecordingEarned());
    Settle();
    EXPECT_EQ(trace.back(), "closed");
    Settle();
    EXPECT_EQ(trace.back(), "loaded again");
    EXPECT_TRUE(ads->CanShow(next));
    EXPECT_NE(next, ad);
}

TEST_F(RewardedAdsTest, EventsOfAReleasedAdvertisementAreDropped) {
    const RewardedAdId ad = LoadOne();
    ads->Show(ad, RecordingEarned());
    // Waits so that the events are already queued when the advertisement is released; the drain
    // then still counts them but no handler runs.
    ads->WaitIdle();
    ads->Release(ad);
    EXPECT_GT(queue.Drain(), 0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(ads->HeldAds(), 0);
    EXPECT_FALSE(ads->CanShow(ad));
}

// A scene can end, and its ad service with it, while answers are still queued.
TEST_F(RewardedAdsTest, AnswersQueuedForADestroyedServiceDoNothing) {
    bool called = false;
    const RewardedAdId ad = LoadOne();
    // Answers of two kinds, a show's and a load's, are left waiting: called covers the reward and
    // the load, trace the show's other events.
    ads->Show(ad, [&called](const AdReward&) { called = true; });
    ads->Load(UNIT, [&called](const RewardedAdLoad&) { called = true; });
    ads->WaitIdle();
    ads.reset();
    EXPECT_GT(queue.Drain(), 0);
    EXPECT_FALSE(called);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace dg
