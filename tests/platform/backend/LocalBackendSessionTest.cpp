/*
 * Tests how LocalBackend logs in, keeps its session, tells the time and delivers answers. A
 * request never answers inside the call: its callbacks run when the queue is drained, and an
 * answer can be held back longer by a fault pushed beforehand. Delivery depends on the owner given
 * with the request, which may disappear in the meantime, as may the backend itself. The clock
 * tests set m_nowMs and an offset kept in the database, and compare their sum.
 */
#include "platform/backend/LocalBackend.h"

#include <limits>

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

using SessionTest = BackendTest;

TEST_F(SessionTest, AnswersArriveOnTheNextDrainNeverInsideTheCall) {
    Answer<LoginResult> a;
    m_backend->LoginWithCustomId(m_owner, "ID-ONE", true, a.Ok(), a.Err());
    EXPECT_EQ(a.calls, 0) << "answered inside the call";
    EXPECT_FALSE(m_backend->IsLoggedIn()) << "the session exists only once the answer is in";
    Frame();
    ASSERT_EQ(a.calls, 1);
    ASSERT_TRUE(a.value);
    EXPECT_TRUE(a.value->newlyCreated);
    // The player id has a fixed length of 16, and the entity id is a separate one: file requests
    // take the latter, profile requests the former.
    EXPECT_EQ(a.value->playerId.size(), 16u);
    EXPECT_NE(a.value->playerId, a.value->entityId);
    ASSERT_TRUE(m_backend->IsLoggedIn());
    EXPECT_EQ(m_backend->Session()->playerId, a.value->playerId);
    EXPECT_EQ(m_backend->Session()->entityId, a.value->entityId);
}

TEST_F(SessionTest, LoginWithAndWithoutCreation) {
    // The account that each accepted case has to lead to, and the session that each refused case
    // has to leave in place.
    const LoginResult first = Login("KNOWN");

    struct Case {
        std::string customId;
        bool create;
        bool ok;
        bool newlyCreated;
        BackendErrorCode code;
    };
    // The id with a NUL is built with its length of 6, otherwise it would be plain KNOWN and log
    // in. The byte 0xFF cannot occur in UTF-8, so the last id is not valid text.
    const Case cases[] = {
        {"KNOWN", true, true, false, {}},  // an id already taken logs in; nothing new is made
        {"KNOWN", false, true, false, {}},
        {"UNKNOWN", false, false, false, BackendErrorCode::AccountNotFound},
        {"", true, false, false, BackendErrorCode::InvalidParams},
        {std::string("KNOWN\0", 6), true, false, false,
         BackendErrorCode::InvalidParams},  // NUL would cut it short
        {"KNO\xFFWN", true, false, false, BackendErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.customId);
        Answer<LoginResult> a;
        m_backend->LoginWithCustomId(m_owner, c.customId, c.create, a.Ok(), a.Err());
        Frame();
        ASSERT_EQ(a.calls, 1);
        ASSERT_EQ(a.value.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(a.value->newlyCreated, c.newlyCreated);
            EXPECT_EQ(a.value->playerId, first.playerId);
        } else {
            EXPECT_EQ(a.Code(), c.code);
            EXPECT_EQ(m_backend->Session()->playerId, first.playerId) << "a failed login keeps the session";
        }
    }
    // One account for the whole table: UNKNOWN was not to be created, and the malformed ids were
    // refused before anything was stored, although creation was asked for.
    EXPECT_EQ(m_backend->Store().Accounts()->size(), 1u) << "no account made for a refused id";
}

TEST_F(SessionTest, EveryOperationButLoginAndTransfersNeedsASession) {
    Answer<ServerTimeResult> time;
    // There is no login in this test. A request for the time, one for data and one that writes all
    // fail in the same way.
    m_backend->GetServerTime(m_owner, time.Ok(), time.Err());
    Answer<UserDataResult> data;
    m_backend->GetUserData(m_owner, std::nullopt, {}, data.Ok(), data.Err());
    DoneAnswer stats;
    m_backend->UpdateStatistics(m_owner, {{"MugenRanking11", 5}}, stats.Ok(), stats.Err());
    Frame();
    EXPECT_EQ(time.Code(), BackendErrorCode::NotLoggedIn);
    EXPECT_EQ(data.Code(), BackendErrorCode::NotLoggedIn);
    EXPECT_EQ(stats.Code(), BackendErrorCode::NotLoggedIn);
}

