/*
 * Checks a weapon's stats at a level and its gauge fills. Base plus growth times level is summed
 * first and then cut for the shown HP, attack and defence, while the gauges use the uncut sum.
 * Their maxima are the weapons' own: 1000 HP, 100 attack, 100 defence and 2.0 speed.
 */
#include "collections/stats/WeponStats.h"

#include <gtest/gtest.h>

#include <string>

#include "collections/stats/StatText.h"
#include "core/master/ST_WEPON_DETAIL.h"

namespace dg {
namespace {

TEST(WeponStats, StatsAtALevelAndTheirGaugesOverTheWeaponMaxima) {
    struct Case {
        const char* what;
        ST_WEPON_DETAIL row;
        int lv;
        int hp;
        int atk;
        int vit;
        std::string spd;
        float hpFill;
        float atkFill;
        float vitFill;
        float spdFill;
    };
    // Takes a base and a growth per level for each stat in turn, so a case fits on one line.
    const auto row = [](int hp, float bHp, int atk, float bAtk, int vit, float bVit, float spd, float bSpd) {
        ST_WEPON_DETAIL w;
        w.BaseHp = hp;
        w.BiasHp = bHp;
        w.BaseAtk = atk;
        w.BiasAtk = bAtk;
        w.BaseVit = vit;
        w.BiasVit = bVit;
        w.BaseAtkSpd = spd;
        w.BiasAtkSpd = bSpd;
        return w;
    };
    // For the first, 100 + 2.5 x 3 = 107.5 shows 107 but fills 107.5 / 1000. Fills are not limited
    // here: attack 105 gives 1.05, and -1.5 HP gives -0.0015 while the text value cuts to -1.
    const Case cases[] = {
        {"HP 107.5 shows 107", row(100, 2.5f, 0, 0, 0, 0, 0, 0), 3, 107, 0, 0, "0.0", 0.1075f, 0, 0, 0},
        {"SPD 1.5", row(0, 0, 0, 0, 0, 0, 1.0f, 0.01f), 50, 0, 0, 0, "1.5", 0, 0, 0, 0.75f},
        {"ATK past its gauge", row(0, 0, 90, 0.5f, 0, 0, 0, 0), 30, 0, 105, 0, "0.0", 0, 1.05f, 0, 0},
        {"VIT over 100", row(0, 0, 0, 0, 40, 0.75f, 0, 0), 2, 0, 0, 41, "0.0", 0, 0, 0.415f, 0},
        {"negative growth cuts toward zero", row(0, -0.5f, 0, 0, 0, 0, 0, 0), 3, -1, 0, 0, "0.0", -0.0015f, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        const StatSheet s = WeponStats::AtLevel(c.row, c.lv);
        EXPECT_EQ(s.hp, c.hp) << c.what;
        EXPECT_EQ(s.atk, c.atk) << c.what;
        EXPECT_EQ(s.vit, c.vit) << c.what;
        EXPECT_EQ(StatText::OneDecimal(s.spd), c.spd) << c.what;
        EXPECT_FLOAT_EQ(s.hpFill, c.hpFill) << c.what;
        EXPECT_FLOAT_EQ(s.atkFill, c.atkFill) << c.what;
        EXPECT_FLOAT_EQ(s.vitFill, c.vitFill) << c.what;
        EXPECT_FLOAT_EQ(s.spdFill, c.spdFill) << c.what;
    }
}

TEST(WeponStats, TheEncyclopediaShowsLevelOneHundred) {
    ST_WEPON_DETAIL w;
    w.BaseHp = 50;
    w.BiasHp = 1.25f;
    w.BaseAtkSpd = 1.2f;
    w.BiasAtkSpd = 0.008f;
    const StatSheet s = WeponStats::AtMaxLevel(w);
    // 50 + 1.25 x 100 = 175, with nothing to cut.
    EXPECT_EQ(s.hp, 175);
    EXPECT_FLOAT_EQ(s.hpFill, 0.175f);
    EXPECT_EQ(StatText::OneDecimal(s.spd), "2.0");
    // 1.2 + 0.8 reaches the speed maximum of 2.0, so the gauge is exactly full.
    EXPECT_FLOAT_EQ(s.spdFill, 1.0f);
}

}  // namespace
}  // namespace dg
