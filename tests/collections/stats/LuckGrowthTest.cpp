/*
 * Checks how luck grows through fusion and potions, with 99 as the ceiling in both. The fusion
 * preview is worked out from the starting luck and the materials ticked now, not from the previous
 * preview, and a potion's gain is rolled apart from applying it.
 */
#include "collections/stats/LuckGrowth.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/enums/EN_POTION.h"
#include "core/enums/EnumCast.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// Builds material records with only their luck, m_Mult, set, which is the value these cases vary.
std::vector<CharcterDataPtr> Materials(std::initializer_list<int> lucks) {
    std::vector<CharcterDataPtr> out;
    for (const int luck : lucks) {
        auto c = std::make_shared<CharcterData>();
        c->m_Mult = luck;
        out.push_back(c);
    }
    return out;
}

TEST(LuckGrowth, TheFusionPreviewIsTheStartingLuckPlusTheTickedMaterialsAtMost99) {
    struct Case {
        int base;
        std::vector<CharcterDataPtr> ticked;
        int preview;
    };
    const Case cases[] = {
        {10, Materials({5, 20}), 35},
        {10, Materials({5}), 15},  // the 20 unticked again
        {10, {}, 10},
        {95, Materials({30}), 99},
        {60, Materials({30, 30}), 99},
        // After the cap, unticking one of the two 30s leaves what the other gives: 90, not 99 - 30.
        {60, Materials({30}), 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LuckGrowth::FusionPreview(c.base, c.ticked), c.preview)
            << c.base << " + " << c.ticked.size();
    }
    // At 98 one more material still gains a point; at 99 it would add nothing.
    EXPECT_TRUE(LuckGrowth::CanAddMaterial(98));
    EXPECT_FALSE(LuckGrowth::CanAddMaterial(99));
}

TEST(LuckGrowth, PotionsRaiseLuckToAtMost99) {
    const int luckUp = ToInt(CommonLib::EN_POTION::EN01_LUC_UP);
    const int spLuckUp = ToInt(CommonLib::EN_POTION::EN02_SP_LUC_UP);
    // This potion goes straight to 99: a gain of 1 would otherwise give 2.
    EXPECT_EQ(LuckGrowth::AfterPotion(1, spLuckUp, 1), 99);
    EXPECT_EQ(LuckGrowth::AfterPotion(99, spLuckUp, 30), 99);
    EXPECT_EQ(LuckGrowth::AfterPotion(50, luckUp, 30), 80);
    EXPECT_EQ(LuckGrowth::AfterPotion(90, luckUp, 30), 99);
    EXPECT_EQ(LuckGrowth::AfterPotion(98, luckUp, 1), 99);

    Random random(7);
    // Both start outside the range 1 to 30, so the first roll replaces them.
    int lowest = 100;
    int highest = 0;
    // With 2000 rolls, missing either end of the range is practically impossible, and the fixed
    // seed repeats the same rolls.
    for (int i = 0; i < 2000; ++i) {
        const int gain = LuckGrowth::RollLuckUp(random);
        lowest = std::min(lowest, gain);
        highest = std::max(highest, gain);
    }
    EXPECT_EQ(lowest, 1) << "a luck-up potion adds at least 1";
    EXPECT_EQ(highest, 30);
}

}  // namespace
}  // namespace dg
