// The run start hands the party to the battle; the next home start-up takes the loot into the boxes.

#include <limits>
#include <memory>
#include <string>

#include "core/DropData.h"
#include "core/DungeonData.h"
#include "hub/SceneChange.h"
#include "hub/home/HomeFixture.h"
#include "platform/backend/BackendFault.h"

namespace dg::test {
namespace {

// Covers the way from a full party to the battle. The battle scene is replaced by one that creates
// a single object named "Battle", and InBattle looks for that object to tell whether the scene
// change has happened.
class RadyRun : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Battle"); });
    }
    // Four members A, B, C, D in places 0 to 3 of party 1, A to C with weapons wA to wC.
    void StartWithFullParty() {
        Save().SetBool("KeyFirstTutorial", false);
        LogIn();
        StartHomeAndSettle();
        // The fourth member gets no weapon id here, which gives the tests a member without a
        // weapon beside three with one.
        auto fourth = std::make_shared<CharcterData>();
        fourth->m_ID = "c3";
        fourth->m_Rare = 0;
        fourth->m_Idx = 7;
        charList->chars.push_back(fourth);
        Mng().PUB_FirstSetParty(fourth, 3);
        for (int i = 0; i < 3; ++i) {
            auto w = std::make_shared<WeponData>();
            // The ids are "w0" to "w2", and weapon i goes to the member at box index i. The id on
            // the member is the only link between the two records.
            w->m_ID = "w" + std::to_string(i);
            weponList->wepons.push_back(w);
            charList->chars[static_cast<std::size_t>(i)]->m_WeponId = w->m_ID;
        }
    }
    CharcterDataPtr Member(int place) { return Mng().m_PartyDatas[0][static_cast<std::size_t>(place)]; }
    WeponDataPtr Wepon(int i) { return weponList->wepons[static_cast<std::size_t>(i)]; }
    bool InBattle() { return Find("Battle") != nullptr; }
};

// Place p ends up at index 3 - p, and its weapon goes to the same index: the member in place 2
// carries w2, and both arrive at index 1.
TEST_F(RadyRun, ThePartyReachesTheBattleInReversePlaceOrderWithItsWeapons) {
    StartWithFullParty();
    auto earlier = std::make_shared<WeponData>();
    // Planted before the start so that the check can tell an element left alone from one
    // overwritten with null.
    DungeonData::m_WeponData[0] = earlier;
    const int stamina = Mng().PUB_GetStamina();
    SetNow(DateTime(2024, 6, 1, 13, 30));
    Mng().PUB_RadyPartyData(8, false);
    EXPECT_TRUE(IsOn(Mng().m_LoadingLoopEasyWind));
    // Two frames are enough for the spend and the hand-over, but the battle must not be there yet;
    // the scene change gets up to 2 s further down.
    Step();
    Step();
    EXPECT_EQ(Save().GetInt("KeyStamina", -1), stamina - 8);
    // The saved start time is the instant set through SetNow, down to the tick.
    EXPECT_EQ(Save().GetString("KeyStTime", ""), DateTime(2024, 6, 1, 13, 30).ToTicksText());
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(DungeonData::m_PartyData[static_cast<std::size_t>(j)], Member(3 - j)) << j;
    }
    // D has no weapon: its element keeps what an earlier run left; C, B, A carry theirs.
    EXPECT_EQ(DungeonData::m_WeponData[0], earlier);
    EXPECT_EQ(DungeonData::m_WeponData[1], Wepon(2));
    EXPECT_EQ(DungeonData::m_WeponData[2], Wepon(1));
    EXPECT_EQ(DungeonData::m_WeponData[3], Wepon(0));
    EXPECT_FALSE(InBattle());
    ASSERT_TRUE(RunUntil([&] { return InBattle(); }, 2.0));
}

TEST_F(RadyRun, UnderTheNoWeaponRuleEveryMemberGoesWithoutInMemoryOnly) {
    StartWithFullParty();
    // Emptied first, because a member without a weapon leaves its element as it was; only then
    // does nullptr below mean that no weapon was passed.
    DungeonData::m_WeponData = {};
    Mng().PUB_RadyPartyData(8, true);
    Run(0.1);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(DungeonData::m_PartyData[static_cast<std::size_t>(j)]->m_WeponId, "null");
        EXPECT_EQ(DungeonData::m_WeponData[static_cast<std::size_t>(j)], nullptr);
    }
}

TEST_F(RadyRun, AWeaponTheBoxNoLongerHasGoesAsNone) {
    StartWithFullParty();
    DungeonData::m_WeponData = {};
    // No weapon in the box has this id. Place 0 arrives at index 3, so that is where the id must
    // turn into "null", while index 2 still gets w1 from place 1.
    Member(0)->m_WeponId = "gone";
    Mng().PUB_RadyPartyData(8, false);
    Run(0.1);
    EXPECT_EQ(DungeonData::m_PartyData[3]->m_WeponId, "null");
    EXPECT_EQ(DungeonData::m_WeponData[3], nullptr);
    EXPECT_EQ(DungeonData::m_WeponData[2], Wepon(1));
}

