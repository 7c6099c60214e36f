/*
 * Checks the gold price of raising a character by one level and of raising it as far as the gold
 * reaches. A step costs the base plus the growth times the current level, and level 100 is the
 * end. MaxLevel adds up the same step prices until the next one is too dear.
 */
#include "collections/stats/LevelUpCost.h"

#include <gtest/gtest.h>

#include "core/master/ST_CHAR_DETAIL.h"

namespace dg {
namespace {

using Outcome = LevelUpCost::MaxLevelUp::Outcome;

ST_CHAR_DETAIL Row(int baseUp, int biasUp) {
    ST_CHAR_DETAIL row;
    row.BaseUpGold = baseUp;
    row.BiasUpGold = biasUp;
    return row;
}

TEST(LevelUpCost, OneStepCostsTheStepFromTheCurrentLevel) {
    const ST_CHAR_DETAIL row = Row(100, 10);
    // 100 + 10 x 97 = 1070; the level being left sets the price, not the one reached.
    EXPECT_EQ(LevelUpCost::StepPrice(row, 97), 1070);
    EXPECT_EQ(LevelUpCost::PriceText(row, 97), "x1070");
    EXPECT_EQ(LevelUpCost::PriceText(row, 100), "レベルMAX");
    EXPECT_EQ(LevelUpCost::PriceText(row, 120), "レベルMAX");

    EXPECT_TRUE(LevelUpCost::CanLevelUp(row, 97, 1070)) << "exactly the price is enough";
    EXPECT_FALSE(LevelUpCost::CanLevelUp(row, 97, 1069));
    EXPECT_TRUE(LevelUpCost::CanLevelUp(row, 99, 1090));
    // At the maximum level no amount of gold allows a step.
    EXPECT_FALSE(LevelUpCost::CanLevelUp(row, 100, 999999999));

    // A price past the int range saturates and can never be paid.
    const ST_CHAR_DETAIL dear = Row(2'000'000'000, 2'000'000'000);
    // The true sum is 12,000,000,000, so the price stops at the largest int instead of wrapping.
    EXPECT_EQ(LevelUpCost::StepPrice(dear, 5), 2147483647);
    EXPECT_FALSE(LevelUpCost::CanLevelUp(dear, 5, 2147483647));
}

TEST(LevelUpCost, MaxLevelUpTakesEveryStepTheGoldPaysForInTurn) {
    struct Case {
        int lv;
        int gold;
        Outcome outcome;
        int target;
        int price;
    };
    // With 2200 gold at level 97, 1070 + 1080 = 2150 is paid and the 50 left do not cover 1090, so
    // the target is 99. From level 1 the 99 steps cost 9900 + 10 x 4950 = 59400. Without an offer,
    // target and price are 0.
    const Case cases[] = {
        {97, 10000, Outcome::Offered, 100, 3240},  // 1070 + 1080 + 1090; 6760 stay
        {97, 3240, Outcome::Offered, 100, 3240},      {97, 2200, Outcome::Offered, 99, 2150},
        {97, 1070, Outcome::Offered, 98, 1070},       {97, 1000, Outcome::NotEnoughGold, 0, 0},
        {99, 5000, Outcome::Offered, 100, 1090},  // the single step from 99
        {1, 999999999, Outcome::Offered, 100, 59400}, {100, 999999999, Outcome::AtMax, 0, 0},
    };
    const ST_CHAR_DETAIL row = Row(100, 10);
    for (const Case& c : cases) {
        const LevelUpCost::MaxLevelUp offer = LevelUpCost::MaxLevel(row, c.lv, c.gold);
        EXPECT_EQ(offer.outcome, c.outcome) << "LV" << c.lv << " with " << c.gold;
        EXPECT_EQ(offer.lv, c.target) << "LV" << c.lv << " with " << c.gold;
        EXPECT_EQ(offer.gold, c.price) << "LV" << c.lv << " with " << c.gold;
    }
}

}  // namespace
}  // namespace dg
