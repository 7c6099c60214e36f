#include "activities/content/GatyaContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <numeric>
#include <sstream>

#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "platform/util/Json.h"

namespace dg {
namespace {

float Total(const WeightedList<int>& list) {
    return std::accumulate(list.Weights().begin(), list.Weights().end(), 0.0f);
}

class GatyaContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MasterStore::Load()); }

    const GatyaContent gatya;
};

// The day's banners come in the order of the day counter's remainder, each a banner the draws can
// use as it stands, with its rows in their written order.
TEST_F(GatyaContentTest, DayBannersInRemainderOrder) {
    EXPECT_EQ(gatya.Epoch(), DateTime(2023, 8, 21));
    ASSERT_EQ(gatya.ElementBanners().size(), 5u);
    ASSERT_EQ(gatya.JobBanners().size(), 4u);
    const GatyaContent::DayBanner& fire = gatya.ElementBanners()[0];
    EXPECT_EQ(fire.banner.Name, "火炎の探究者");
    EXPECT_EQ(fire.banner.ID, (std::vector<int>{4, 16, 32, 38, 46, 48, 54, 55, 56}));
    EXPECT_EQ(fire.banner.Per, (std::vector<int>{4, 4, 4, 4, 4, 4, 5, 5, 5}));
    EXPECT_EQ(fire.banner.Pick, (std::vector<int>{56, 55, 54}));
    EXPECT_EQ(fire.dayText, "<size=45>火属性</size> ガチャ");
    EXPECT_EQ(fire.dayColor, (std::array<float, 4>{1.0f, 0.3f, 0.0f, 1.0f}));
    // Light before dark in the turn, though dark comes first among the elements.
    EXPECT_EQ(gatya.ElementBanners()[3].offers, 4);
    EXPECT_EQ(gatya.ElementBanners()[4].offers, 3);
    EXPECT_EQ(gatya.ElementBanners()[4].backSpr, 4);
    EXPECT_EQ(gatya.ElementBanners()[3].banner.Pick, (std::vector<int>{69, 68, 67}));
    const GatyaContent::DayBanner& priest = gatya.JobBanners()[3];
    EXPECT_EQ(priest.banner.SubName, "ダンジョンサポーターズ");
    EXPECT_EQ(priest.offers, 3);
    EXPECT_EQ(priest.banner.ID[0], 13);
    EXPECT_EQ(priest.banner.ID[1], 2);
}

TEST_F(GatyaContentTest, FixedAndSpecialListsHoldTheirProportions) {
    const auto& rare = gatya.RareWeghtList();
    ASSERT_EQ(rare.Count(), 4u);
    EXPECT_EQ(rare.Weights(), (std::vector<float>{44, 36, 13, 7}));
    EXPECT_EQ(rare.At(3), 3);
    EXPECT_EQ(gatya.SRPickWeghtList().Weights(), (std::vector<float>{80, 10}));
    EXPECT_EQ(gatya.SRPickWeghtList().At(0), 2);
    EXPECT_EQ(gatya.URPickWeghtList().Count(), 1u);
    EXPECT_EQ(gatya.URPickWeghtList().At(0), 3);
    EXPECT_EQ(gatya.URCharAllWeghtList().Count(), 40u);
    EXPECT_FLOAT_EQ(Total(gatya.URCharAllWeghtList()), 40.0f);
    EXPECT_FLOAT_EQ(gatya.PickWeight(), 33.0f);
    EXPECT_EQ(gatya.SPURCharWeghtList().Weights(), (std::vector<float>{50, 50}));
    // The special banner's UR rows: the 40 common ones at 2, five more at 2, rows 76 and 77 at 13.
    const auto& sp = gatya.SPCharWeghtList();
    ASSERT_EQ(sp.Count(), 47u);
    EXPECT_FLOAT_EQ(Total(sp), 116.0f);
    EXPECT_EQ(sp.At(0), gatya.URCharAllWeghtList().At(0));
    EXPECT_EQ(sp.At(45), 76);
    EXPECT_FLOAT_EQ(sp.Weights()[46], 13.0f);
    EXPECT_EQ(gatya.SRRedraw(), (std::vector<int>{5, 6, 9}));
}

// The rate detail keeps its layout; only the figures are the banner's own.
TEST_F(GatyaContentTest, RateTextFillsTheFiguresIntoItsLayout) {
    EXPECT_EQ(gatya.Wariai1(), "<size=45><color=yellow>■排出キャラ</color></size>\n＜UR＞");
    const std::string text =
        gatya.Wariai2({"７．９３％", "3.6%", "4.3%", "１２．８７％", "３５．６４％", "４３．５６％"});
    EXPECT_EQ(
        text,
        "\n\n＜SR＞　\n　ドロップキャラを除いた\n　全てのキャラ\n\n＜ R ＞\n　全てのキャラ\n\n＜ N ＞\n"
        "　全てのキャラ\n\n<size=45><color=yellow>■提供割合</color></size>\n＜UR＞　７．９３％\n"
        "　・ピックアップキャラ (3.6%)\n　・上記以外 (4.3%)\n＜SR＞　１２．８７％\n＜ R ＞　３５．６４％\n"
        "＜ N ＞　４３．５６％");
}

// The banner the local backend hands out first is one the gacha can set up: three pick-ups among its
// rows, a weight above 0 for every row, every row a UR row.
TEST_F(GatyaContentTest, ShippedBackendBannerIsDrawable) {
    std::ifstream in(MasterStore::DataDir() / "backend" / "title_data.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto title = Json::Parse(text.str());
    ASSERT_TRUE(title) << title.error;
    const auto banners = Json::ParseRecords<GachaMaster>(title.value->at("GatyaMaster").get<std::string>());
    ASSERT_TRUE(banners) << banners.error;
    ASSERT_FALSE(banners.value->empty());
    const GachaMaster& b = banners.value->front();
    const int urRows = static_cast<int>(MasterStore::Tables()->m_CharInfo[3].get.size());
    EXPECT_FALSE(b.Name.empty());
    EXPECT_EQ(b.Pick.size(), 3u);
    ASSERT_FALSE(b.ID.empty());
    EXPECT_GE(b.Per.size(), b.ID.size());
    for (int w : b.Per) {
        EXPECT_GT(w, 0);
    }
    for (int row : b.ID) {
        EXPECT_TRUE(row >= 0 && row < urRows) << row;
    }
    for (int row : b.Pick) {
        EXPECT_NE(std::find(b.ID.begin(), b.ID.end(), row), b.ID.end()) << row;
    }
}

}  // namespace
}  // namespace dg
