// The undersea cave's depth bands.

#include <gtest/gtest.h>

#include "activities/dungeon/DungeonWindow.h"

namespace dg {
namespace {

TEST(DungeonDepthTest, ADepthFallsInItsBandAndEverythingElseIsTheDeepestLevel) {
    // Cases sit on both sides of the band edges: 160 gives level 0, 160.5 lies between two bands
    // and gives 8, 161 gives 1. Levels don't simply rise with depth: 401 to 445 returns to 3, 491
    // to 540 to 5.
    const struct {
        float depth;
        int level;
    } cases[] = {{99, 8},  {100, 0}, {160, 0}, {160.5f, 8}, {161, 1}, {260, 1}, {261, 2},
                 {350, 2}, {351, 3}, {390, 3}, {391, 4},    {400, 4}, {401, 3}, {445, 3},
                 {446, 5}, {480, 5}, {481, 6}, {490, 6},    {491, 5}, {540, 5}, {541, 8},
                 {545, 8}, {549, 8}, {550, 7}, {555, 7},    {560, 7}, {561, 8}, {600, 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(DungeonWindow::KaiteiLevelOf(c.depth), c.level) << c.depth;
    }
}

}  // namespace
}  // namespace dg
