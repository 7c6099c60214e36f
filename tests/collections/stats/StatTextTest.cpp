/*
 * Checks the rich text of the stat lines: yellow when potion points went into a stat, cyan for the
 * weapon's bonus. WeponPart returns one optional text per line, in the order HP, attack, defence,
 * speed.
 */
#include "collections/stats/StatText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/records/CharcterData.h"

namespace dg {
namespace {

TEST(StatText, DetailLinesMarkPotionPointsInYellowAndTheWeaponBonusInCyan) {
    EXPECT_EQ(StatText::WithBonus("577", "20", 0), "577<color=cyan>    +20</color>");
    EXPECT_EQ(StatText::WithBonus("577", "20", 3), "<color=yellow>577</color><color=cyan>    +20</color>");

    StatSheet stats;
    stats.hp = 577;
    stats.atk = 51;
    stats.vit = 30;
    stats.spd = 1.25f;
    CharcterData points;
    points.m_ATKP = 3;

    // Without a weapon only the stats that carry points change.
    const StatText::LineChanges bare = StatText::WeponPart(stats, nullptr, points);
    // An empty optional means the line needs no new text.
    EXPECT_EQ(bare[0], std::nullopt);
    EXPECT_EQ(bare[1], std::optional<std::string>("<color=yellow>51</color>"));
    EXPECT_EQ(bare[2], std::nullopt);
    EXPECT_EQ(bare[3], std::nullopt);

    StatSheet bonus;
    bonus.hp = 20;
    bonus.spd = 0.3f;
    const StatText::LineChanges armed = StatText::WeponPart(stats, &bonus, points);
    EXPECT_EQ(armed[0], std::optional<std::string>("577<color=cyan>    +20</color>"));
    // An equipped weapon adds its part even when the bonus is zero.
    EXPECT_EQ(armed[1], std::optional<std::string>("<color=yellow>51</color><color=cyan>    +0</color>"));
    EXPECT_EQ(armed[3], std::optional<std::string>("1.3<color=cyan>    +0.3</color>")) << "one decimal each";

    // 1.25 is exact in binary and so a true tie; 1.3 shows that halves round up, where rounding to
    // even would give 1.2.
    EXPECT_EQ(StatText::Plain(stats), (StatText::Lines{"577", "51", "30", "1.3"}));
}

}  // namespace
}  // namespace dg
