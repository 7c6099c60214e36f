/*
 * Tests posting to the leaderboards and reading them back, both from the top and around one
 * player. Post() gives each player a device of its own and moves the clock on afterwards, so the
 * order of the calls is the order in time. Top() and Around() read through m_backend, which needs
 * a login first, and Around() centres on whoever is logged in there. Positions count from zero
 * over the whole board, not within the part that was asked for.
 */
#include "platform/backend/LocalBackend.h"

#include "platform/backend/BackendTestFixture.h"

namespace dg::testing {
namespace {

// The ranking version the title data starts with, and therefore the board that posts go to unless
// a test says otherwise.
constexpr const char* BOARD = "MugenRanking11";

class RankingTest : public BackendTest {
protected:
    // Each player posts through its own device, one after another in time.
    std::string Post(const std::string& customId, std::int32_t value, const char* board = BOARD) {
        // A device of its own leaves the session of m_backend alone, so a test can post for many
        // players and still read as one.
        auto device = MakeBackend();
        const auto id = Login(*device, customId).playerId;
        DoneAnswer a;
        device->UpdateStatistics(m_owner, {{board, value}}, a.Ok(), a.Err());
        Frame(*device);
        EXPECT_TRUE(a.done) << (a.error ? a.error->message : "");
        // The next player posts a second later. Without this step equal values would share one
        // time, and the rule of who came first would have nothing to go by.
        m_nowMs += 1000;
        return id;
    }

    // start is the position of the first entry wanted and count the size of the page. If no answer
    // comes, the test is marked as failed and an empty board is returned.
    LeaderboardResult Top(int start, int count, const char* board = BOARD) {
        Answer<LeaderboardResult> a;
        m_backend->GetLeaderboard(m_owner, board, start, count, a.Ok(), a.Err());
        Frame();
        EXPECT_TRUE(a.value);
        return a.value.value_or(LeaderboardResult{});
    }

    LeaderboardResult Around(int count) {
        Answer<LeaderboardResult> a;
        m_backend->GetLeaderboardAroundPlayer(m_owner, BOARD, count, a.Ok(), a.Err());
        Frame();
        EXPECT_TRUE(a.value);
        return a.value.value_or(LeaderboardResult{});
    }
};

TEST_F(RankingTest, TopOrdersByValueThenByWhoGotThereFirst) {
    // B leads with 900, then A and C share 300 and A was a second or more earlier, then D with 50:
    // the order is b, a, c, d. E has the highest value but sits on another board, so it must not
    // appear.
    const auto a = Post("A", 300);
    const auto b = Post("B", 900);
    const auto c = Post("C", 300);  // same as A, later
    const auto d = Post("D", 50);
    Post("E", 1000, "MugenRanking10");  // another ranking version
    // The posts went through other devices, so m_backend has no session yet and could not read the
    // board. The viewer has posted nothing and is not listed.
    Login("VIEWER");

    const auto top = Top(0, 10);
    ASSERT_EQ(top.entries.size(), 4u);
    const std::string order[] = {b, a, c, d};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(top.entries[static_cast<std::size_t>(i)].position, i);
        EXPECT_EQ(top.entries[static_cast<std::size_t>(i)].playerId, order[i]);
    }
    EXPECT_EQ(top.entries[0].statValue, 900);

