/*
 * Checks how a run's indexes become stage and sky keys, table entries, boss sets, time limits and
 * toasts, and which values the entry check turns away. The tests are mostly tables of runs built
 * by MakeRun beside the expected answer, so no scene or master data is loaded. Rows often give the
 * stage and the big stage different numbers, so that a rule reading the wrong one shows up.
 */
#include "battle/controller/BattleRules.h"

#include <gtest/gtest.h>

#include <climits>

namespace dg {
namespace {

// All the arguments are ints, so two in the wrong order still compile; the order is mode, stage,
// big stage, boss set, world, rule.
RunInputs MakeRun(int mode, int stage, int big, int set, int world = 0, int rule = 0) {
    RunInputs r;
    r.m_Dungeon = mode;
    r.m_StageIdx = stage;
    r.m_BigStageIdx = big;
    r.m_BigMonsterIdx = set;
    r.m_World = world;
    r.m_Rule = rule;
    return r;
}

// The number in the key is an index plus one, and the mode decides which index. Mode 1 uses the
// stage, 22 giving ST23, while modes 0, 3 and 5 use the big stage, so stage 17 with big stage 1
// gives ST2. Mode 0 also puts the world in the path, and mode 4 has no folder at all.
TEST(BattleRules, StageKeysPerMode) {
    struct Case {
        RunInputs run;
        const char* key;
    } cases[] = {
        {MakeRun(0, 13, 0, 1, 1), "Assets/98_Prefab/Stage/01_Main/1/ST1.prefab"},
        {MakeRun(0, 3, 3, -1, 0), "Assets/98_Prefab/Stage/01_Main/0/ST4.prefab"},
        {MakeRun(1, 22, -1, 5), "Assets/98_Prefab/Stage/02_Event/ST23.prefab"},
        {MakeRun(2, 0, -1, -1), "Assets/98_Prefab/Stage/03_Mugen/ST1.prefab"},
        {MakeRun(3, 17, 1, 7), "Assets/98_Prefab/Stage/04_Big/ST2.prefab"},
        {MakeRun(4, 2, 0, -1), "3.prefab"},
        {MakeRun(5, 3, 0, 3), "Assets/98_Prefab/Stage/06_Labo/ST1.prefab"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleRules::StageKey(c.run), c.key) << c.key;
    }
    EXPECT_EQ(BattleRules::SkyKey(25), "Assets/98_Prefab/Stage/00_Sky/SKY25.prefab");
}

TEST(BattleRules, SkyAndMusicEntries) {
    // The laboratory takes its sky from the layout, its music from the dungeon.
    const RunInputs labo = MakeRun(5, 3, 0, 3);
    EXPECT_EQ(BattleRules::SkyEntry(labo), 0);
    EXPECT_EQ(BattleRules::MusicEntry(labo), 3);
    const RunInputs big = MakeRun(3, 17, 1, 7);
    // Mode 3 takes both entries from the big stage, 1, and not from stage 17. The main run below
    // takes both from its stage, 13.
    EXPECT_EQ(BattleRules::SkyEntry(big), 1);
    EXPECT_EQ(BattleRules::MusicEntry(big), 1);
    const RunInputs main = MakeRun(0, 13, 0, 1, 1);
    EXPECT_EQ(BattleRules::SkyEntry(main), 13);
    EXPECT_EQ(BattleRules::MusicEntry(main), 13);
}

// A set in the run is not enough. Mode 0 answers -1 at stage 11 and gives the set from 12; mode 1
// does the same between 21 and 22. Modes 2 and 4 give -1 though a set is named.
TEST(BattleRules, BossSetPerModeAndStage) {
    struct Case {
        RunInputs run;
        int id;
    } cases[] = {
        {MakeRun(0, 11, 11, 11), -1}, {MakeRun(0, 12, 0, 0), 0},  {MakeRun(0, 62, 0, 5), 5},
        {MakeRun(1, 21, -1, 4), -1},  {MakeRun(1, 22, -1, 4), 4}, {MakeRun(2, 0, -1, 3), -1},
        {MakeRun(3, 0, 0, 0), 0},     {MakeRun(3, 39, 3, 9), 9},  {MakeRun(4, 0, 0, 2), -1},
        {MakeRun(5, 2, 0, 2), 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleRules::BossSetId(c.run), c.id) << c.run.m_Dungeon << "/" << c.run.m_StageIdx;
    }
}

// Rule 3 sets a limit in mode 2 but not in mode 0, whose row expects neither a limit nor a toast.
// The five-minute toast leaves the seconds out, while the others name them even when they are 00.
TEST(BattleRules, TimeLimitsAndHandicapToasts) {
    struct Case {
        int mode, rule;
        bool timed;
        float seconds;
        const char* text;
        const char* toast;
    } cases[] = {
        {2, 3, true, 300.0f, "05:00", "制限時間は 5分 です"},
        {0, 4, true, 270.0f, "04:30", "制限時間は 4分30秒 です"},
        {3, 16, true, 540.0f, "09:00", "制限時間は 9分00秒 です"},
        {3, 32, true, 240.0f, "04:00", "制限時間は 4分00秒 です"},
        {0, 5, false, 300.0f, "", "防御モード 使用不可"},
        {0, 6, false, 300.0f, "", "装備品は無効化されます"},
        {1, 13, false, 300.0f, "", "攻撃力/防御力/攻撃速度が\n50%低下します"},
        {3, 25, false, 300.0f, "", "HP が 非表示化"},
        {3, 38, false, 300.0f, "", "パーティーの HP が統合されます"},
        {0, 0, false, 300.0f, "", ""},
        {0, 3, false, 300.0f, "", ""},
    };
    for (const auto& c : cases) {
        const RunInputs r = MakeRun(c.mode, 0, 0, -1, 0, c.rule);
        const TimeLimit t = BattleRules::TimeLimitFor(r);
        EXPECT_EQ(t.timed, c.timed) << c.mode << "/" << c.rule;
        // Seconds and text are compared only for a timed run, so the 300 and the empty text in the
        // untimed rows are mere fillers.
        if (t.timed) {
            EXPECT_FLOAT_EQ(t.seconds, c.seconds);
            EXPECT_EQ(t.text, c.text);
        }
        EXPECT_EQ(BattleRules::HandicapToast(r), c.toast) << c.mode << "/" << c.rule;
    }
    EXPECT_FLOAT_EQ(BattleRules::DeathPer(0), 0.015f);
    EXPECT_FLOAT_EQ(BattleRules::DeathPer(2), 0.0f);
    EXPECT_FLOAT_EQ(BattleRules::DeathPer(4), 0.0f);
    EXPECT_FLOAT_EQ(BattleRules::DeathPer(5), 0.015f);
}

// Indexes at the int limits, under the sanitizers: the key names a stage past them without wrapping,
// and the battle's entry check names the first field outside what the dungeon tables hand over.
TEST(BattleRules, InputsAtTheIntLimits) {
    // The key holds the index plus one: 2147483647 becomes 2147483648, which an int cannot hold,
    // so the sum needs a wider type.
    EXPECT_EQ(BattleRules::StageKey(MakeRun(3, 0, INT_MAX, 0)),
              "Assets/98_Prefab/Stage/04_Big/ST2147483648.prefab");
    EXPECT_EQ(BattleRules::StageKey(MakeRun(1, INT_MAX, -1, -1)),
              "Assets/98_Prefab/Stage/02_Event/ST2147483648.prefab");
    EXPECT_EQ(BattleRules::StageKey(MakeRun(0, 0, INT_MIN, 0)),
              "Assets/98_Prefab/Stage/01_Main/0/ST-2147483647.prefab");
    // An empty text means the run is accepted. The rows stand on both sides of the limits: stage
    // 62 passes and 63 fails, world 6 and 7, rule 38 and 39, big stage -1 and -2. Each refused row
    // has a single bad field, so the expected name is unambiguous.
    struct Case {
        RunInputs run;
        const char* bad;
    } cases[] = {
        {MakeRun(0, 0, 0, -1), ""},
        {MakeRun(1, 30, -1, -1, 0, 38), ""},
        {MakeRun(0, 62, 2, 62, 6, 0), ""},
        {MakeRun(6, 0, 0, -1), "mode 6"},
        {MakeRun(-1, 0, 0, -1), "mode -1"},
        {MakeRun(0, 63, 0, -1), "stageIdx 63"},
        {MakeRun(0, INT_MIN, 0, -1), "stageIdx -2147483648"},
        {MakeRun(3, 0, INT_MAX, 0), "bigStageIdx 2147483647"},
        {MakeRun(3, 0, -2, 0), "bigStageIdx -2"},
        {MakeRun(3, 0, 0, INT_MAX), "bigMonsterIdx 2147483647"},
        {MakeRun(0, 0, 0, -1, 7), "world 7"},
        {MakeRun(0, 0, 0, -1, 0, 39), "rule 39"},
        {MakeRun(0, 0, 0, -1, 0, INT_MIN), "rule -2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleRules::OutOfRange(c.run), c.bad) << c.bad;
    }
}

}  // namespace
}  // namespace dg
