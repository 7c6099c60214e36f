// The endless window's ranking on the local backend: the ten best, the player's own place, the best
// distance the battle compares with, the maintenance lock and the failures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DungeonData.h"
#include "platform/backend/BackendOp.h"
#include "platform/backend/BackendTypes.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "scenes/DungeonWindowFixture.h"

namespace dg {
namespace {

// Fills the local backend's store with distances, opens the endless window and reads what its
// ranking shows. BTN_MugenOpen puts up the loading texts and asks for the top list; when that
// answers, a second request asks for the entries around the player, and Run lets both answers
// arrive. The second answer sets the player's own row and DungeonData::m_HighScore. A fault has to
// be queued before the press whose request it should hit.
constexpr const char* STAT = "MugenRanking10";

class DungeonRankingTest : public test::DungeonWindowFixture {
protected:
    void SetUp() override {
        DungeonWindowFixture::SetUp();
        // The endless window refuses to open until dungeon 11 is cleared, and the flag has to be
        // in the save before StartHome.
        platform->Save().SetBool("KeyMainDgn11", true);
        // The title data names the statistic to be ranked, so it has to match the name that Post
        // and PostOwn write under.
        ASSERT_TRUE(platform->Backend().Store().SetTitleData("RankVer", STAT));
    }
    // Another guild's distance, under its display name.
    void Post(const std::string& login, const std::string& name, int distance) {
        // An ASSERT that fails in this helper leaves only the helper, and the test goes on without
        // the entry.
        LocalBackend& backend = platform->Backend();
        auto account = backend.Store().CreateAccount(login, 0);
        ASSERT_TRUE(account);
        ASSERT_TRUE(backend.Store().SetDisplayName(account->playerId, name));
        ASSERT_TRUE(backend.Store().RaiseStatistics(account->playerId, {{STAT, distance}}, 0));
    }
    void PostOwn(int distance) {
        LocalBackend& backend = platform->Backend();
        // Needs a session that is already signed in, as the player's id comes from it.
        ASSERT_TRUE(backend.Store().RaiseStatistics(backend.Session()->playerId, {{STAT, distance}}, 0));
    }
    // Places count from 0, so the tenth guild is Name(9).
    std::string Name(int place) { return Dw().m_RankGildName[static_cast<std::size_t>(place)]->GetText(); }
    std::string Km(int place) { return Dw().m_RankGildKm[static_cast<std::size_t>(place)]->GetText(); }
};

TEST_F(DungeonRankingTest, TheTopTenThenThePlayersOwnPlace) {
    // Eleven others ahead of the player, so the player stands twelfth.
    for (int n = 0; n < 11; ++n) {
        // The first three names try the display rules: a name is cut at a ^ unless it starts with
        // one, and tags are shown as plain text.
        const std::string name = n == 0   ? "Alpha^x1"
                                 : n == 1 ? "^Beta"
                                 : n == 2 ? "<b>Gamma</b>"
                                          : "G" + std::to_string(n);
        // Place 9 gets 2,000,000 - 9,000 = 1,991,000. The eleventh guild, with 1,990,000, falls
        // outside the list but still pushes the player to twelfth.
        Post("other" + std::to_string(n), name, 2'000'000 - n * 1000);
    }
    PostOwn(1'234'567);
    StartHome();
    DungeonWindow& dw = Dw();
    // A wrong value put there on purpose, which the answer has to replace with the player's real
    // distance.
    DungeonData::m_HighScore = 5;
    dw.BTN_MugenOpen();
    EXPECT_TRUE(dw.m_MugenWind->IsOn());
    // Checked before Run, while no answer has arrived: this is the loading state.
    EXPECT_TRUE(dw.m_LoopLoadWind->IsOn());
    EXPECT_EQ(Name(0), "読み込み中");
    EXPECT_EQ(Km(9), "---km");
    Run(0.2);
    EXPECT_FALSE(dw.m_LoopLoadWind->IsOn());
    EXPECT_EQ(Name(0), "Alpha");
    EXPECT_EQ(Name(1), "^Beta") << "a leading ^ cuts nothing";
    EXPECT_EQ(Name(2), "<b>Gamma</b>");
    EXPECT_FALSE(dw.m_RankGildName[2]->RichText()) << "other players' names are never markup";
    EXPECT_EQ(Km(0), "2,000,000km");
    EXPECT_EQ(Name(9), "G9");
    EXPECT_EQ(Km(9), "1,991,000km");
    // Positions count from 0 in the answer and from 1 on the screen, so 11 is shown as 12.
    EXPECT_EQ(dw.m_MyRankGildRank->GetText(), "12位");
    EXPECT_EQ(dw.m_MyRankGildRankKm->GetText(), "1,234,567km");
    EXPECT_EQ(DungeonData::m_HighScore, 1'234'567);
    EXPECT_TRUE(dw.m_MugenObj1->ActiveSelf());
    EXPECT_FALSE(dw.m_MugenLoadFailText->ActiveSelf());
}

// Tells two cases apart: a player listed without a distance resets the best distance to 0, while
// an answer with no entry at all keeps it.
TEST_F(DungeonRankingTest, FewEntriesAndNoDistanceOfOurOwn) {
    Post("other0", "Solo", 42);
    StartHome();
    DungeonWindow& dw = Dw();
    DungeonData::m_HighScore = 7;
    dw.BTN_MugenOpen();
    Run(0.2);
    EXPECT_EQ(Name(0), "Solo");
    EXPECT_EQ(Km(0), "42km");
    // Unused places lose their loading text and keep a bare "km", unlike the player's own row,
    // which goes back to dashes.
    for (int p = 1; p < DungeonWindow::RANK_PLACES; ++p) {
        EXPECT_EQ(Name(p), "") << p;
        EXPECT_EQ(Km(p), "km") << p;
    }
    EXPECT_EQ(dw.m_MyRankGildRank->GetText(), "---位");
    EXPECT_EQ(dw.m_MyRankGildRankKm->GetText(), "---km");
    EXPECT_EQ(DungeonData::m_HighScore, 0) << "listed without a distance";

    // An empty answer around the player leaves the best distance as it was.
    DungeonData::m_HighScore = 9;
    platform->Backend().Faults().Push(BackendOp::GetLeaderboardAroundPlayer, BackendFault::EmptyAnswer());
    dw.BTN_MugenOpen();
    Run(0.2);
    EXPECT_EQ(DungeonData::m_HighScore, 9);
    EXPECT_EQ(dw.m_MyRankGildRank->GetText(), "---位");
}

// Lets each of the two requests fail in turn, in a new home each time.
TEST_F(DungeonRankingTest, AFailureAtEitherRequestHidesTheRankingForTheRestOfTheScene) {
    for (const BackendOp failing : {BackendOp::GetLeaderboard, BackendOp::GetLeaderboardAroundPlayer}) {
        StartHome();
        DungeonWindow& dw = Dw();
        LocalBackend& backend = platform->Backend();
        // The count runs on from one round to the next, so only the difference tells: 0 more calls
        // when the top list fails, 1 more when the second request does.
        const int around = backend.CallCount(BackendOp::GetLeaderboardAroundPlayer);
        // One queued fault is used up by one request, so the second opening further down gets its
        // answer.
        backend.Faults().Push(failing, BackendFault::Fail(BackendErrorCode::ConnectionError));
        dw.BTN_MugenOpen();
        Run(0.2);
        const bool first = failing == BackendOp::GetLeaderboard;
        EXPECT_EQ(backend.CallCount(BackendOp::GetLeaderboardAroundPlayer), around + (first ? 0 : 1))
            << "the second request follows only a first that answered";
        EXPECT_FALSE(dw.m_MugenObj1->ActiveSelf());
        EXPECT_FALSE(dw.m_MugenObj2->ActiveSelf());
        EXPECT_TRUE(dw.m_MugenLoadFailText->ActiveSelf());
        EXPECT_FALSE(dw.m_LoopLoadWind->IsOn());
        EXPECT_TRUE(dw.m_MugenWind->IsOn()) << "the window stays, its play button works";
        // A later opening loads the ranking, but the displays stay hidden.
        dw.BTN_MugenOpen();
        Run(0.2);
        EXPECT_FALSE(dw.m_MugenObj1->ActiveSelf());
        EXPECT_TRUE(dw.m_MugenLoadFailText->ActiveSelf());
        // A bare "km" instead of "---km" proves that the second opening was answered, by a list
        // without entries.
        EXPECT_EQ(Km(0), "km");
    }
}

// Calls the answer's handler directly, with positions just outside the range on both sides, -1 and
// 10, and one inside it.
TEST_F(DungeonRankingTest, AnEntryOutsideTheTenPlacesIsIgnored) {
    StartHome();
    DungeonWindow& dw = Dw();
    LeaderboardResult answer;
    answer.entries = {{-1, "p0", "Before", 9}, {3, "p1", "Fourth", 500}, {10, "p2", "Eleventh", 8}};
    dw.OnGetLeaderboardSuccess(answer);
    EXPECT_EQ(Name(3), "Fourth");
    EXPECT_EQ(Km(3), "500km");
    for (int p : {0, 1, 2, 4, 9}) {
        EXPECT_EQ(Name(p), "") << p;
    }
    // The handler sends the request around the player, which is given time to finish before the
    // test ends.
    Run(0.2);
}

TEST_F(DungeonRankingTest, MaintenanceWinsOverTheClearRequirement) {
    // Takes back the flag from SetUp, so that both locks would apply and the order between them
    // shows.
    platform->Save().SetBool("KeyMainDgn11", false);
    StartHome();
    DungeonWindow& dw = Dw();
    dw.PUB_MugenMente();
    EXPECT_TRUE(dw.m_MugenMenteLock->ActiveSelf());
    EXPECT_FALSE(dw.m_MugenLock->ActiveSelf());
    EXPECT_FLOAT_EQ(dw.m_MugenLockAlp->Alpha(), 0.5f);
    // Counted before the press, to show that a locked entry sends no request at all.
    const int requests = platform->Backend().CallCount(BackendOp::GetLeaderboard);
    dw.BTN_MugenOpen();
    EXPECT_EQ(TakeToast(), "<size=50>メンテナンス中です\n詳しくは公式Twitterをご覧ください</size>");
    EXPECT_FALSE(dw.m_MugenWind->IsOn());
    EXPECT_EQ(platform->Backend().CallCount(BackendOp::GetLeaderboard), requests);
}

}  // namespace
}  // namespace dg
