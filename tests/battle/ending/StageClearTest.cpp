// The successful end of a run on the first main stage, played out by the real battle scene: the
// saved flag, rank experience and gold, the result screen's timeline on real time, the doubling
// through the rewarded advertisement and the chests, and the way home.

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "battle/ending/RankExp.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/stage/StageManager.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/ScriptedRewardedAds.h"
#include "platform/services/Services.h"

namespace dg {
namespace {

class StageClearTest : public test::BattleSceneFixture {
protected:
    // Plays the first main stage to the boss's death (seed 5 drops two items and a weapon there).
    void ClearStage() {
        Start(test::StarterRun());
        ASSERT_TRUE(RunUntil([&] { return Mng()->RunEnded(); }, 300.0));
        ASSERT_TRUE(Has("stage-clear"));
        gold = DropData::m_DropGold;
        items = static_cast<int>(DropData::m_DropItemID.size());
        wepons = static_cast<int>(DropData::m_DropWeponID.size());
    }
    // The boss felled as soon as the party walks, over two item drops and a weapon drop of the first
    // monster: the same clear as at the end of the stage, without the walk there.
    void QuickClear() {
        Start(test::StarterRun());
        WaitForWalk();
        DropData::m_DropItemID = {0, 0};
        DropData::m_DropItemIDX = {0, 2};
        DropData::m_DropWeponID = {0};
        DropData::m_DropWeponIDX = {1};
        StageManager* spawner = Mng()->m_StgMng.Get();
        ASSERT_NE(spawner, nullptr);
        ASSERT_TRUE(spawner->m_Boss);
        spawner->m_Boss->PUB_ABSDamege(0, 1000000);
        ASSERT_TRUE(Mng()->RunEnded());
        wepons = static_cast<int>(DropData::m_DropWeponID.size());
    }
    // On to the moment the result buttons have grown in.
    void WaitForButtons() {
        ASSERT_TRUE(RunUntil([&] { return Scale("Canvas/ClearWind/ResultBtn2") >= 1.0f; }, 10.0));
    }
    float Scale(const std::string& path) {
        GameObject* o = Find(path);
        return o != nullptr ? o->GetTransform().LocalScale().x : -1.0f;
    }
    bool On(const std::string& path) {
        GameObject* o = Find(path);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // The ad network answers from a thread of its own; each frame waits until it has posted its part.
    bool AdsSettled() {
        platform->Svc().ScriptedAds().WaitIdle();
        return true;
    }
    int gold = 0;
    int items = 0;
    int wepons = 0;
};

TEST_F(StageClearTest, TheClearSavesFlagRankAndGoldAndPlaysTheResultOnRealTime) {
    ClearStage();
    MainGameManager* mng = Mng();
    EXPECT_FALSE(mng->m_Exec);
    for (const ST_PARTY_PRM& p : mng->m_PP) {
        EXPECT_EQ(p.ST, 0);
    }
    EXPECT_TRUE(Save().GetBool("KeyMainDgn0", false));
    EXPECT_EQ(Save().GetInt("KeyGold", -1), gold);
    const RankExp::Progress after = RankExp::Pour({1, 0, 111}, DropData::m_DropExp);
    EXPECT_EQ(Save().GetInt("KeyRank", -1), after.rank);
    EXPECT_EQ(Save().GetInt("KeyExp", -1), after.now);
    ASSERT_GT(items + wepons, 0);
    EXPECT_EQ(mng->m_DropResultImgList.size(), static_cast<std::size_t>(items + wepons));
    EXPECT_EQ(mng->m_DropResultImgList[0]->SpriteKey(), mng->m_LoChestSpr);
    EXPECT_EQ(mng->m_DropResultImgList.back()->SpriteKey(), mng->m_HiChestSpr);
    EXPECT_EQ(mng->m_DropResultImgList[0]->GetTransform().LocalScale().x, 0.0f);

    // 1 s after the clear the result shows; 2 s later the battle's clock stops, with the clear sound.
    Run(0.9);
    EXPECT_FALSE(On("Canvas/ClearWind"));
    Run(0.2);
    EXPECT_TRUE(On("Canvas/ClearWind"));
    EXPECT_GT(engine.TimeScale(), 0.0f);
    Run(1.8);
    EXPECT_GT(engine.TimeScale(), 0.0f);
    EXPECT_EQ(TraceLines("se 1"), 0);
    Run(0.2);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_EQ(TraceLines("se 1"), 1);
    // Chests from 4.2 s into the result, one every 0.05 s; then the buttons.
    Run(2.0);
    EXPECT_EQ(mng->m_DropResultImgList[0]->GetTransform().LocalScale().x, 0.0f);
    Run(0.25);
    EXPECT_FLOAT_EQ(mng->m_DropResultImgList[0]->GetTransform().LocalScale().x, 1.0f);
    WaitForButtons();
    EXPECT_EQ(mng->m_ResultGoldText->GetText(), test::N0(gold));
    // Only result button 2 stands; the pause and speed buttons do nothing now.
    EXPECT_FALSE(On("Canvas/ClearWind/ResultBtn"));
    EXPECT_TRUE(On("Canvas/ClearWind/ResultBtn2"));
    mng->BTN_Pose();
    mng->BTN_Play();
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_FALSE(On("Canvas/PoseWind"));
}

TEST_F(StageClearTest, TheGrantedDoublingOpensTheChestsAndTheEndGoesHome) {
    ClearStage();
    WaitForButtons();
    ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn2"));
    EXPECT_TRUE(On("Canvas/DobleWind"));
    EXPECT_EQ(Mng()->m_ResultBtnText->GetText(), "終了する");
    // The advertisement is ready; it earns its reward and closes, and the grant comes after both.
    ASSERT_TRUE(Tap("Canvas/DobleWind/AdsBtn"));
    ASSERT_TRUE(RunUntil([&] { return AdsSettled() && Has("chests-open"); }, 2.0));
    EXPECT_EQ(Save().GetInt("KeyDayliQuest2", 0), 1);
    EXPECT_FALSE(On("Canvas/DobleWind"));
    EXPECT_EQ(DropData::m_DropItemID.size(), static_cast<std::size_t>(2 * items));
    EXPECT_EQ(DropData::m_DropWeponID.size(), static_cast<std::size_t>(2 * wepons));
    EXPECT_EQ(Mng()->m_DropResultImgList.size(), static_cast<std::size_t>(2 * (items + wepons)));
    EXPECT_EQ(Save().GetInt("KeyGold", -1), 2 * gold);
    // The chests opened at once: box items, weapons (levels 1 to 100) and the pending loot.
    EXPECT_TRUE(DropData::m_DropCheck);
    EXPECT_EQ(DropData::m_Wepon.size(), static_cast<std::size_t>(2 * wepons));
    for (const ST_GET_WPN_DATA& w : DropData::m_Wepon) {
        EXPECT_GE(w.lv, 1);
        EXPECT_LE(w.lv, 100);
    }
    EXPECT_TRUE(Save().GetBool("KeyTmpData", false));
    EXPECT_EQ(Save().GetRecords<ST_GET_WPN_DATA>("KeyTmpData2"), DropData::m_Wepon);
    EXPECT_EQ(Save().GetIntList("KeyTmpData3"), DropData::m_Item);
    EXPECT_TRUE(On("Canvas/ClearWind/ResultBtn"));
    EXPECT_FALSE(On("Canvas/ClearWind/ResultBtn2"));
    ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn"));
    const int kills = Mng()->m_MonsterKillCnt;
    EXPECT_EQ(Save().GetInt("KeyDayliQuest4", -1), kills);
    EXPECT_EQ(Save().GetInt("KeyTotalMonster", -1), kills);
    EXPECT_EQ(Save().GetIntList("KeyKillMonster"), Mng()->m_MonsterKill);
    // The cover comes up and the home scene takes over with the clock back at 1.
    Run(0.4);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_FALSE(InHomeScene());
    ASSERT_TRUE(RunUntil([&] { return InHomeScene(); }, 1.0));
    Run(1.0 / 60.0);  // the home scene's first frame runs at the normal clock
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(DropData::m_DropCheck);
}

TEST_F(StageClearTest, RefusingThenDoublingHandsOutEachChestOnce) {
    ClearStage();
    WaitForButtons();
    ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn2"));
    ASSERT_TRUE(Tap("Canvas/DobleWind/NoBtn"));
    EXPECT_FALSE(On("Canvas/DobleWind"));
    ASSERT_EQ(TraceCount("chests-open"), 1);
    const auto firstItems = DropData::m_Item;
    const auto firstWepons = DropData::m_Wepon;
    const int firstGold = Save().GetInt("KeyGold", -1);
    // Result button 2 still stands: pressed again before 0.5 s it offers the doubling once more.
    ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn2"));
    ASSERT_TRUE(On("Canvas/DobleWind"));
    ASSERT_TRUE(Tap("Canvas/DobleWind/AdsBtn"));
    ASSERT_TRUE(RunUntil([&] { return AdsSettled() && TraceCount("chests-open") == 2; }, 3.0));
    // The first chests are not handed out again: the weapon list grew by the doubled weapons only.
    ASSERT_EQ(DropData::m_Wepon.size(), firstWepons.size() + static_cast<std::size_t>(wepons));
    EXPECT_TRUE(std::equal(firstWepons.begin(), firstWepons.end(), DropData::m_Wepon.begin()));
    EXPECT_LE(DropData::m_Item.size(), firstItems.size() + static_cast<std::size_t>(items));
    EXPECT_EQ(Save().GetInt("KeyGold", -1), firstGold + gold);
    EXPECT_EQ(Save().GetRecords<ST_GET_WPN_DATA>("KeyTmpData2"), DropData::m_Wepon);
}

TEST_F(StageClearTest, FastBackKeysOpenTheChestsOnce) {
    ClearStage();
    WaitForButtons();
    // Offer, chests without the doubling, and (within the 0.5 s) the offer once more.
    Back();
    EXPECT_TRUE(On("Canvas/DobleWind"));
    Back();
    EXPECT_FALSE(On("Canvas/DobleWind"));
    ASSERT_EQ(TraceCount("chests-open"), 1);
    const auto wepons0 = DropData::m_Wepon;
    const auto items0 = DropData::m_Item;
    Back();
    EXPECT_TRUE(On("Canvas/DobleWind"));
    ASSERT_TRUE(Tap("Canvas/DobleWind/NoBtn"));
    EXPECT_EQ(TraceCount("chests-open 0"), 1);  // nothing left to open
    EXPECT_EQ(DropData::m_Wepon, wepons0);
    EXPECT_EQ(DropData::m_Item, items0);
    // The router is silent for good now; result button 2 ends the battle.
    Run(0.6);
    Back();
    EXPECT_FALSE(Has("end kills"));
    ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn2"));
    EXPECT_EQ(TraceCount("end kills"), 1);
    ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn2"));
    EXPECT_EQ(TraceCount("end kills"), 1);
}

// Every order of the ways out of the offer: result button 2 (pressed again 0.6 s later), result
// button 1 (shown after the doubling), the refusal, the advertisement and the back key. Whenever the
// battle ends, the save holds the run's whole loot as pending, the same lists the home scene takes from
// memory, and every chest is open.
TEST_F(StageClearTest, EveryWayOutOfTheOfferOpensTheChestsFirst) {
    enum Way { BTN2, BTN1, REFUSE, ADS, BACK };
    const char* names[] = {"btn2", "btn1", "refuse", "ads", "back"};
    std::array<int, 5> order{BTN2, BTN1, REFUSE, ADS, BACK};
    std::set<std::vector<int>> played;  // an order is done once the battle ends; its rest is moot
    int ended = 0;
    do {
        std::vector<int> prefix;
        for (int way : order) {
            prefix.push_back(way);
            if (played.count(prefix)) {
                break;
            }
        }
        if (played.count(prefix)) {
            continue;
        }
        TearDown();
        SetUp();
        Save().DeleteFile();        // each order starts from a save without pending loot
        engine.SetTimeScale(1.0f);  // the last order left before the way home set it back
        QuickClear();
        WaitForButtons();
        ASSERT_TRUE(Tap("Canvas/ClearWind/ResultBtn2"));
        ASSERT_TRUE(On("Canvas/DobleWind"));
        std::string path = "btn2";
        prefix.clear();
        for (int way : order) {
            prefix.push_back(way);
            path += std::string(" ") + names[way];
            Run(0.6);
            switch (way) {
                case BTN2:
                    Tap("Canvas/ClearWind/ResultBtn2");
                    break;
                case BTN1:
                    Tap("Canvas/ClearWind/ResultBtn");
                    break;
                case REFUSE:
                    Tap("Canvas/DobleWind/NoBtn");
                    break;
                case ADS:
                    Tap("Canvas/DobleWind/AdsBtn");
                    break;
                default:
                    Back();
            }
            ASSERT_TRUE(RunUntil([&] { return AdsSettled() && !On("Canvas/AdsLoadWind"); }, 2.0)) << path;
            Run(0.1);
            if (Has("end kills")) {
                break;
            }
        }
        played.insert(prefix);
        if (!Has("end kills")) {
            continue;
        }
        ++ended;
        EXPECT_TRUE(DropData::m_DropCheck) << path;
        EXPECT_TRUE(Save().GetBool("KeyTmpData", false)) << path;
        EXPECT_EQ(Save().GetRecords<ST_GET_DATA>("KeyTmpData1"), DropData::m_Char) << path;
        EXPECT_EQ(Save().GetRecords<ST_GET_WPN_DATA>("KeyTmpData2"), DropData::m_Wepon) << path;
        EXPECT_EQ(Save().GetIntList("KeyTmpData3"), DropData::m_Item) << path;
        EXPECT_EQ(DropData::m_Wepon.size(), DropData::m_DropWeponID.size()) << path;
        ASSERT_GT(wepons, 0);
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_GT(ended, 20);
}

TEST_F(StageClearTest, NothingEndsTheRunASecondTime) {
    ClearStage();
    const int savedGold = Save().GetInt("KeyGold", -1);
    const int savedExp = Save().GetInt("KeyExp", -1);
    // The party falls after the boss (a projectile still in flight): every member in one event.
    for (int i = 0; i < 4; ++i) {
        Mng()->PUB_AbsDamege(99999, i);
    }
    Mng()->GameOver(false, false);
    Run(4.0);
    EXPECT_EQ(TraceCount("stage-clear"), 1);
    EXPECT_FALSE(Has("game-over"));
    EXPECT_EQ(TraceCount("save-exp"), 1);
    EXPECT_EQ(Save().GetInt("KeyGold", -1), savedGold);
    EXPECT_EQ(Save().GetInt("KeyExp", -1), savedExp);
    EXPECT_FALSE(On("Canvas/GameOverWind"));
    EXPECT_TRUE(On("Canvas/ClearWind"));
}

TEST_F(StageClearTest, ARankUpSetsTheStaminaAndPublishesTheRank) {
    LogIn();
    Save().SetInt("KeyRank", 1);
    Save().SetInt("KeyExp", 100);
    Save().SetInt("KeyNextExp", 111);
    Save().SetInt("KeyStamina", 3);
    ClearStage();
    const RankExp::Progress after = RankExp::Pour({1, 100, 111}, DropData::m_DropExp);
    ASSERT_GT(after.rank, 1);
    EXPECT_EQ(Save().GetInt("KeyRank", -1), after.rank);
    EXPECT_EQ(Save().GetInt("KeyNextExp", -1), RankExp::NextExp(after.rank));
    EXPECT_EQ(Save().GetInt("KeyStamina", -1), after.rank + 49);  // set, not added
    Run(0.2);
    const auto data = platform->Backend().Store().UserData(platform->Backend().Session()->playerId);
    ASSERT_TRUE(data && data->count("ProfRank"));
    EXPECT_EQ(data->at("ProfRank").value, std::to_string(after.rank));
    EXPECT_EQ(data->at("ProfRank").permission, UserDataPermission::Public);
    // The gauge pours the experience in on real time and sounds each rank gained.
    Run(6.0);
    EXPECT_EQ(TraceLines("se 15"), after.rank - 1);
    EXPECT_EQ(Mng()->m_ResultRankText->GetText(), std::to_string(after.rank));
}

// The battle adds its gold without the home scene's ceiling; the saved number still never wraps.
TEST_F(StageClearTest, SavedGoldStopsAtTheLargestNumberItCanHold) {
    Save().SetInt("KeyGold", 2147483600);
    ClearStage();
    EXPECT_EQ(Save().GetInt("KeyGold", -1), 2147483647);
}

}  // namespace
}  // namespace dg