// Both ways of getting no time are run: a request that fails and one that succeeds with an empty
// answer. Each must end in the error window with the loading window closed.
TEST_F(RadyRun, WithoutServerTimeNothingIsSpentAndTheHomeStays) {
    for (BackendFault fault :
         {BackendFault::Fail(BackendErrorCode::ConnectionError), BackendFault::EmptyAnswer()}) {
        Restart();
        // SetUp runs once per test and not once per pass, so the scene is registered again after
        // each restart.
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Battle"); });
        StartWithFullParty();
        // 33 and "before" are markers the run start would overwrite if it spent stamina or stamped
        // the time.
        Save().SetInt("KeyStamina", 33);
        Save().SetString("KeyStTime", "before");
        // Pushed only after login and start-up, so that it meets the request of the run start and
        // not an earlier one.
        Backend().Faults().Push(BackendOp::GetServerTime, fault);
        Mng().PUB_RadyPartyData(8, false);
        // As long as the successful start is given to reach the battle, so its absence here is not
        // just a matter of waiting too briefly.
        Run(2.0);
        EXPECT_TRUE(IsOn(Mng().m_LoadingLoopErrorWind));
        EXPECT_FALSE(IsOn(Mng().m_LoadingLoopEasyWind));
        EXPECT_EQ(Save().GetInt("KeyStamina", -1), 33);
        EXPECT_EQ(Save().GetString("KeyStTime", ""), "before");
        EXPECT_EQ(DungeonData::m_PartyData[0], nullptr);
        EXPECT_FALSE(Mng().m_SceneChange->Started());
        EXPECT_FALSE(InBattle());
    }
}

TEST_F(RadyRun, AnEmptyPlaceStopsTheRunStartBeforeTheRequest) {
    Save().SetBool("KeyFirstTutorial", false);
    LogIn();
    StartHomeAndSettle();
    // Counted after the start-up and compared as a difference, so requests made until then do not
    // matter. Only the three starters are placed, and place 3 is the empty one.
    const int calls = Backend().CallCount(BackendOp::GetServerTime);
    Mng().PUB_RadyPartyData(8, false);
    Run(0.5);
    EXPECT_TRUE(IsOn(Mng().m_PartyErrorWind));
    EXPECT_FALSE(IsOn(Mng().m_LoadingLoopEasyWind));
    EXPECT_EQ(Backend().CallCount(BackendOp::GetServerTime), calls);
}

// Loot as the chest opening leaves it: in memory, on file, or both.
class RadyIntake : public HomeFixture {
protected:
    void SavePending() {
        Save().SetBool("KeyTmpData", true);
        // The lists hold one character, two weapons and three items. The differing sizes, and the
        // character index 9, let a test tell from the box calls whether the saved lists were used.
        Save().SetRecords("KeyTmpData1", std::vector<ST_GET_DATA>{{0, 9, false}});
        Save().SetRecords("KeyTmpData2", std::vector<ST_GET_WPN_DATA>{{}, {}});
        Save().SetIntList("KeyTmpData3", {3, 4, 5});
    }
    // The intake is part of the start-up, so loot in memory or on file has to be laid out before
    // this call.
    void StartReturning() {
        Returning();
        LogIn();
        StartHome();
    }
    bool NoPendingKeys() {
        return !Save().HasKey("KeyTmpData") && !Save().HasKey("KeyTmpData1") &&
               !Save().HasKey("KeyTmpData2") && !Save().HasKey("KeyTmpData3");
    }
    std::vector<std::string> BoxCalls() {
        // Character calls count only with the "drop" kind, so adding characters for another reason
        // is not taken for an intake.
        return CallsTo(
            {"CharcterListWindow.PUB_AddChar drop", "WeponListWindow.PUB_Add", "ItemListWindow.PUB_Add"});
    }
};

// With m_DropCheck set, memory wins over the file. Memory holds characters 2 and 3 and one item,
// so a weapon call of size 2 could come only from the saved lists, and there must be none.
TEST_F(RadyIntake, TheLootInMemoryGoesInOnceAndTheSavedListsAreDeletedUnread) {
    SavePending();
    DropData::m_Char = {{1, 2, false}, {1, 3, false}};
    DropData::m_Item = {7};
    DropData::m_DropCheck = true;
    StartReturning();
    ASSERT_EQ(charList->added.size(), 2u);
    EXPECT_EQ(charList->added[0].idx, 2);
    EXPECT_EQ(Count("WeponListWindow.PUB_Add 2"), 0);
    EXPECT_EQ(Count("ItemListWindow.PUB_Add 1"), 1);
    EXPECT_TRUE(NoPendingKeys());
    EXPECT_FALSE(DropData::m_DropCheck);
    EXPECT_TRUE(DropData::m_Char.empty() && DropData::m_Wepon.empty() && DropData::m_Item.empty());
}

