#include "activities/gatya/GatyaDraw.h"

#include <gtest/gtest.h>

#include <memory>

#include "activities/content/GatyaContent.h"
#include "activities/gatya/GatyaWindow.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

constexpr float MISS = 0.5f;  // a chance test of 0.01 fails on it
constexpr float HIT = 0.005f;

// The draw procedure on a scripted stream: every unit value and integer the draws take is queued
// here, so a test says exactly which results the stream gives and sees what the procedure makes of them.
class GatyaDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        content = std::make_unique<GatyaContent>();
        fire = content->ElementBanners()[0].banner;
        GatyaWindow::BannerLists(fire, content->PickWeight(), ur, redraw);
        random.SetSource(&script);
        draw = std::make_unique<GatyaDraw>(MasterStore::Tables()->m_CharInfo, content->SRRedraw(),
                                           content->URPickWeghtList(), 0.01f, random);
    }
    void TearDown() override { EXPECT_FALSE(script.Failed()) << script.Failures().front(); }

    const WeightedList<int>& Rare() const { return content->RareWeghtList(); }
    // A result below UR: rarity `rare`, row `row`, and the confirmed redraw's chance missed.
    void Plain(int rare, int row) { script.PushPick(Rare().Weights(), rare).PushInt(row).PushUnit(MISS); }

    ScriptedRandom script{[](const std::string& m) { ADD_FAILURE() << m; }};
    Random random;
    std::unique_ptr<GatyaContent> content;
    std::unique_ptr<GatyaDraw> draw;
    GachaMaster fire;
    WeightedList<int> ur, redraw;
};

TEST_F(GatyaDrawTest, AResultBelowURIsReplacedByAConfirmedPickUpAtTheChance) {
    script.PushPick(Rare().Weights(), 0).PushInt(2).PushUnit(HIT);
    script.PushPick(content->URPickWeghtList().Weights(), 0).PushPick(redraw.Weights(), 1);
    EXPECT_EQ(draw->Draw(Rare(), &ur, &redraw), (ST_GET_DATA{3, fire.Pick[1], true}));
    EXPECT_EQ(script.Remaining(), 0u);

    Plain(1, 4);
    EXPECT_EQ(draw->Draw(Rare(), &ur, &redraw), (ST_GET_DATA{1, 4, false}));
}

TEST_F(GatyaDrawTest, ADirectURComesFromTheBannerRowsAndTakesNoChanceTest) {
    script.PushPick(Rare().Weights(), 3).PushPick(ur.Weights(), 5);
    EXPECT_EQ(draw->Draw(Rare(), &ur, &redraw), (ST_GET_DATA{3, fire.ID[5], false}));
    // Nothing more was asked of the stream: a direct UR is never put to the confirmed chance.
    EXPECT_EQ(script.Remaining(), 0u);
}

// The SR rows 5, 6 and 9 are never given: an SR draw picks among the seven others, evenly.
TEST_F(GatyaDrawTest, SRDrawsPickAmongTheRowsTheGachaGives) {
    const std::vector<int> given = {0, 1, 2, 3, 4, 7, 8};
    for (int i = 0; i < static_cast<int>(given.size()); ++i) {
        Plain(2, i);
        EXPECT_EQ(draw->Draw(Rare(), &ur, &redraw).idx, given[static_cast<std::size_t>(i)]) << i;
    }
}

// Units chosen so the rarity list gives N and the guarantee list SR: which list the tenth draw used
// shows in its rarity.
TEST_F(GatyaDrawTest, TheTenthIsGuaranteedOnlyAfterNineResultsBelowSR) {
    constexpr float LOW = 0.1f;
    ASSERT_EQ(Rare().At(static_cast<std::size_t>(Random::WeightedIndex(Rare().Weights(), LOW))), 0);
    for (int i = 0; i < 9; ++i) {
        Plain(i % 2, i);
    }
    script.PushUnit(LOW).PushInt(3).PushUnit(MISS);
    const std::vector<ST_GET_DATA> guaranteed =
        draw->TenDraw(Rare(), content->SRPickWeghtList(), &ur, &redraw);
    ASSERT_EQ(guaranteed.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(guaranteed[static_cast<std::size_t>(i)], (ST_GET_DATA{i % 2, i, false})) << "in draw order";
    }
    EXPECT_EQ(guaranteed[9], (ST_GET_DATA{2, 3, false}));

    // A confirmed UR at the third draw counts as a high result: the tenth draws from the plain list.
    Plain(0, 0);
    Plain(0, 1);
    script.PushPick(Rare().Weights(), 0).PushInt(2).PushUnit(HIT);
    script.PushPick(content->URPickWeghtList().Weights(), 0).PushPick(redraw.Weights(), 2);
    for (int i = 3; i < 9; ++i) {
        Plain(1, i);
    }
    script.PushUnit(LOW).PushInt(9).PushUnit(MISS);
    const std::vector<ST_GET_DATA> plain = draw->TenDraw(Rare(), content->SRPickWeghtList(), &ur, &redraw);
    EXPECT_EQ(plain[2], (ST_GET_DATA{3, fire.Pick[2], true}));
    EXPECT_EQ(plain[9], (ST_GET_DATA{0, 9, false}));
}

}  // namespace
}  // namespace dg