    // From position 1, two entries: A at 1 and C at 2. The second still says position 2, although
    // it is only the second of its page.
    const auto page = Top(1, 2);
    ASSERT_EQ(page.entries.size(), 2u);
    EXPECT_EQ(page.entries[0].playerId, a);
    EXPECT_EQ(page.entries[1].position, 2);
    // Four entries fill positions 0 to 3, so a page from 4 on is empty rather than an error.
    EXPECT_TRUE(Top(4, 10).entries.empty());
}

TEST_F(RankingTest, KeepsTheHighestValuePosted) {
    const auto me = Login("ME").playerId;
    // 500 is stored, 200 is ignored, 800 replaces it and 700 is ignored. A lower value is no
    // error: each request reports success.
    for (std::int32_t v : {500, 200, 800, 700}) {
        DoneAnswer a;
        m_backend->UpdateStatistics(m_owner, {{BOARD, v}}, a.Ok(), a.Err());
        Frame();
        ASSERT_TRUE(a.done);
    }
    const auto top = Top(0, 1);
    ASSERT_EQ(top.entries.size(), 1u);
    EXPECT_EQ(top.entries[0].playerId, me);
    EXPECT_EQ(top.entries[0].statValue, 800);
}

TEST_F(RankingTest, RejectsImplausibleDistancesAndBadRequests) {
    Login("CHEAT");
    struct Case {
        std::vector<StatisticUpdate> updates;
        bool ok;
        BackendErrorCode code;
    };
    // From 0 to 1800 a value is taken, both ends included. The row with two updates pairs an
    // acceptable value with one that is too high, and the good one must not be stored either.
    const Case cases[] = {
        {{{BOARD, 0}}, true, {}},
        {{{BOARD, 1800}}, true, {}},
        {{{BOARD, 1801}}, false, BackendErrorCode::ValueRejected},
        {{{BOARD, 1234567}}, false, BackendErrorCode::ValueRejected},
        {{{BOARD, -1}}, false, BackendErrorCode::ValueRejected},
        {{{"MugenRanking10", 10}, {BOARD, 99999}}, false, BackendErrorCode::ValueRejected},  // all or nothing
        {{{"", 10}}, false, BackendErrorCode::InvalidParams},
        {{}, false, BackendErrorCode::InvalidParams},
    };
    for (const auto& c : cases) {
        DoneAnswer a;
        m_backend->UpdateStatistics(m_owner, c.updates, a.Ok(), a.Err());
        Frame();
        EXPECT_EQ(a.done, c.ok);
        if (!c.ok) {
            EXPECT_EQ(a.Code(), c.code);
        }
    }
    // Of all the rows only 0 and 1800 were accepted, so 1800 is what remains.
    EXPECT_EQ(Top(0, 10).entries.at(0).statValue, 1800);
    EXPECT_TRUE(Top(0, 10, "MugenRanking10").entries.empty());

    Answer<LeaderboardResult> bad;
    // A page of zero entries is refused as a bad request, unlike a page past the end, which is
    // merely empty.
    m_backend->GetLeaderboard(m_owner, BOARD, 0, 0, bad.Ok(), bad.Err());
    Answer<LeaderboardResult> unnamed;
    m_backend->GetLeaderboardAroundPlayer(m_owner, "", 1, unnamed.Ok(), unnamed.Err());
    Frame();
    EXPECT_EQ(bad.Code(), BackendErrorCode::InvalidParams);
    EXPECT_EQ(unnamed.Code(), BackendErrorCode::InvalidParams);
}

// A name no leaderboard is set up for would open a new one: only the names of the settings and the
// current ranking version of the title data are taken, and the operator's move of the version is
// followed at once.
TEST_F(RankingTest, OnlyKnownStatisticsAreTaken) {
    Login("POSTER");
    // The value is always 10, well within the allowed range, so the name alone decides the answer.
    const auto post = [&](const std::string& name) {
        DoneAnswer a;
        m_backend->UpdateStatistics(m_owner, {{name, 10}}, a.Ok(), a.Err());
        Frame();
        return a;
    };
    // A version not yet current, a made-up name, a difference in case, and the real name with a
    // NUL behind it. That last one is built with its length, 14 letters and one NUL, because
    // without it the string would end at the NUL and equal BOARD.
    const std::string unknown[] = {"MugenRanking12", "MyOwnBoard", "mugenranking11",
                                   std::string("MugenRanking11\0", 15)};
    for (const std::string& name : unknown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(post(name).Code(), BackendErrorCode::InvalidParams);
        // Being refused is not enough: no entry may have been stored under the name.
        EXPECT_TRUE(m_backend->Store().Board(name)->empty());
    }
    EXPECT_TRUE(post(BOARD).done);
    EXPECT_TRUE(post("MugenRanking10").done);

    // Written to the store while the backend runs, with no reopening or new login before the next
    // post. MugenRanking11 was accepted only as the current version, so it is refused from here
    // on.
    ASSERT_TRUE(m_backend->Store().SetTitleData("RankVer", "MugenRanking12"));
    EXPECT_TRUE(post("MugenRanking12").done);
    EXPECT_EQ(post(BOARD).Code(), BackendErrorCode::InvalidParams) << "the version moved on";
}

TEST_F(RankingTest, TheBoundIsASetting) {
    LocalBackendSettings settings;
    // 4000 lies above the 1800 that the default settings allow, so the post can succeed only if
    // this value is used.
    settings.statisticMax = 5000;
    // The replacement starts without a session, so the login has to come after it.
    m_backend = MakeBackend(settings);
    Login("LONGRUN");
    DoneAnswer a;
    m_backend->UpdateStatistics(m_owner, {{BOARD, 4000}}, a.Ok(), a.Err());
    Frame();
    EXPECT_TRUE(a.done);
}

TEST_F(RankingTest, AroundThePlayer) {
    std::vector<std::string> ids;
    for (int i = 0; i < 6; ++i) {
        // The values fall from 1000 to 500, so the index in ids is also the position on the board.
        // The check at the end of the test depends on that.
        ids.push_back(Post("P" + std::to_string(i), 1000 - 100 * i));  // positions 0..5
    }
    struct Case {
        std::string login;
        int count;
        int firstPosition;
        std::size_t entries;
    };
    // With positions 0 to 5, three entries around P3 are 2, 3 and 4. For P0 they are 0, 1 and 2,
    // and for P5 they are 3, 4 and 5: the window keeps its size and moves instead of shrinking.
    // Only a request for more than the board holds gives fewer.
    const Case cases[] = {
        {"P3", 1, 3, 1},   // the reward lookup: just the player
        {"P3", 3, 2, 3},   // centred
        {"P0", 3, 0, 3},   // at the top the window slides down
        {"P5", 3, 3, 3},   // at the bottom it slides up
        {"P2", 10, 0, 6},  // more asked than there are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login + "/" + std::to_string(c.count));
        // Changes whose surroundings are read. Nothing is posted, so the board stays the same for
        // every case.
        Login(c.login);
        const auto around = Around(c.count);
        ASSERT_EQ(around.entries.size(), c.entries);
        EXPECT_EQ(around.entries[0].position, c.firstPosition);
        for (const auto& e : around.entries) {
            EXPECT_EQ(e.playerId, ids[static_cast<std::size_t>(e.position)]);
        }
    }
}

TEST_F(RankingTest, APlayerWhoNeverPostedStandsLastWithZero) {
    Post("A", 100);
    Post("B", 50);
    const auto me = Login("NEWCOMER").playerId;
    // A and B hold positions 0 and 1, so the newcomer is shown at 2 with a value of 0, an entry
    // made up for the answer alone.
    const auto around = Around(1);
    ASSERT_EQ(around.entries.size(), 1u);
    EXPECT_EQ(around.entries[0].playerId, me);
    EXPECT_EQ(around.entries[0].position, 2);
    EXPECT_EQ(around.entries[0].statValue, 0);
    EXPECT_EQ(Top(0, 10).entries.size(), 2u) << "listing the player does not post for it";
}

TEST_F(RankingTest, EntriesCarryDisplayNames) {
    Login("NAMED");
    Answer<DisplayNameResult> name;
    // Sent in the same frame as the post. The name mixes Japanese letters with a caret and has to
    // come back from the board unchanged.
    m_backend->UpdateDisplayName(m_owner, "ギルド^A", name.Ok(), name.Err());
    DoneAnswer post;
    m_backend->UpdateStatistics(m_owner, {{BOARD, 10}}, post.Ok(), post.Err());
    Frame();
    ASSERT_TRUE(name.value && post.done);
    EXPECT_EQ(Top(0, 1).entries.at(0).displayName, "ギルド^A");
}

}  // namespace
}  // namespace dg::testing