TEST_F(RadyIntake, AfterTheProcessEndedTheSavedListsGoInAndASecondStartUpAddsNothing) {
    SavePending();
    StartReturning();
    ASSERT_EQ(charList->added.size(), 1u);
    EXPECT_EQ(charList->added[0].idx, 9);
    EXPECT_EQ(Count("WeponListWindow.PUB_Add 2"), 1);
    EXPECT_EQ(Count("ItemListWindow.PUB_Add 3"), 1);
    EXPECT_TRUE(NoPendingKeys());

    // The scene is torn down and started again on the same save. The first intake removed the
    // keys, so the second finds nothing to add.
    engine.DestroyScene();
    log->clear();
    StartHome();
    EXPECT_TRUE(charList->added.empty());
    EXPECT_TRUE(BoxCalls().empty());
}

TEST_F(RadyIntake, EmptyLootCallsNoBoxButEndsThePendingKeys) {
    // Only the flag is set and the three lists are missing, which counts as empty loot; the flag
    // must still be cleared.
    Save().SetBool("KeyTmpData", true);
    StartReturning();
    EXPECT_TRUE(BoxCalls().empty());
    EXPECT_TRUE(NoPendingKeys());
}

TEST_F(RadyIntake, AnIntakeThatDoesNotReachTheFileLeavesTheBoxesAsSavedAndTheKeysWhole) {
    SavePending();
    Returning();
    LogIn();
    engine.Scenes().Register("Rady", [this](Engine& e) {
        RadySceneBuilder::Built built = RadySceneBuilder::Build(e);
        mng = built.manager;
        backKey = built.backKey;
        Wire(e);
        // The item box writes its list and then a value the file refuses: the whole batch fails.
        dynamic_cast<FakeItemList*>(mng->m_ItemListWind.Get())->onAdd = [this] {
            // This value could be written on its own. That it is missing afterwards shows that one
            // refused value takes the whole batch with it.
            Save().SetIntList("KeyItem", {1, 2, 3});
            ST_CHAR_DETAIL broken;
            broken.Size = std::numeric_limits<float>::quiet_NaN();
            Save().SetRecord("KeyBroken", broken);
        };
    });
    // The scene is built by the function registered above and not by StartHome, so the hook is in
    // place before the intake in the first frame.
    ASSERT_TRUE(engine.Scenes().LoadSceneImmediate("Rady"));
    Step();
    EXPECT_FALSE(Save().HasKey("KeyItem"));
    EXPECT_TRUE(Save().GetBool("KeyTmpData", false));
    EXPECT_EQ(Save().GetIntList("KeyTmpData3"), (std::vector<int>{3, 4, 5}));
    // The first call belongs to the start-up, the second to the reload after the failed save.
    EXPECT_EQ(Count("CharcterListWindow.PUB_Init"), 2) << "the boxes reload what the file holds";
    EXPECT_EQ(Count("ItemListWindow.PUB_Init"), 2);
    // The lists read from the file stay in memory after the failure, so the loot is still held in
    // both places.
    EXPECT_EQ(DropData::m_Item, (std::vector<int>{3, 4, 5}));
}

// The limit is 100 and a box counts as full only above it: 100 opens nothing, 101 does. With
// characters and weapons both at 101, only the character notice opens.
TEST_F(RadyIntake, TheBoxFullNoticesComeOneAtATimeCharactersItemsWeapons) {
    struct Case {
        const char* name;
        int chars, items, wepons;
        const char* window;  // none when empty
    };
    const Case cases[] = {
        {"all at capacity", 100, 100, 100, ""},
        {"one item over", 100, 101, 100, "ItemBoxFullWind"},
        {"characters and weapons over", 101, 0, 101, "CharBoxFullWind"},
        {"weapons only", 0, 100, 101, "WeponBoxFullWind"},
    };
    StartReturning();
    auto* items = dynamic_cast<FakeItemList*>(Mng().m_ItemListWind.Get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Ref<UIWindow>& w :
             {Mng().m_CharBoxFullWind, Mng().m_ItemBoxFullWind, Mng().m_WeponBoxFullWind}) {
            // Closed before each case, so a notice left open by the previous one cannot satisfy or
            // break the checks.
            w->TurnOff();
        }
        // Growing the vector fills it with null pointers, so the box check can rely on the size
        // alone and must not look into the records.
        charList->chars.resize(static_cast<std::size_t>(c.chars));
        items->count = c.items;
        weponList->count = c.wepons;
        Mng().PUB_CheckDrop();
        // An empty window name equals none of the three, so that case requires all of them to stay
        // closed.
        EXPECT_EQ(IsOn(Mng().m_CharBoxFullWind), std::string(c.window) == "CharBoxFullWind");
        EXPECT_EQ(IsOn(Mng().m_ItemBoxFullWind), std::string(c.window) == "ItemBoxFullWind");
        EXPECT_EQ(IsOn(Mng().m_WeponBoxFullWind), std::string(c.window) == "WeponBoxFullWind");
    }
}

}  // namespace
}  // namespace dg::test