TEST_F(SessionTest, ServerTimeIsTheClockPlusTheStoredOffset) {
    Login("CLOCK");
    // One hour back, in milliseconds.
    ASSERT_TRUE(m_backend->SetClockOffsetMs(-3'600'000));
    Answer<ServerTimeResult> a;
    m_backend->GetServerTime(m_owner, a.Ok(), a.Err());
    Frame();
    ASSERT_TRUE(a.value && a.value->utcMs);
    EXPECT_EQ(*a.value->utcMs, START_MS - 3'600'000);

    // The offset lives in the database, so another process (the operator command) shares it.
    auto second = MakeBackend();
    EXPECT_EQ(second->ServerNowMs(), START_MS - 3'600'000);

    // Past ten thousand years either way the offset is refused and the one in force stays.
    for (std::int64_t wild :
         {BackendStore::MAX_CLOCK_OFFSET_MS + 1, -BackendStore::MAX_CLOCK_OFFSET_MS - 1,
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        // The first two miss the limit by a single millisecond. The smallest 64-bit number has no
        // positive counterpart, so a check that took the absolute value would overflow on it.
        EXPECT_FALSE(m_backend->SetClockOffsetMs(wild)) << wild;
    }
    EXPECT_EQ(m_backend->ServerNowMs(), START_MS - 3'600'000);

    // An injected clock near the end of 64 bits saturates instead of wrapping round.
    ASSERT_TRUE(m_backend->SetClockOffsetMs(BackendStore::MAX_CLOCK_OFFSET_MS));
    m_nowMs = std::numeric_limits<std::int64_t>::max() - 1;
    EXPECT_EQ(m_backend->ServerNowMs(), std::numeric_limits<std::int64_t>::max());
    ASSERT_TRUE(m_backend->SetClockOffsetMs(-BackendStore::MAX_CLOCK_OFFSET_MS));
    m_nowMs = std::numeric_limits<std::int64_t>::min() + 1;
    EXPECT_EQ(m_backend->ServerNowMs(), std::numeric_limits<std::int64_t>::min());
}

TEST_F(SessionTest, LoginRecordsCreationAndLastLogin) {
    const auto me = Login("STAMPS");
    // One day later. The second login moves lastLoginMs by that much and must leave createdMs at
    // the first login.
    m_nowMs += 86'400'000;
    Login("STAMPS");
    Answer<PlayerProfile> p;
    m_backend->GetPlayerProfile(m_owner, me.playerId, p.Ok(), p.Err());
    Frame();
    ASSERT_TRUE(p.value);
    EXPECT_EQ(p.value->createdMs, START_MS);
    EXPECT_EQ(p.value->lastLoginMs, START_MS + 86'400'000);
}

TEST_F(SessionTest, AnswerToAnOwnerGoneMeanwhileIsDropped) {
    Login("OWNER");
    // The sole reference to this owner, so the reset below really ends it.
    auto window = std::make_shared<int>(0);
    Answer<ServerTimeResult> late;
    // Pushed before the request it is meant for and used up by it: the second request, for the
    // same operation, is answered without delay.
    m_backend->Faults().Push(BackendOp::GetServerTime, BackendFault::Late(3));
    m_backend->GetServerTime(window, late.Ok(), late.Err());
    Answer<ServerTimeResult> quick;
    auto other = std::make_shared<int>(0);
    m_backend->GetServerTime(other, quick.Ok(), quick.Err());
    Frame();
    window.reset();  // the window closes while its request is in flight
    // More frames give the delayed answer its chance to arrive, so zero calls means it was dropped
    // and not just late.
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(late.calls, 0);
    EXPECT_EQ(quick.calls, 1);
}

TEST_F(SessionTest, LoginAnswerSetsTheSessionEvenWhenItsAskerIsGone) {
    auto title = std::make_shared<int>(0);
    Answer<LoginResult> a;
    m_backend->LoginWithCustomId(title, "ORPHAN", true, a.Ok(), a.Err());
    title.reset();
    // The asker is gone before the queue is drained, so its callback does not run. The backend
    // takes over the session apart from that callback, and would otherwise be left logged out with
    // an account it had just made.
    Frame();
    EXPECT_EQ(a.calls, 0);
    EXPECT_TRUE(m_backend->IsLoggedIn());
}

TEST_F(SessionTest, AnswersQueuedWhenTheBackendGoesAwayStaySafe) {
    Login("TEARDOWN");
    Answer<ServerTimeResult> queued;
    Answer<ServerTimeResult> held;
    m_backend->GetServerTime(m_owner, queued.Ok(), queued.Err());
    // Comes after the first request, so only the second is held back. One answer is then waiting
    // in the queue and the other still inside the backend when that is destroyed.
    m_backend->Faults().Push(BackendOp::GetServerTime, BackendFault::Late(2));
    m_backend->GetServerTime(m_owner, held.Ok(), held.Err());
    m_backend.reset();
    // The queue belongs to the fixture and outlives the backend. The answer delivered here must
    // therefore not reach back into the object that posted it.
    m_queue.Drain();
    EXPECT_EQ(queued.calls, 1) << "already posted: still delivered";
    EXPECT_EQ(held.calls, 0) << "held back: gone with the backend";
}

}  // namespace
}  // namespace dg::testing
