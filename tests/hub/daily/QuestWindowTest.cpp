/*
 * Checks the quest window in two layers: first the static functions that turn a quest, its step
 * and the player's figures into what a row shows, then the window built into the home scene.
 * Window tests prepare saved values, build, and call PUB_Init for the normal quests; daily quests
 * also need PUB_SetEventData with the server's time. They then press receive buttons or use the
 * hub's forwarders, and read the outcome from the save, the gem and gold counts, the call log and
 * the texts on the canvas.
 */
#include <gtest/gtest.h>

#include "core/Common.h"
#include "hub/daily/DailyFixture.h"
#include "hub/daily/QuestWindow.h"
#include "hub/daily/QuestWindowBuilder.h"

namespace dg::test {
namespace {

using View = QuestWindow::NormalView;

// Quest q at step s with the player's figures, followed by the expected row. Where hidden is true
// the remaining fields are not compared and hold fillers.
struct NormalCase {
    int q;
    int s;
    QuestWindow::NormalInputs in;
    bool hidden;
    std::string title;
    std::string progress;
    float gauge;
    bool achieved;
    std::string label;
    int gems;
    int gold;
};

QuestWindow::NormalInputs Figures(int rank, int login, int kills) {
    QuestWindow::NormalInputs in;
    in.rank = rank;
    in.loginDays = login;
    in.totalMonster = kills;
    // Main dungeons with an even index count as cleared, and of the big dungeon just index 19.
    // That is why quest 1 shows 1 / 1 at step 0 and 0 / 1 at step 11.
    in.mainCleared = [](int i) { return i % 2 == 0; };
    in.bigCleared = [](int i) { return i == 19; };
    return in;
}

TEST(QuestWindowNormal, EachChainAtItsStepsAndEnds) {
    // Rank and login targets are 10 * (s + 1), so step 9 asks for 100. Kill targets are 100 * (s +
    // 1) * (s + 2): step 3 gives 2000 and step 1412 gives 199798200, after which the chain is
    // hidden. Their gold is ten times the target, capped at 99999, which first bites at step 9
    // with 11000 kills. The huge step 2000000000 must be hidden too, as its product would not fit
    // an int.
    const NormalCase cases[] = {
        {0, 0, Figures(15, 0, 0), false, "ランク10達成", "15 / 10", 1.5f, true, "x5", 5, 0},
        {0, 9, Figures(15, 0, 0), false, "ランク100達成", "15 / 100", 0.15f, false, "x50", 50, 0},
        {0, 10, Figures(110, 0, 0), false, "ランク110達成", "110 / 110", 1.0f, true, "x5", 5, 0},
        {0, 69, Figures(700, 0, 0), false, "ランク700達成", "700 / 700", 1.0f, true, "x50", 50, 0},
        {0, 70, Figures(999, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {1, 0, Figures(0, 0, 0), false, "「エンシェントの森」をクリアする", "1 / 1", 1.0f, true, "", 5, 0},
        {1, 11, Figures(0, 0, 0), false, QuestWindow::m_NormalQuestDnName[11] + "をクリアする", "0 / 1", 0.0f,
         false, "", 5, 0},
        {1, 12, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {2, 0, Figures(0, 10, 0), false, "ログイン10日達成", "10 / 10", 1.0f, true, "x5", 5, 0},
        {2, 9, Figures(0, 99, 0), false, "ログイン100日達成", "99 / 100", 0.99f, false, "x50", 50, 0},
        {2, 5000, Figures(0, 0, 0), false, "ログイン50010日達成", "0 / 50010", 0.0f, false, "x5", 5, 0},
        {3, 0, Figures(0, 0, 200), false, "モンスター討伐数200達成", "200", 1.0f, true, "2000G", 0, 2000},
        {3, 3, Figures(0, 0, 1000), false, "モンスター討伐数2000達成", "1000", 0.5f, false, "20000G", 0,
         20000},
        {3, 8, Figures(0, 0, 9000), false, "モンスター討伐数9000達成", "9000", 1.0f, true, "90000G", 0,
         90000},
        {3, 9, Figures(0, 0, 0), false, "モンスター討伐数11000達成", "0", 0.0f, false, "99999G", 0, 99999},
        {3, 1412, Figures(0, 0, 0), false, "モンスター討伐数199798200達成", "0", 0.0f, false, "99999G", 0,
         99999},
        {3, 1413, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {3, 2000000000, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {4, 0, Figures(0, 0, 0), false, "大ダンジョン 1F をクリアする", "0 / 1", 0.0f, false, "x1", 1, 0},
        {4, 19, Figures(0, 0, 0), false, "大ダンジョン 20F をクリアする", "1 / 1", 1.0f, true, "x50", 50, 0},
        {4, 29, Figures(0, 0, 0), false, "大ダンジョン 30F をクリアする", "0 / 1", 0.0f, false, "x25", 25, 0},
        {4, 39, Figures(0, 0, 0), false, "大ダンジョン 40F をクリアする", "0 / 1", 0.0f, false, "x50", 50, 0},
        {4, 40, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {6, 0, Figures(0, 0, 0), false, QuestWindow::m_NormalQuestDnName[12] + "をクリアする", "1 / 1", 1.0f,
         true, "", 2, 0},
        {6, 8, Figures(0, 0, 0), false, QuestWindow::m_NormalQuestDnName[20] + "をクリアする", "1 / 1", 1.0f,
         true, "", 2, 0},
        {6, 9, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {10, 8, Figures(0, 0, 0), false, QuestWindow::m_NormalQuestDnName[56] + "をクリアする", "1 / 1", 1.0f,
         true, "", 2, 0},
        {10, 9, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {11, 5, Figures(0, 0, 0), false, "「竜騎士の塔-最上階」をクリアする", "1 / 1", 1.0f, true, "", 2, 0},
        // Past the last dungeon of the last chain: hidden, and no name looked up for dungeon 63.
        {11, 6, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {13, 0, Figures(0, 0, 0), false, "", "？ / ？", 0.0f, false, "", 5, 0},
        {13, 1, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
        {-1, 0, Figures(0, 0, 0), true, "", "", 0.0f, false, "", 0, 0},
    };
    // The dungeon chains share one name table, each from its own start: quest 6 step 0 is entry
    // 12, quest 10 step 8 is entry 56, quest 11 step 5 is entry 62. A step past a chain's end must
    // be hidden before any name is looked up.
    for (const NormalCase& c : cases) {
        SCOPED_TRACE("q " + std::to_string(c.q) + " s " + std::to_string(c.s));
        const View v = QuestWindow::Normal(c.q, c.s, c.in);
        EXPECT_EQ(v.hidden, c.hidden);
        if (c.hidden) {
            continue;
        }
        EXPECT_EQ(v.title, c.title);
        EXPECT_EQ(v.progress, c.progress);
        // The gauge is a plain ratio and may pass 1, as 15 / 10 gives 1.5; the tolerance covers
        // values such as 0.15 that a float cannot hold exactly.
        EXPECT_NEAR(v.gauge, c.gauge, 1e-6);
        EXPECT_EQ(v.achieved, c.achieved);
        EXPECT_EQ(v.label, c.label);
        EXPECT_EQ(v.gems, c.gems);
        EXPECT_EQ(v.gold, c.gold);
    }
}

TEST(QuestWindowNormal, FlagQuestsFollowTheirSources) {
    QuestWindow::NormalInputs in;
    in.ringKills = 1;
    in.shared = true;
    // Quest 5 is met by a single ring kill and quest 12 by the shared flag. Both have one step, so
    // step 1 is already hidden.
    EXPECT_TRUE(QuestWindow::Normal(5, 0, in).achieved);
    EXPECT_TRUE(QuestWindow::Normal(5, 0, in).weapon);
    EXPECT_TRUE(QuestWindow::Normal(5, 1, in).hidden);
    EXPECT_TRUE(QuestWindow::Normal(12, 0, in).achieved);
    EXPECT_TRUE(QuestWindow::Normal(12, 1, in).hidden);
    in.ringKills = 0;
    EXPECT_FALSE(QuestWindow::Normal(5, 0, in).achieved);
}

TEST(QuestWindowClock, CountdownToMidnight) {
    EXPECT_EQ(QuestWindow::LimitText(DateTime(2024, 6, 1, 23, 59, 30)), "リセットまで残り 00:00:30");
    EXPECT_EQ(QuestWindow::LimitText(DateTime(2024, 6, 1, 12, 0, 0)), "リセットまで残り 12:00:00");
    // One second after midnight leaves a second less than a full day.
    EXPECT_EQ(QuestWindow::LimitText(DateTime(2024, 6, 1, 0, 0, 1)), "リセットまで残り 23:59:59");
}

TEST(QuestWindowNames, TheDungeonTitlesInBrackets) {
    EXPECT_EQ(QuestWindow::m_NormalQuestDnName[0], "「エンシェントの森」");
    EXPECT_EQ(QuestWindow::m_NormalQuestDnName[62], "「竜騎士の塔-最上階」");
}

class QuestWindowTest : public DailyFixture {
protected:
    // Besides the quest component, the builder returns the window and the day-change window, which
    // the clock test needs. The hub manager's forwarders act on m_QuestWind, so it must point to
    // the latest build.
    void Build() {
        built = QuestWindowBuilder::Build(Holder(), Mng(), nullptr);
        quest = built.quest;
        Mng().m_QuestWind = quest;
    }
    bool Badge() { return quest->m_Alert && quest->m_Alert->ActiveSelf(); }
    bool Panel(const Ref<GameObject>& p) { return p && p->ActiveSelf(); }
    // Sets the progress count of a daily quest. Whether its reward was taken is a separate flag
    // under KeyDayliQuestGet, whereas KeyNormalQuestGet holds a step number.
    void SetDaily(int i, int c) { Save().SetInt("KeyDayliQuest" + std::to_string(i), c); }

    QuestWindowBuilder::Built built;
    QuestWindow* quest = nullptr;
};

TEST_F(QuestWindowTest, TheRepairRestartsTheKillChainOnce) {
    StartReturning();
    Save().SetInt("KeyNormalQuestGet3", 7);
    // While this flag is set, building the window puts the kill chain back to step 0 and clears
    // the flag. Tests that need their saved steps left alone set it to false first.
    Prefs().SetBool("GoldBug", true);
    Build();
    EXPECT_EQ(Save().GetInt("KeyNormalQuestGet3", -1), 0);
    EXPECT_FALSE(Prefs().GetBool("GoldBug", true));
    Save().SetInt("KeyNormalQuestGet3", 7);
    // The flag is now false, so the same saved step survives another build.
    Build();
    EXPECT_EQ(Save().GetInt("KeyNormalQuestGet3", -1), 7);
}

TEST_F(QuestWindowTest, ReceivingAdvancesPaysAndEndsTheChain) {
    StartReturning();
    Prefs().SetBool("GoldBug", false);
    // Step 5 of quest 11 is dungeon 62, the one marked as cleared below, so its reward is ready
    // and it is also the chain's last.
    Save().SetInt("KeyNormalQuestGet11", 5);
    Save().SetInt("KeyNormalQuestGet5", 1);  // the ring, whose kill the stand-in reports, is taken
    Save().SetBool("KeyMainDgn62", true);
    Build();
    quest->PUB_Init();
    EXPECT_TRUE(quest->m_NormalQuest[11]);
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Tint(quest->m_NormalBtnColor[11]), QuestWindow::GET_COLOR);
    const int gems = Mng().PUB_GetJemCoin();
    quest->BTN_NormalQuest(11);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 2);
    // The saved step moves one past the last, and that is what hides the row from now on.
    EXPECT_EQ(Save().GetInt("KeyNormalQuestGet11", 0), 6);
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen ui/jem ジェムコイン 2枚"));
    // The chain is over: its panel goes and, with nothing else to receive, the badge too.
    EXPECT_FALSE(Panel(quest->m_NormalPanel[11]));
    EXPECT_FALSE(Badge());
    // A rebuild after the last step neither reads past the names nor shows the panel.
    quest->PUB_Init();
    EXPECT_FALSE(Panel(quest->m_NormalPanel[11]));
    // A press on the finished chain must neither pay again nor move the step.
    quest->BTN_NormalQuest(11);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 2);
}

TEST_F(QuestWindowTest, TheKillRewardPaysGoldAndMovesToTheNextTarget) {
    StartReturning();
    Prefs().SetBool("GoldBug", false);
    // Enough for the first target of 200 but not for the second of 600. The total is not used up
    // by the reward, so the row goes on with 250 and is no longer achieved.
    Save().SetInt("KeyTotalMonster", 250);
    Build();
    quest->PUB_Init();
    const int gold = Mng().PUB_GetGold();
    quest->BTN_NormalQuest(3);
    EXPECT_EQ(Mng().PUB_GetGold(), gold + 2000);
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen ui/gold 2000G"));
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/NormalList/Normal3/Name"), "モンスター討伐数600達成");
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/NormalList/Normal3/Cnt"), "250");
    EXPECT_FALSE(quest->m_NormalQuest[3]);
}

TEST_F(QuestWindowTest, TheRingWithAFullBoxIsRefusedUntilTheNextStartUp) {
    StartReturning();
    // The stand-in monster list reports 10 kills per id, so monster 168 has been killed.
    weponList->count = Mng().m_MaxWeponNum;
    Build();
    quest->PUB_Init();
    ASSERT_TRUE(quest->m_NormalQuest[5]);
    quest->BTN_NormalQuest(5);
    EXPECT_EQ(Toast(), "BOXが一杯です！");
    EXPECT_EQ(Save().GetInt("KeyNormalQuestGet5", 0), 0);
    EXPECT_FALSE(Logged("WeponListWindow.PUB_Add 1"));
    EXPECT_TRUE(Panel(quest->m_NormalPanel[5]));
    quest->BTN_NormalQuest(5);  // the flag was cleared by the first tap
    EXPECT_FALSE(Logged("WeponListWindow.PUB_Add 1"));
    // Making room is not enough after a refusal; PUB_Init has to work out the achieved flag again
    // before a press can pay.
    weponList->count = 0;
    quest->PUB_Init();
    quest->BTN_NormalQuest(5);
    EXPECT_TRUE(Logged("WeponListWindow.PUB_Add 1"));
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen wepon/auto_ring オートリング LV100"));
    EXPECT_EQ(Save().GetInt("KeyNormalQuestGet5", 0), 1);
    EXPECT_FALSE(Panel(quest->m_NormalPanel[5]));
}

TEST_F(QuestWindowTest, FriendQuestsFromTheirForwarders) {
    StartReturning();
    Build();
    quest->PUB_Init();
    // The number of friends is unknown until the hub passes it on, and the row shows question
    // marks instead of a zero.
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/NormalList/Normal13/Cnt"), "？ / ？");
    Mng().PUB_FirendAddQuest(31);
    // The count is not cut at the target: 31 of 30 is shown as it is and counts as achieved.
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/NormalList/Normal13/Cnt"), "31 / 30");
    EXPECT_TRUE(quest->m_NormalQuest[13]);
    Mng().PUB_FirendShareQuest();
    EXPECT_TRUE(Save().GetBool("TweetShareID", false));
    EXPECT_TRUE(quest->m_NormalQuest[12]);
    quest->BTN_NormalQuest(12);
    EXPECT_FALSE(Panel(quest->m_NormalPanel[12]));
    EXPECT_EQ(Save().GetInt("KeyNormalQuestGet12", 0), 1);
    Mng().PUB_FirendShareQuest();  // past step 0 now
    // The share flag is still saved, but the quest's only step was received, so the forwarder must
    // not make it receivable again.
    EXPECT_FALSE(quest->m_NormalQuest[12]);
}

TEST_F(QuestWindowTest, DailyQuestsAfterTheDayCheck) {
    StartReturning();
    EXPECT_EQ(Save().GetInt("KeyDayliQuest2", 0), 3);  // the day check's advertisement counter
    Build();
    quest->PUB_Init();
    EXPECT_FALSE(Panel(quest->m_DailyPanel[2]));  // not built until the server time comes
    // The server time is what lets the daily rows be built; the load-failure text goes away with
    // the same call.
    quest->PUB_SetEventData(DateTime(2024, 6, 1, 12));
    EXPECT_FALSE(Panel(quest->m_LoadFailText));
    EXPECT_TRUE(Panel(quest->m_DailyPanel[2]));
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/DayliList/Dayli2/Cnt"), "3 / 3");
    EXPECT_TRUE(quest->m_DailyQuest[2]);
    EXPECT_TRUE(Badge());
    const int gems = Mng().PUB_GetJemCoin();
    quest->BTN_DayliQuest(2);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 1);
    // The receipt is stored per quest, and it is what stops the second press from paying.
    EXPECT_TRUE(Save().GetBool("KeyDayliQuestGet2", false));
    EXPECT_FALSE(Panel(quest->m_DailyPanel[2]));
    quest->BTN_DayliQuest(2);  // a received quest pays once
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 1);
}

TEST_F(QuestWindowTest, QuestFiveCountsAchievedQuestsWithoutAReceipt) {
    StartReturning();
    // Together with quest 2, filled by the day check, these counts leave alchemy, quest 3, as the
    // one that decides quest 5.
    SetDaily(0, 5);
    SetDaily(1, 5);
    SetDaily(4, 300);
    Save().SetBool("KeyDayliQuestGet1", true);  // received, still counted
    Build();
    quest->PUB_Init();
    quest->PUB_SetEventData(DateTime(2024, 6, 1, 12));
    EXPECT_FALSE(quest->m_DailyQuest[5]);  // alchemy 0 / 2
    Mng().PUB_RenkinStart({});
    EXPECT_FALSE(quest->m_DailyQuest[5]);
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/DayliList/Dayli3/Cnt"), "1 / 2");
    Mng().PUB_RenkinStart({});
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/DayliList/Dayli3/Cnt"), "2 / 2");
    // The second alchemy start completes quest 3 and, within the same call, quest 5, whose own
    // count is saved as 1. No new PUB_Init is needed.
    EXPECT_TRUE(quest->m_DailyQuest[5]);
    EXPECT_EQ(Save().GetInt("KeyDayliQuest5", 0), 1);
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/DayliList/Dayli5/Cnt"), "1 / 1");
    const int gold = Mng().PUB_GetGold();
    // Quest 4 pays gold where quest 2 paid a gem, and its popup names the same amount.
    quest->BTN_DayliQuest(4);
    EXPECT_EQ(Mng().PUB_GetGold(), gold + 5000);
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen ui/gold 5000G"));
}

TEST_F(QuestWindowTest, TheClockRunsAndTheMonthsEndOpensTheDayChange) {
    StartReturning();
    Build();
    quest->PUB_Init();
    built.window->TurnOn();
    EXPECT_TRUE(quest->m_Open);
    // Two seconds before the end of a month: the day goes from 31 to 1, so a check for a larger
    // day number would miss the change.
    quest->PUB_SetEventData(DateTime(2024, 1, 31, 23, 59, 58));
    Run(1.0);
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/LimitText"), "リセットまで残り 00:00:01");
    EXPECT_FALSE(built.dayChange->IsOn());
    // Brings the total to 2.5 s, half a second past midnight. The day-change window opens, m_Exec
    // goes false and the countdown rests at zero instead of starting a new day.
    Run(1.5);
    EXPECT_TRUE(built.dayChange->IsOn());
    EXPECT_FALSE(quest->m_Exec);
    EXPECT_EQ(TextAt("Canvas/Quest/QuestWind/LimitText"), "リセットまで残り 00:00:00");
}

TEST_F(QuestWindowTest, TabsSwapTheLists) {
    StartReturning();
    Build();
    quest->PUB_Init();
    EXPECT_TRUE(Panel(quest->m_DayliList));
    // The window is opened first, so that the tab inside it can be pressed. The daily list was
    // already the active one after PUB_Init.
    EXPECT_TRUE(Tap("Canvas/Quest/QuestBtn"));
    EXPECT_TRUE(Tap("Canvas/Quest/QuestWind/NormalTab"));
    EXPECT_FALSE(Panel(quest->m_DayliList));
    EXPECT_TRUE(Panel(quest->m_NormalList));
    // The chosen tab turns white and the other takes NOT_COLOR, so both have to be set on a swap.
    EXPECT_EQ(Tint(quest->m_NormalBtn), Color::White());
    EXPECT_EQ(Tint(quest->m_DayliBtn), QuestWindow::NOT_COLOR);
}

}  // namespace
}  // namespace dg::test
