/*
 * Drives the friend window through its button handlers against a backend held in the test, then
 * checks the texts it shows, its rows and what the store holds. Two plain tests cover its pure
 * text and portrait functions, while the rest share one fixture that logs a player in and settles
 * the home scene. A typical case creates other players in the store, queues faults for named
 * backend operations, builds the window, presses a button and runs the engine long enough for the
 * answers to arrive. Faults must be queued before the action whose requests they are meant to hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ParameterManager.h"
#include "hub/home/HomeFixture.h"
#include "online/friends/FriendCell.h"
#include "online/friends/FriendIconWindow.h"
#include "online/friends/FriendWindow.h"
#include "online/friends/FriendWindowBuilder.h"
#include "platform/backend/BackendOp.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/services/LinkRecorder.h"
#include "platform/services/Links.h"
#include "platform/services/MemoryClipboard.h"
#include "platform/services/ScriptedKeyboard.h"

namespace dg::test {
namespace {

// Noon in the game's clock, which is 03:00 in server time. Being a fixed moment, it lets the "ago"
// texts be compared exactly.
const DateTime NOW(2024, 6, 1, 12);

// Server milliseconds of a moment `span` before the game's now (now is server time + 9 hours).
std::int64_t Before(TimeSpan span) {
    // Nine hours come off first, because the stored moment is in server time. Ticks are 10,000 to
    // the millisecond, hence the division after moving the origin to the Unix epoch. A zero span
    // gives 03:00 on 1 June 2024, and a negative span gives a moment later than the game's now.
    return (NOW.AddHours(-9).Ticks() - span.Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000;
}

// Holds one logged-in player and the helpers that act as the service's other players. The window
// itself isn't made in the set-up, so a test can first fill the store and queue faults that its
// start-up requests will meet.
class FriendWindowTest : public HomeFixture {
protected:
    // The clock is set before the login and the home start, so both happen at NOW. The player id
    // can be read only once a session exists, and the log is cleared last so that Logged() and
    // Count() see just what the test itself caused.
    void SetUp() override {
        HomeFixture::SetUp();
        SetNow(NOW);
        LogIn();
        Returning();
        StartHomeAndSettle();
        me = Backend().Session()->playerId;
        log->clear();
    }
    // Another player of the service, with the public keys given.
    std::string Player(const std::string& name, const std::map<std::string, std::string>& pub = {}) {
        // The running number keeps account keys distinct even when two players share a name: the
        // first bob becomes "friendtest-bob1". The account is created at clockMs, which is why a
        // freshly made friend reads as "0 秒前".
        auto a = Backend().Store().CreateAccount("friendtest-" + name + std::to_string(++players), clockMs);
        Backend().Store().SetDisplayName(a->playerId, name);
        if (!pub.empty()) {
            // Written as public data. With an empty map nothing is written, which gives a player
            // whose data can be read but has no profile keys.
            Backend().Store().WriteUserData(a->playerId, pub, UserDataPermission::Public, clockMs);
        }
        return a->playerId;
    }
    // Goes straight to the store, so a window that is already built doesn't learn of it until it
    // fetches the list again.
    void Befriend(const std::string& id) { ASSERT_TRUE(Backend().Store().AddFriend(me, id)); }
    // The window built and set up as the day check does.
    void Build() {
        // PUB_init starts the chain of requests, and the half second of frames lets it finish, so
        // the caller sees a settled window. A test that needs the state in between has to do these
        // steps itself with a shorter run.
        GameObject* holder = engine.CreateObject("FriendHolder");
        built = FriendWindowBuilder::Build(*holder, Mng());
        w = built.friends;
        w->PUB_init(NOW);
        Run(0.5);
    }
    // Names as the window holds them, in row order. Comparing the whole vector checks the count
    // and the order at once.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const ST_FRIEND_DATA& d : w->m_friendData) {
            names.push_back(d.Name);
        }
        return names;
    }
    // Reads the store and not the window, so a test can tell what the server holds from what is
    // displayed. A missing list counts as empty.
    std::vector<std::string> BackendFriends() {
        std::vector<std::string> ids;
        const auto friends = Backend().Store().Friends(me);
        for (const auto& f : friends.value_or(std::vector<BackendStore::Account>{})) {
            ids.push_back(f.playerId);
        }
        return ids;
    }
    ScriptedKeyboard& Keys() { return platform->Svc().ScriptedKeys(); }
    // Typed into the open keyboard while the window is up (it reads the keyboard each frame).
    void Typed(const std::string& text) {
        // The caller must have opened the keyboard through one of the window's input buttons. The
        // text has to be submitted before the step, since that one frame is where the window picks
        // up the result; clearing first stops earlier text from being joined to it.
        built.window->TurnOn();
        Keys().Clear();
        Keys().Type(text);
        Keys().Submit();
        Step();
    }
    // Goes the player's way: open the id input, type, then search. The run afterwards covers the
    // profile request and the data request that may follow it.
    void Search(const std::string& id) {
        w->BTN_InputID();
        Typed(id);
        w->BTN_FriendSearch();
        Run(0.2);
    }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->GetText() : "<none>"; }

    std::string me;
    int players = 0;
    // Both stay empty until the window is built; w is a shortcut to the friend window inside
    // built.
    FriendWindowBuilder::Built built;
    FriendWindow* w = nullptr;
};

// The largest whole unit is shown and the rest dropped, so 1 hour 30 minutes reads as 1 hour.
// Thirty days and 23 hours still has a day part of 30, while 31 days falls into the "long ago"
// text. For negative spans only the seconds part is left: -90 seconds is -1 minute and -30
// seconds, giving -30, and exactly -3 days gives 0.
TEST(FriendWindowTexts, LastLoginCreationAndNames) {
    struct Case {
        TimeSpan ago;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan::FromDays(31), "かなり前"},
        {TimeSpan::FromDays(30) + TimeSpan::FromHours(23), "30 日前"},
        {TimeSpan::FromDays(1), "1 日前"},
        {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23 時間前"},
        {TimeSpan::FromHours(1) + TimeSpan::FromMinutes(30), "1 時間前"},
        {TimeSpan::FromHours(1), "1 時間前"},
        {TimeSpan::FromMinutes(59), "59 分前"},
        {TimeSpan::FromMinutes(1) + TimeSpan::FromSeconds(30), "1 分前"},
        {TimeSpan::FromSeconds(59), "59 秒前"},
        {TimeSpan::FromSeconds(0), "0 秒前"},
        // A login after the home scene began: the seconds part of the negative span.
        {TimeSpan::FromSeconds(-90), "-30 秒前"},
        {TimeSpan::FromDays(-3), "0 秒前"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FriendWindow::LastLoginText(NOW, Before(c.ago)), c.text) << c.text;
    }
    // 9 hours later the day may already be the next one.
    const std::int64_t utcEvening = (DateTime(2024, 1, 31, 20).Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000;
    // 20:00 on 31 January plus nine hours is 05:00 on 1 February, so both month and day change.
    // Neither is padded with a zero.
    EXPECT_EQ(FriendWindow::MakeTimeText(utcEvening), "2024/2/1");
    // The name is cut at its first "^", so later ones don't matter. A "^" in first place is left
    // alone, as cutting there would leave an empty name.
    EXPECT_EQ(FriendWindow::ShownName("ab^A"), "ab");
    EXPECT_EQ(FriendWindow::ShownName("ab^cd^e"), "ab");
    EXPECT_EQ(FriendWindow::ShownName("^abc"), "^abc");
    EXPECT_EQ(FriendWindow::ShownName("guild"), "guild");
}

TEST(FriendWindowTexts, PortraitNumbersMustNameAMasterRow) {
    ASSERT_TRUE(MasterStore::Load());
    ParameterManager prm;
    // The row count is itself the first index out of range, and one less is the last valid one.
    // Taking both from the master keeps the boundary cases right when rows are added to it.
    const std::string rows = std::to_string(prm.m_CharInfo[1].get.size());
    const std::string last = std::to_string(prm.m_CharInfo[1].get.size() - 1);
    struct Case {
        const char* rare;
        std::string idx;
        FriendWindow::Portrait expected;
    };
    const std::string r1 = "1";
    // Any pair that isn't a plain number naming an existing row falls back to {0, 0}: out of
    // range, negative, with a leading space or trailing letters, empty, or too large for an int.
    // The two halves fall back together, so a good rarity isn't kept beside a bad index.
    const Case cases[] = {
        {"1", "2", {1, 2}},           {"1", last, {1, std::stoi(last)}},
        {"1", rows, {0, 0}},          {"-1", "0", {0, 0}},
        {"9", "0", {0, 0}},           {"1", " 2", {0, 0}},
        {"1", "2x", {0, 0}},          {"", "2", {0, 0}},
        {"1", "99999999999", {0, 0}},
    };
    for (const Case& c : cases) {
        const std::string rare = c.rare;
        // The values go in as pointers because a key may be missing from a player's data; null
        // stands for that.
        const auto p = FriendWindow::PortraitOf(&prm, &rare, &c.idx);
        EXPECT_EQ(p.rare, c.expected.rare) << c.rare << "/" << c.idx;
        EXPECT_EQ(p.idx, c.expected.idx) << c.rare << "/" << c.idx;
    }
    // Only one of the two keys: no portrait of its own.
    EXPECT_EQ(FriendWindow::PortraitOf(&prm, &r1, nullptr).rare, 0);
}

TEST_F(FriendWindowTest, StartUpListsFriendsInOrderAndKeepsOneWhoseDataCannotBeRead) {
    const std::string b = Player("bob^A", {{"ProfRank", "12"},
                                           {"ProfIconRare", "1"},
                                           {"ProfIconIdx", "2"},
                                           {"ProfMes", "<size=300>hi</size>"}});
    const std::string c = Player("carol", {{"ProfIconRare", "1"}, {"ProfIconIdx", "99999"}});
    const std::string d = Player("dave", {{"ProfRank", "3"}});
    Befriend(b);
    Befriend(c);
    Befriend(d);
    // Own data, then the three friends one after another: dave's read fails.
    for (int i = 0; i < 3; ++i) {
        // An empty fault lets one call through and uses up one place in the queue. Three of them
        // cover the own data, bob and carol, so the failure queued next lands on the fourth read,
        // which is dave's.
        Backend().Faults().Push(BackendOp::GetUserData, BackendFault{});
    }
    Backend().Faults().Push(BackendOp::GetUserData, BackendFault::Fail(BackendErrorCode::ConnectionError));
    Build();
    EXPECT_EQ(TextOf(w->m_FriendNum), "3");
    EXPECT_EQ(TextOf(w->m_FriendLimitNum), " / 30");
    EXPECT_TRUE(Logged("QuestWindow.PUB_FirendAddQuest 3"));
    // A friend whose read failed keeps his row under a placeholder name. Dropping him would shift
    // the rows after him away from the fetched list.
    ASSERT_EQ(Shown(), (std::vector<std::string>{"bob", "carol", "？？？"}));
    const ST_FRIEND_DATA& bob = w->m_friendData[0];
    EXPECT_EQ(bob.Rank, "12");
    EXPECT_EQ(bob.Mes, "<size=300>hi</size>");
    EXPECT_EQ(bob.rare, 1);
    EXPECT_EQ(bob.idx, 2);
    EXPECT_EQ(bob.LastLogin, "0 秒前");
    const ST_FRIEND_DATA& carol = w->m_friendData[1];
    // Carol's read succeeded but she published no rank or message, so she gets the placeholder
    // rank and the default greeting. Her index 99999 is outside the master and takes the portrait
    // back to {0, 0}.
    EXPECT_EQ(carol.Rank, "？？？");
    EXPECT_EQ(carol.Mes, "よろしくお願いします！");
    EXPECT_EQ(carol.rare, 0);  // a row the master does not have
    EXPECT_EQ(carol.idx, 0);
    const ST_FRIEND_DATA& dave = w->m_friendData[2];
    EXPECT_EQ(dave.Rank, "？？？");
    EXPECT_EQ(dave.LastLogin, "？？？");
    // Unlike carol's, this message is empty: the greeting stands in for a missing key, not for a
    // read that failed.
    EXPECT_EQ(dave.Mes, "");

    // The rows: one per friend, named by index, other players' words shown without markup.
    ListView& list = *w->m_ListView;
    ASSERT_EQ(list.NumberOfCells(), 3);
    auto* row = dynamic_cast<FriendCell*>(list.CellViewAt(0));
    // The cast gives null if the row is of another type, so this has to stop the test before the
    // row is used.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetGameObject().Name(), "Cell 0");
    EXPECT_EQ(row->m_NameText->GetText(), "bob");
    EXPECT_FALSE(row->m_NameText->RichText());
    // Bob published rarity 1 and index 2, so the row must take both its sprite and its width from
    // this master entry.
    const ST_CHAR_DETAIL& pic = Mng().m_PrmMng->m_CharInfo[1].get[2];
    EXPECT_EQ(row->m_CharIcon->SpriteKey(), pic.Icon);
    EXPECT_EQ(row->m_CharIcon->GetTransform().SizeDelta().x, pic.Size);

    // A tap opens that friend's detail.
    row->m_Btn->OnClick().Invoke();
    EXPECT_TRUE(w->m_DetaillWind->IsOn());
    // The markup is kept in the text itself and only its interpretation is turned off, so the
    // player sees the tags as typed.
    EXPECT_EQ(TextOf(w->m_DetaillMes), "<size=300>hi</size>");
    EXPECT_FALSE(w->m_DetaillMes->RichText());
    EXPECT_EQ(w->m_SelectFriendIdx, 0);
}

TEST_F(FriendWindowTest, NoFriendsFetchesNoDetails) {
    // The count runs on from the set-up, so it is taken just before the build and compared as a
    // difference.
    const int reads = Backend().CallCount(BackendOp::GetUserData);
    Build();
    EXPECT_EQ(TextOf(w->m_FriendNum), "0");
    EXPECT_TRUE(Logged("QuestWindow.PUB_FirendAddQuest 0"));
    EXPECT_TRUE(w->m_friendData.empty());
    EXPECT_EQ(w->m_ListView->NumberOfCells(), 0);
    EXPECT_EQ(Backend().CallCount(BackendOp::GetUserData), reads + 1);  // the own profile's only
}

TEST_F(FriendWindowTest, TheOwnProfileAndItsFallbacks) {
    Backend().Store().SetDisplayName(me, "me^A");
    Mng().m_Rank = 7;
    Build();
    EXPECT_EQ(TextOf(w->m_MyID), me);
    EXPECT_EQ(TextOf(w->m_MyDetaillGuildName), "me");
    EXPECT_EQ(TextOf(w->m_MyDetaillGuildRank), "7");  // nothing published yet: the local rank
    EXPECT_EQ(TextOf(w->m_MyDetaillMes), "よろしくお願いします！");
    EXPECT_FALSE(TextOf(w->m_MyDetaillMakeTime).empty());

    struct Case {
        BackendErrorCode code;
        bool emptied;
    };
    // The marker text "before" tells a cleared field from an untouched one. The first two codes
    // empty the name and put the greeting back; a connection error leaves both fields as they
    // were.
    for (const Case c :
         {Case{BackendErrorCode::PlayerNotInGame, true}, Case{BackendErrorCode::InvalidParams, true},
          Case{BackendErrorCode::ConnectionError, false}}) {
        w->m_MyDetaillGuildName->SetText("before");
        w->m_MyDetaillMes->SetText("before");
        Backend().Faults().Push(BackendOp::GetPlayerProfile, BackendFault::Fail(c.code));
        w->PUB_init(NOW);
        Run(0.5);
        EXPECT_EQ(TextOf(w->m_MyDetaillGuildName), c.emptied ? "" : "before") << static_cast<int>(c.code);
        EXPECT_EQ(TextOf(w->m_MyDetaillMes), c.emptied ? "よろしくお願いします！" : "before");
    }
    // Own data unreadable: the local rank, the first portrait and the greeting.
    Backend().Store().WriteUserData(me, {{"ProfRank", "40"}, {"ProfMes", "yo"}}, UserDataPermission::Public,
                                    clockMs);
    // The fault is used up by the first read, so this start falls back to rank 7 although 40 is
    // stored. The second start below has no fault and shows the published 40 and "yo", so the
    // fallback doesn't stick.
    Backend().Faults().Push(BackendOp::GetUserData, BackendFault::Fail(BackendErrorCode::ConnectionError));
    w->PUB_init(NOW);
    Run(0.5);
    EXPECT_EQ(TextOf(w->m_MyDetaillGuildRank), "7");
    EXPECT_EQ(TextOf(w->m_MyDetaillMes), "よろしくお願いします！");
    w->PUB_init(NOW);
    Run(0.5);
    EXPECT_EQ(TextOf(w->m_MyDetaillGuildRank), "40");
    EXPECT_EQ(TextOf(w->m_MyDetaillMes), "yo");
}

// The cases follow the order of a search: find the profile, refuse a player who is already a
// friend, then read the data. A failure at any step leaves no candidate, no loading window and no
// confirmation window.
TEST_F(FriendWindowTest, SearchOutcomes) {
    const std::string b = Player("bob", {{"ProfRank", "5"}});
    const std::string c = Player("carol");
    Befriend(c);
    Build();
    w->BTN_FriendSearch();  // nothing typed yet
    EXPECT_EQ(Toast(), "IDの入力が不正です");
    struct Case {
        std::string typed;
        std::optional<BackendFault> profileFault;
        std::optional<BackendFault> dataFault;
        std::string toast;
    };
    // An unknown id and a malformed one give the same message. Bob is tried twice, with the
    // failure first in the profile request and then in the data read, and each gives its own
    // message.
    const Case cases[] = {
        {"0000000000000000", {}, {}, "IDに一致するプレイヤーは\n見つかりませんでした"},
        {"not-an-id", {}, {}, "IDに一致するプレイヤーは\n見つかりませんでした"},
        {c, {}, {}, "このプレイヤーは既にフレンドです"},
        {b, BackendFault::Fail(BackendErrorCode::ConnectionError), {}, "予期せぬエラーが発生しました"},
        {b,
         {},
         BackendFault::Fail(BackendErrorCode::ConnectionError),
         "プレイヤーの詳細情報の取得に\n失敗しましした"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed + " / " + k.toast);
        if (k.profileFault) {
            Backend().Faults().Push(BackendOp::GetPlayerProfile, *k.profileFault);
        }
        if (k.dataFault) {
            Backend().Faults().Push(BackendOp::GetUserData, *k.dataFault);
        }
        // Taken anew in each round, so that carol's case can show the friend check stopping the
        // search before any data is requested.
        const int reads = Backend().CallCount(BackendOp::GetUserData);
        Search(k.typed);
        EXPECT_EQ(Toast(), k.toast);
        // The text "null" marks that no player has been found. It is an ordinary string, so
        // comparing with an empty one wouldn't detect it.
        EXPECT_EQ(w->m_AddFriendID, "null");
        EXPECT_FALSE(w->m_LoopLoadingWind->IsOn());
        EXPECT_FALSE(w->m_CheckAddWind->IsOn());
        if (k.typed == c) {
            EXPECT_EQ(Backend().CallCount(BackendOp::GetUserData), reads) << "refused before the read";
        }
        w->BTN_AddFriend();  // nobody found: nothing happens
        Run(0.2);
        EXPECT_EQ(BackendFriends(), std::vector<std::string>{c});
    }
    // Both of bob's faults were used up in the loop, so the same id now succeeds and fills the
    // confirmation window.
    Search(b);
    EXPECT_TRUE(w->m_CheckAddWind->IsOn());
    EXPECT_EQ(w->m_AddFriendID, b);
    EXPECT_EQ(TextOf(w->m_FriendGuildName), "bob");
    EXPECT_EQ(TextOf(w->m_FriendRank), "5");
    EXPECT_EQ(TextOf(w->m_FriendLastLogin), "0 秒前");
}

TEST_F(FriendWindowTest, AddingAppendsTheFoundPlayerAndStopsAtThirty) {
    std::vector<std::string> ids;
    // One short of the limit, so bob's addition is the 30th and last that is accepted.
    for (int i = 0; i < 29; ++i) {
        ids.push_back(Player("p" + std::to_string(i)));
        Befriend(ids.back());
    }
    const std::string b = Player("bob", {{"ProfRank", "9"}});
    const std::string c = Player("carol");
    Build();
    ASSERT_EQ(w->m_friendData.size(), 29u);
    Search(b);
    w->BTN_AddFriend();
    Run(0.5);
    EXPECT_EQ(Toast(), "フレンドリストに追加しました！");
    EXPECT_FALSE(w->m_CheckAddWind->IsOn());
    EXPECT_FALSE(w->m_LoopLoadingWind->IsOn());
    EXPECT_EQ(TextOf(w->m_FriendNum), "30");
    EXPECT_TRUE(Logged("QuestWindow.PUB_FirendAddQuest 30"));
    ASSERT_EQ(w->m_friendData.size(), 30u);
    // Bob was added last, so he is at index 29, with the details that came with the new list.
    EXPECT_EQ(w->m_friendData[29].Name, "bob");
    EXPECT_EQ(w->m_friendData[29].Rank, "9");
    EXPECT_EQ(w->m_ListView->NumberOfCells(), 30);
    // The 31st is refused on the last fetched list.
    Search(c);
    // The search for carol still works with a full list; the limit applies when she is added. An
    // unchanged count shows that the refusal comes before any request is sent.
    const int adds = Backend().CallCount(BackendOp::AddFriend);
    w->BTN_AddFriend();
    Run(0.2);
    EXPECT_EQ(Toast(), "これ以上フレンド追加はできません！\nフレンドを削除して下さい！");
    EXPECT_EQ(Backend().CallCount(BackendOp::AddFriend), adds);
}

// The backend answers in its own order: the rows follow it, and a removal takes the friend the
// detail showed, whatever row that friend has moved to.
TEST_F(FriendWindowTest, RowsFollowTheFetchedListAndRemovalTakesTheShownFriend) {
    const std::string b = Player("bob");
    const std::string c = Player("carol");
    const std::string d = Player("dave");
    Befriend(b);
    Befriend(c);
    Build();
    ASSERT_EQ(Shown(), (std::vector<std::string>{"bob", "carol"}));
    // Elsewhere (another device of the player) bob was removed and added again: he comes last now.
    Backend().Store().RemoveFriend(me, b);
    // The store now holds carol then bob, while the window still shows bob then carol. Adding dave
    // makes the window fetch again, which brings the new order in.
    Backend().Store().AddFriend(me, b);
    Search(d);
    w->BTN_AddFriend();
    Run(0.5);
    ASSERT_EQ(Shown(), (std::vector<std::string>{"carol", "bob", "dave"}));
    // The friend list and the details are parallel arrays, and a row index is used for both. If
    // they came apart, a tap would open one friend's detail under another's row.
    for (std::size_t i = 0; i < w->m_friends.size(); ++i) {
        EXPECT_EQ(w->m_friendData[i].PlayerId, w->m_friends[i].friendPlayerId) << i;
    }
    // Row 1 was carol before the refetch and is bob now. The store checked below must have lost
    // bob and kept carol and dave.
    w->BTN_SelectFriend(1);
    EXPECT_EQ(TextOf(w->m_DetaillGuildName), "bob");
    w->BTN_RemoveFriend();
    Run(0.3);
    EXPECT_EQ(Toast(), "フレンドを削除しました");
    EXPECT_EQ(BackendFriends(), (std::vector<std::string>{c, d}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"carol", "dave"}));
    EXPECT_EQ(TextOf(w->m_FriendNum), "2");
    EXPECT_TRUE(Logged("QuestWindow.PUB_FirendAddQuest 2"));
    EXPECT_FALSE(w->m_DetaillWind->IsOn());
}

TEST_F(FriendWindowTest, ARowTappedBeforeItsDetailsArriveDoesNothing) {
    Befriend(Player("bob"));
    Befriend(Player("carol"));
    Backend().Faults().Push(BackendOp::GetUserData, BackendFault{});  // own data
    // The first friend's read answers late, which opens a gap where the list has arrived but the
    // details haven't.
    Backend().Faults().Push(BackendOp::GetUserData, BackendFault::Late(30));
    // Build() isn't used here because its half second of frames could run past that gap.
    GameObject* holder = engine.CreateObject("FriendHolder");
    w = FriendWindowBuilder::Build(*holder, Mng()).friends;
    w->PUB_init(NOW);
    Run(0.1);
    ASSERT_EQ(w->m_friends.size(), 2u);
    // Two friends are known by now, so the reload makes rows for them even without details.
    // Tapping such a row must not reach into details that aren't there, and neither must index 0
    // or the out-of-range 5.
    w->m_ListView->ReloadData();
    auto* row = dynamic_cast<FriendCell*>(w->m_ListView->CellViewAt(1));
    ASSERT_NE(row, nullptr);
    row->m_Btn->OnClick().Invoke();
    w->BTN_SelectFriend(0);
    w->BTN_SelectFriend(5);
    EXPECT_FALSE(w->m_DetaillWind->IsOn());
    // Long enough for the held-back read and the one after it. The same selection then opens
    // carol's detail, so the early taps left nothing blocked.
    Run(1.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"bob", "carol"}));
    w->BTN_SelectFriend(1);
    EXPECT_TRUE(w->m_DetaillWind->IsOn());
    EXPECT_EQ(TextOf(w->m_DetaillGuildName), "carol");
}

TEST_F(FriendWindowTest, FailuresOfTheListAddAndRemove) {
    const std::string b = Player("bob");
    Befriend(b);
    Backend().Faults().Push(BackendOp::GetFriends, BackendFault::Fail(BackendErrorCode::ConnectionError));
    Build();
    // The question mark means the number isn't known, as opposed to "0" for a player without
    // friends. The quest isn't told of any number either.
    EXPECT_EQ(TextOf(w->m_FriendNum), "？");
    EXPECT_EQ(Toast(), "予期せぬエラーが発生しました");
    EXPECT_FALSE(Logged("QuestWindow.PUB_FirendAddQuest 1"));
    w->PUB_init(NOW);
    Run(0.5);
    ASSERT_EQ(Shown(), std::vector<std::string>{"bob"});

    // Remove: refused, and lost after the server removed. Either way the window says so and stays.
    for (BackendFault fault : {BackendFault::Fail(BackendErrorCode::ConnectionError),
                               BackendFault::FailAfterCommit(BackendErrorCode::ConnectionError)}) {
        // The first fault leaves bob on the server, and the second removes him there but reports
        // an error. The window can't tell the two apart, so it keeps his row both times until the
        // next start fetches the real list.
        w->BTN_SelectFriend(0);
        Backend().Faults().Push(BackendOp::RemoveFriend, fault);
        w->BTN_RemoveFriend();
        Run(0.2);
        EXPECT_EQ(Toast(), "予期せぬエラーが発生しました");
        EXPECT_FALSE(w->m_LoopLoadingWind->IsOn());
        EXPECT_EQ(Shown(), std::vector<std::string>{"bob"});
    }
    // The next start shows what the server holds.
    w->PUB_init(NOW);
    Run(0.5);
    EXPECT_TRUE(Shown().empty());

    const std::string c = Player("carol");
    Search(c);
    Backend().Faults().Push(BackendOp::AddFriend, BackendFault::Fail(BackendErrorCode::ConnectionError));
    w->BTN_AddFriend();
    Run(0.2);
    EXPECT_EQ(Toast(), "予期せぬエラーが発生しました");
    EXPECT_FALSE(w->m_LoopLoadingWind->IsOn());
    EXPECT_TRUE(BackendFriends().empty());
    // Added, but the list that follows fails: the generic error, and the next start shows carol.
    Backend().Faults().Push(BackendOp::GetFriends, BackendFault::Fail(BackendErrorCode::ConnectionError));
    // No new search is needed: the failed attempt above kept carol as the found player, so
    // pressing the button again sends the same id.
    w->BTN_AddFriend();
    Run(0.2);
    EXPECT_EQ(Toast(), "予期せぬエラーが発生しました");
    EXPECT_FALSE(w->m_LoopLoadingWind->IsOn());
    EXPECT_EQ(BackendFriends(), std::vector<std::string>{c});
}

TEST_F(FriendWindowTest, KeyboardCutsByUtf16UnitsNeverInsideAPair) {
    Build();
    // U+1F600, four bytes in UTF-8 and a surrogate pair in UTF-16. The limits count UTF-16 units,
    // so it takes up two.
    const std::string emoji = "\xF0\x9F\x98\x80";  // two units
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::string fifty(50, 'm');
    // The limit is 50 units. With 49 letters the emoji would end at 51, so it is dropped whole and
    // 49 units remain; keeping half of the pair would leave invalid text.
    const Case messages[] = {
        {fifty + "x", fifty},
        {fifty, fifty},
        {std::string(49, 'm') + emoji, std::string(49, 'm')},
        {"", ""},
    };
    for (const Case& c : messages) {
        w->BTN_ProfileEditMes();
        Typed(c.typed);
        EXPECT_EQ(TextOf(w->m_MyDetaillMes), c.kept) << c.typed;
    }
    // A cancelled keyboard changes nothing; the message stays marked edited.
    w->BTN_ProfileEditMes();
    // The keyboard opens with the current message, which the last case above left empty.
    EXPECT_EQ(Keys().InitialText(), "");
    Keys().Type("ignored");
    Keys().Cancel();
    Step();
    EXPECT_EQ(TextOf(w->m_MyDetaillMes), "");
    EXPECT_TRUE(w->m_ProfEdit);

    // The same cut with a limit of 20: 19 letters and the emoji make 21 units, so only the letters
    // stay.
    const Case ids[] = {
        {std::string(21, 'A'), std::string(20, 'A')},
        {std::string(19, 'A') + emoji, std::string(19, 'A')},
        {std::string(20, 'A'), std::string(20, 'A')},
    };
    for (const Case& c : ids) {
        w->BTN_InputID();
        Typed(c.typed);
        EXPECT_EQ(TextOf(w->m_FriendID), c.kept);
        EXPECT_TRUE(w->m_IDOk);
    }
    w->BTN_InputID();
    Typed("");
    EXPECT_EQ(TextOf(w->m_FriendID), "");
    // An empty id withdraws the mark the earlier entries set, so a search is refused again as if
    // nothing had been typed.
    EXPECT_FALSE(w->m_IDOk);
}

TEST_F(FriendWindowTest, TheProfileIsPublishedAtCloseOnlyWhenEdited) {
    Mng().m_Rank = 12;
    Backend().Store().WriteUserData(me, {{"ProfIconRare", "1"}, {"ProfIconIdx", "3"}, {"ProfMes", "old"}},
                                    UserDataPermission::Public, clockMs);
    Build();
    // Loaded from the published data at start. These values matter later, because a publication
    // sends the portrait along with the message.
    EXPECT_EQ(w->m_MyCR, 1);
    EXPECT_EQ(w->m_MyCI, 3);
    // While never closed, each opening publishes the rank and shows the own profile first.
    w->BTN_Open();
    Run(0.2);
    EXPECT_TRUE(w->m_MyDetaillWind->IsOn());
    EXPECT_EQ(Backend().Store().UserValue(me, "ProfRank"), "12");
    // Only the message edited: the loaded portrait goes with it.
    w->BTN_ProfileEditMes();
    EXPECT_EQ(Keys().InitialText(), "old");
    Typed("new words");
    w->m_MyDetaillWind->TurnOff();
    built.window->TurnOff();  // the window's close
    Run(0.2);
    EXPECT_EQ(Backend().Store().UserValue(me, "ProfMes"), "new words");
    EXPECT_EQ(Backend().Store().UserValue(me, "ProfIconRare"), "1");
    EXPECT_EQ(Backend().Store().UserValue(me, "ProfIconIdx"), "3");
    // The default passed is true, so false can only come from a value that was really stored. A
    // missing key would fail here.
    EXPECT_FALSE(Save().GetBool("KeyFriendOpenBeg2", true));
    EXPECT_FALSE(w->m_FirstOpen);

    // Closed once: an opening publishes nothing more, and a close without an edit neither.
    Mng().m_Rank = 13;
    const int updates = Backend().CallCount(BackendOp::UpdateUserData);
    w->BTN_Open();
    EXPECT_FALSE(w->m_MyDetaillWind->IsOn());
    built.window->TurnOff();
    Run(0.2);
    EXPECT_EQ(Backend().CallCount(BackendOp::UpdateUserData), updates);

    // A portrait picked from the picker; the publication fails and is not retried without an edit.
    w->BTN_Open();
    w->BTN_ProfileEditIcon();
    EXPECT_TRUE(w->m_FIconWind->IsOn());
    FriendIconWindow& picker = *w->m_FIconMng;
    ListView& list = *picker.m_ListView;
    // Rows hold five characters, so the division rounds up: 10 characters need 2 rows and 11 need
    // 3.
    EXPECT_EQ(list.NumberOfCells(), static_cast<int>((picker.m_MasterData.size() + 4) / 5));
    auto* row = dynamic_cast<FriendIconCellView*>(list.CellViewAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetGameObject().Name(), "Cell 5 to 9");
    // Row 1 starts at index 5, so its cell 2 is index 5 + 2 = 7.
    row->m_RowCells[2]->m_Btn->OnClick().Invoke();  // the eighth character of the master
    const AllCharcterData& picked = *picker.m_MasterData[7];
    EXPECT_EQ(w->m_MyCR, picked.m_Rare);
    EXPECT_EQ(w->m_MyCI, picked.m_Idx);
    EXPECT_FALSE(w->m_FIconWind->IsOn());
    // Queued before the window is turned off, since the close is what sends the profile.
    Backend().Faults().Push(BackendOp::UpdateUserData, BackendFault::Fail(BackendErrorCode::ConnectionError));
    built.window->TurnOff();
    Run(0.2);
    EXPECT_EQ(Toast(), "プロフィールの更新に失敗しました");
    EXPECT_FALSE(w->m_LoopLoadingWind->IsOn());
    EXPECT_EQ(Backend().Store().UserValue(me, "ProfIconIdx"), "3");
    // The edited mark is cleared although the update failed and the store still has the old index.
    // That is why a later close sends nothing unless the player edits again.
    EXPECT_FALSE(w->m_ProfEdit);
}

TEST_F(FriendWindowTest, TheSharePostAndItsQuestOnRealTime) {
    Build();
    w->BTN_CopyID();
    EXPECT_EQ(platform->Svc().MemoryClip().GetText(), me);
    EXPECT_EQ(Toast(), "ID をクリップボードにコピーしました");

    // With game time stopped, the wait for the quest can pass only if it counts real time.
    engine.SetTimeScale(0.0f);
    w->BTN_Tweet();
    const std::string text = FriendWindow::ShareText(me, w->m_AppStoreLink, w->m_GooglePlayLink);
    EXPECT_EQ(platform->Svc().OpenedLinks().Last(), BuildPostLink(w->m_ComposerPage, text));
    // The hash sign must be escaped as %23. Left as it is, it would begin the link's fragment and
    // the text would be missing from the query.
    EXPECT_NE(platform->Svc().OpenedLinks().Last().find("?text=%23"), std::string::npos);
    EXPECT_NE(text.find("\nギルドIDは『 " + me + " 』です！\n"), std::string::npos);
    EXPECT_EQ(text.substr(0, text.find('\n')), "#ヴェルヴァル");
    // Eleven line breaks make twelve lines, and the store link checked next is the last of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), w->m_GooglePlayLink);
    // The two runs bracket the delay: nothing may be reported at 2.9 seconds, and by 3.1 the quest
    // must have been told exactly once.
    Run(2.9);
    EXPECT_FALSE(Logged("QuestWindow.PUB_FirendShareQuest"));
    Run(0.2);
    EXPECT_EQ(Count("QuestWindow.PUB_FirendShareQuest"), 1);
}

}  // namespace
}  // namespace dg::test
