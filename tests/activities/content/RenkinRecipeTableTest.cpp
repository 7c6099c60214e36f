#include "activities/content/RenkinRecipeTable.h"

#include <gtest/gtest.h>

#include <set>

#include "core/enums/EN_ITEM.h"
#include "core/enums/EnumCast.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

constexpr int WOOD = ToInt(EN_ITEM::EN01_WOOD);
constexpr int ORE = ToInt(EN_ITEM::EN04_ORE);
constexpr int NONE = -1;

class RenkinRecipeTableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MasterStore::Load()); }

    const RenkinRecipeTable table;
};

TEST_F(RenkinRecipeTableTest, RecipesAreOrderedTriplesOfTheirOwn) {
    ASSERT_EQ(table.Count(), 32);
    std::set<std::array<int, 3>> triples;
    std::set<std::array<int, 2>> results;
    int rarity = 0;
    for (int r = 0; r < table.Count(); ++r) {
        SCOPED_TRACE(r);
        const auto& slots = table.RenkinPatern()[static_cast<size_t>(r)];
        const auto& made = table.RenkinPaternRst()[static_cast<size_t>(r)];
        EXPECT_TRUE(triples.insert(slots).second) << "a triple twice";
        EXPECT_TRUE(results.insert(made).second) << "a weapon twice";
        EXPECT_NE(slots[0], NONE);
        EXPECT_NE(slots[1], NONE);
        EXPECT_GE(made[0], rarity) << "rows grouped by rarity";
        rarity = made[0];
    }
    // N 0-6, R 7-11, SR 12-16, UR 17-31.
    EXPECT_EQ(table.RenkinPaternRst()[6][0], 0);
    EXPECT_EQ(table.RenkinPaternRst()[7][0], 1);
    EXPECT_EQ(table.RenkinPaternRst()[16][0], 2);
    EXPECT_EQ(table.RenkinPaternRst()[17][0], 3);
}

// The look-up by result that the weapon details make, and the match by materials that the result roll
// makes.
TEST_F(RenkinRecipeTableTest, LookUpByResultAndMatchByMaterials) {
    const IRenkinRecipes& recipes = table;
    EXPECT_EQ(recipes.RecipeFor(0, 0), 0);
    EXPECT_EQ(recipes.Materials(0), (std::array<int, 3>{ORE, WOOD, NONE}));
    EXPECT_EQ(recipes.RecipeFor(0, 1), 1);
    EXPECT_EQ(recipes.Materials(1), (std::array<int, 3>{WOOD, ORE, NONE}));
    EXPECT_EQ(recipes.RecipeFor(3, 0), 17);
    EXPECT_EQ(recipes.RecipeFor(2, 10), 14);
    EXPECT_EQ(recipes.RecipeFor(0, 2), IRenkinRecipes::NO_RECIPE);  // no row makes N weapon 2
    EXPECT_EQ(recipes.RecipeFor(4, 0), IRenkinRecipes::NO_RECIPE);
    EXPECT_EQ(recipes.Materials(32), (std::array<int, 3>{NONE, NONE, NONE}));
    EXPECT_EQ(recipes.Materials(-1), (std::array<int, 3>{NONE, NONE, NONE}));

    const struct {
        std::array<int, 3> slots;
        int row;
    } matches[] = {
        {{ORE, WOOD, NONE}, 0},
        {{WOOD, ORE, NONE}, 1},  // the same two materials the other way round: another weapon
        {{WOOD, WOOD, NONE}, 2},
        {{WOOD, WOOD, ORE}, 4},   // a third material makes another recipe of the first two
        {{WOOD, NONE, ORE}, -1},  // no recipe has an empty middle slot
        {{NONE, NONE, NONE}, -1},
    };
    for (const auto& m : matches) {
        EXPECT_EQ(table.Match(m.slots), m.row) << m.slots[0] << "," << m.slots[1] << "," << m.slots[2];
    }
}

// A table handed in (as the weapon box's tests do) answers by its own rows; the first of equal rows
// wins, and a row list shorter than the other decides the count.
TEST(RenkinRecipeTableGivenTest, GivenRowsAnswerFirstRowFirst) {
    const RenkinRecipeTable given({{1, 1, NONE}, {2, 2, NONE}, {1, 1, NONE}, {9, 9, 9}},
                                  {{1, 4}, {1, 4}, {0, 3}});
    EXPECT_EQ(given.Count(), 3);
    EXPECT_EQ(given.RecipeFor(1, 4), 0);
    EXPECT_EQ(given.Match({1, 1, NONE}), 0);
    EXPECT_EQ(given.Match({9, 9, 9}), IRenkinRecipes::NO_RECIPE);
    EXPECT_EQ(given.Materials(2), (std::array<int, 3>{1, 1, NONE}));
}

}  // namespace
}  // namespace dg
