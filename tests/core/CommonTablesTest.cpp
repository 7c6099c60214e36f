/*
 * Pins the shared display tables of Common by comparing their sizes, texts and colours with values
 * written here or derived from a sibling table. The stage and clear tables are read as
 * [row][mode], so a row number means a different dungeon in each column. Shape checks tie table
 * lengths to the enumerations, fill checks find blank cells, and spot checks hold exact wording.
 * The remaining checks compare tables with each other, so a renamed stage, job, element or rarity
 * must be changed wherever its text is repeated.
 */
#include "core/Common.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Enums.h"

namespace dg {
namespace {

using CommonLib::Common;
using CommonLib::EN_SLCT_TYPE;
using CommonLib::EN_SLCT_TYPE2;

// Column indexes into the stage and clear tables, taken from the mode enumeration so that the
// checks follow it if its order changes.
constexpr int kMain = ToInt(EN_DUNGEON_MODE::EN01_MAIN);
constexpr int kEvent = ToInt(EN_DUNGEON_MODE::EN02_EVENT);
constexpr int kMugen = ToInt(EN_DUNGEON_MODE::EN03_MUGEN);
constexpr int kBig = ToInt(EN_DUNGEON_MODE::EN04_BIG);
constexpr int kWorld = ToInt(EN_DUNGEON_MODE::EN05_WORLD);
constexpr int kLabo = ToInt(EN_DUNGEON_MODE::EN06_LABO);

// An initialiser shorter than its array still compiles, and so does an enumerator added without a
// label, so the lengths are compared with the enumerations here.
TEST(CommonTablesTest, ShapesFollowTheirEnumerations) {
    EXPECT_EQ(Common::STR_STAGE_NAME.size(), static_cast<size_t>(ToInt(EN_MAIN_DGN::NUM)));
    EXPECT_EQ(Common::STR_STAGE_NAME[0].size(), 6u);
    EXPECT_EQ(Common::STR_BIGDN_RULE.size(), static_cast<size_t>(ToInt(EN_DUNGEON_RULE::NUM)));
    EXPECT_EQ(Common::STR_JOB_NAMES.size(), static_cast<size_t>(ToInt(EN_JOB_TYPE::NUM)));
    EXPECT_EQ(Common::STR_ZOKUSEI_NAMES.size(), static_cast<size_t>(ToInt(EN_ZOKUSEI::NUM)));
    EXPECT_EQ(Common::STR_RARE.size(), static_cast<size_t>(ToInt(EN_RARE_TYPE::NUM)));
    EXPECT_EQ(Common::CLR_RARE.size(), static_cast<size_t>(ToInt(EN_RARE_TYPE::NUM)));
    // The sort and filter lengths come from a named last enumerator, plus one because indexes
    // start at zero. An enumerator added behind it means naming the new last one here.
    EXPECT_EQ(Common::STR_SORT_NAMES.size(),
              static_cast<size_t>(ToInt(CommonLib::EN_SORT_TYPE::EN06_ZOKUSEI_DOWN)) + 1);
    EXPECT_EQ(Common::STR_SORT_NAMES2.size(),
              static_cast<size_t>(ToInt(CommonLib::EN_SORT_TYPE2::EN04_TYPE_DOWN)) + 1);
    EXPECT_EQ(Common::STR_SLCT_NAMES.size(), static_cast<size_t>(ToInt(EN_SLCT_TYPE::EN17_NONE_Z)) + 1);
    EXPECT_EQ(Common::STR_SLCT_NAMES2.size(), static_cast<size_t>(ToInt(EN_SLCT_TYPE2::EN05_RARE_UR)) + 1);
}

// A row left out of the long initialisers would silently read as the empty text, so check which cells
// must carry a name in every row and which must stay empty.
TEST(CommonTablesTest, EveryStageRowIsFilledWhereItsModeHasAName) {
    for (int row = 0; row < Common::STAGE_ROWS; ++row) {
        SCOPED_TRACE(row);
        for (int col : {kMain, kEvent, kMugen, kBig}) {
            EXPECT_FALSE(Common::STR_STAGE_NAME[row][col].empty()) << "stage col " << col;
            EXPECT_FALSE(Common::STR_CLEAR_NAME[row][col].empty()) << "clear col " << col;
        }
        // The world column has to stay blank in both tables, for the whole height of the table.
        EXPECT_TRUE(Common::STR_STAGE_NAME[row][kWorld].empty());
        EXPECT_TRUE(Common::STR_CLEAR_NAME[row][kWorld].empty());
        // Laboratories fill only the first rows of their column. Comparing empty() with !lab
        // checks both directions: row 4 must have a name, while row 5 must have none.
        const bool lab = row < ToInt(EN_LABO_DGN::NUM);
        EXPECT_EQ(Common::STR_STAGE_NAME[row][kLabo].empty(), !lab);
        EXPECT_EQ(Common::STR_CLEAR_NAME[row][kLabo].empty(), !lab);
    }
}

// One expected pair of texts for the same [row][col] position in both tables.
struct Cell {
    int row;
    int col;
    const char* stage;
    const char* clear;
};

TEST(CommonTablesTest, StageAndClearCellsReadAsWritten) {
    // The picks sit mostly at the ends of a column and where one run of names gives way to
    // another, since a missing or doubled row shifts the names after it. In the big-dungeon
    // column, for example, row 39 is the last named floor and rows 40 and 62 hold the filler text.
    const Cell cells[] = {
        {0, kMain, "エンシェントの森", "エンシェントゴブリン\n討伐"},
        {11, kMain, "アカシックレコード", "テラ・アストラル\n討伐"},
        {12, kMain, "アダムの草原-Ⅰ", "メタボスライム\n討伐"},
        {21, kMain, "アガ・ルーの雪原-Ⅰ", "ブラッドシャーク\n討伐"},
        {57, kMain, "竜騎士の塔-1F", "ガーディアン・エメラルド\n討伐"},
        {62, kMain, "竜騎士の塔-最上階", "竜騎士・カルマ\n討伐"},
        {0, kEvent, "ゴールドダンジョン", "アサシン・レイレイ\n討伐"},
        {20, kEvent, "魔王の城 - 別館", "魔王妃ベルリリス\n討伐"},
        {22, kEvent, "海底洞窟", "海底洞窟\nクリア！"},
        {26, kEvent, "聖夜の雪山：麓", "雪女・X\n討伐"},
        {30, kEvent, "仙龍の竹林", "白龍仙人\n討伐"},
        {31, kEvent, "謎のダンジョン", "テストコードD\n討伐"},
        {62, kEvent, "謎のダンジョン", "テストコードD\n討伐"},
        {0, kMugen, "永遠の塔", "永遠の塔\n踏破！"},
        {62, kMugen, "永遠の塔", "永遠の塔\n踏破！"},
        {0, kBig, "1F：草の間", "1F：草の間\nクリア！"},
        {11, kBig, "12F：力比べの間", "12F：耐久の間\nクリア！"},
        {39, kBig, "40F：聖天の間", "40F：聖天の間\nクリア！"},
        {40, kBig, "謎のダンジョン", "??F：??の間\nクリア！"},
        {62, kBig, "謎のダンジョン", "??F：??の間\nクリア！"},
        {22, kWorld, "", ""},
        {0, kLabo, "HPポーションラボ", "HPポーションラボ\nクリア！"},
        {4, kLabo, "ALLポーションラボ", "ALLポーションラボ\nクリア！"},
        {5, kLabo, "", ""},
    };
    for (const Cell& c : cells) {
        // Adds the cell position to a failure message, because the loop runs the same two checks
        // for each sample.
        SCOPED_TRACE(testing::Message() << "[" << c.row << "][" << c.col << "]");
        EXPECT_EQ(Common::STR_STAGE_NAME[c.row][c.col], c.stage);
        EXPECT_EQ(Common::STR_CLEAR_NAME[c.row][c.col], c.clear);
    }
}

// The big-dungeon and laboratory banners repeat the stage name, and every main banner names a boss;
// comparing the two tables row by row catches a name typed differently in one of them.
TEST(CommonTablesTest, ClearBannersAgreeWithStageNames) {
    for (int row = 0; row < Common::STAGE_ROWS; ++row) {
        SCOPED_TRACE(row);
        const std::string mainBanner(Common::STR_CLEAR_NAME[row][kMain]);
        // A main banner names the boss and not the stage, so it can't be built from the stage
        // table; only its ending is checked.
        EXPECT_TRUE(mainBanner.ends_with("\n討伐"));
        // Rows past the last big dungeon hold filler whose two texts differ by design of the
        // table, so they are not compared. BN12_VIT is left out because its stage and clear texts
        // use different floor names, both pinned literally in the cell samples.
        if (row < ToInt(EN_BIG_DGN::NUM) && row != ToInt(EN_BIG_DGN::BN12_VIT)) {
            EXPECT_EQ(Common::STR_CLEAR_NAME[row][kBig],
                      std::string(Common::STR_STAGE_NAME[row][kBig]) + "\nクリア！");
        }
        if (row < ToInt(EN_LABO_DGN::NUM)) {
            EXPECT_EQ(Common::STR_CLEAR_NAME[row][kLabo],
                      std::string(Common::STR_STAGE_NAME[row][kLabo]) + "\nクリア！");
        }
    }
}

// The literals are the reference for the wording. Don't derive a number from an enumerator's name:
// EN05_TIME_LIMIT_3MIN, for instance, is expected to read 4分30秒.
TEST(CommonTablesTest, RuleTextsReadAsWritten) {
    EXPECT_EQ(Common::STR_BIGDN_RULE[ToInt(EN_DUNGEON_RULE::EN01_NONE)], "なし");
    EXPECT_EQ(Common::STR_BIGDN_RULE[ToInt(EN_DUNGEON_RULE::EN02_ZOKUSEI_2X)],
              "敵に与えるダメージの\n<color=yellow>属性倍率が10倍</color>になります");
    EXPECT_EQ(Common::STR_BIGDN_RULE[ToInt(EN_DUNGEON_RULE::EN05_TIME_LIMIT_3MIN)],
              "<color=yellow>制限時間4分30秒</color>以内にボスを\n倒さないとゲームオーバー");
    EXPECT_EQ(Common::STR_BIGDN_RULE[ToInt(EN_DUNGEON_RULE::EN26_HP_NONE)],
              "このダンジョン内に限り\n<color=yellow>HP が非表示</color>になります");
    EXPECT_EQ(Common::STR_BIGDN_RULE[ToInt(EN_DUNGEON_RULE::EN39_HP_TOTAL_JOB_ALL)],
              "パーティー全員が\n<color=yellow>異なる職業</color>\nでないと挑戦できません");
    // Every real rule highlights exactly one phrase; an unbalanced tag would colour the rest of the panel.
    for (size_t i = 1; i < Common::STR_BIGDN_RULE.size(); ++i) {
        const std::string_view text = Common::STR_BIGDN_RULE[i];
        SCOPED_TRACE(i);
        const auto open = text.find("<color=yellow>");
        const auto close = text.find("</color>");
        // The assertions leave the test when a tag is missing. Without them, open could be npos,
        // and open + 1 would wrap to 0 and search from the start again.
        ASSERT_NE(open, std::string_view::npos);
        ASSERT_NE(close, std::string_view::npos);
        EXPECT_LT(open, close);
        // Searching from open + 1 steps past the tag already found, so any hit is a second opening
        // tag.
        EXPECT_EQ(text.find("<color=yellow>", open + 1), std::string_view::npos);
    }
}

// The box filters do not list the elements in element order; their labels must still name the element,
// job or rarity the filter keeps.
TEST(CommonTablesTest, FilterLabelsNameWhatTheFilterKeeps) {
    const std::string prefix = "絞込み：";
    struct Keeps {
        EN_SLCT_TYPE filter;
        std::string_view label;
    };
    // Each filter is paired by name with the table entry it keeps, because the two orders differ:
    // the filters run water, leaf, light, dark, while the elements run leaf, water, dark, light. A
    // plain index offset would match the wrong labels.
    const Keeps keeps[] = {
        {EN_SLCT_TYPE::EN02_JOB_WAR, Common::STR_JOB_NAMES[ToInt(EN_JOB_TYPE::EN01_WARRIOR)]},
        {EN_SLCT_TYPE::EN03_JOB_MAIGE, Common::STR_JOB_NAMES[ToInt(EN_JOB_TYPE::EN02_WIZARD)]},
        {EN_SLCT_TYPE::EN04_JOB_MONK, Common::STR_JOB_NAMES[ToInt(EN_JOB_TYPE::EN03_MONK)]},
        {EN_SLCT_TYPE::EN05_JOB_THIFE, Common::STR_JOB_NAMES[ToInt(EN_JOB_TYPE::EN04_THIEF)]},
        {EN_SLCT_TYPE::EN06_RARE_N, Common::STR_RARE[ToInt(EN_RARE_TYPE::EN01_N)]},
        {EN_SLCT_TYPE::EN09_RARE_UR, Common::STR_RARE[ToInt(EN_RARE_TYPE::EN04_UR)]},
        {EN_SLCT_TYPE::EN10_FIRE, Common::STR_ZOKUSEI_NAMES[ToInt(EN_ZOKUSEI::EN01_FIRE)]},
        {EN_SLCT_TYPE::EN11_WATER, Common::STR_ZOKUSEI_NAMES[ToInt(EN_ZOKUSEI::EN03_WATER)]},
        {EN_SLCT_TYPE::EN12_LEAF, Common::STR_ZOKUSEI_NAMES[ToInt(EN_ZOKUSEI::EN02_LEAF)]},
        {EN_SLCT_TYPE::EN13_LIGHT, Common::STR_ZOKUSEI_NAMES[ToInt(EN_ZOKUSEI::EN05_LIGHT)]},
        {EN_SLCT_TYPE::EN14_DARK, Common::STR_ZOKUSEI_NAMES[ToInt(EN_ZOKUSEI::EN04_DARK)]},
        {EN_SLCT_TYPE::EN17_NONE_Z, Common::STR_ZOKUSEI_NAMES[ToInt(EN_ZOKUSEI::EN06_ALL)]},
    };
    for (const Keeps& k : keeps) {
        EXPECT_EQ(Common::STR_SLCT_NAMES[ToInt(k.filter)], prefix + std::string(k.label));
    }
    // The second filter list puts each rarity one place above its own index, so v - 1 turns a
    // filter value into its row in STR_RARE.
    for (int v = ToInt(EN_SLCT_TYPE2::EN02_RARE_N); v <= ToInt(EN_SLCT_TYPE2::EN05_RARE_UR); ++v) {
        EXPECT_EQ(Common::STR_SLCT_NAMES2[v], prefix + std::string(Common::STR_RARE[v - 1]));
    }
    // These labels are written out because the tables used above have no matching word to build
    // them from.
    EXPECT_EQ(Common::STR_SLCT_NAMES[ToInt(EN_SLCT_TYPE::EN01_NONE)], "絞込み：なし");
    EXPECT_EQ(Common::STR_SLCT_NAMES[ToInt(EN_SLCT_TYPE::EN15_EPIC)], "絞込み：装備あり");
    EXPECT_EQ(Common::STR_SLCT_NAMES[ToInt(EN_SLCT_TYPE::EN16_UNEPIC)], "絞込み：装備なし");
    EXPECT_EQ(Common::STR_JOB_NAMES[ToInt(EN_JOB_TYPE::EN00_NONE)], "無職");
    EXPECT_EQ(Common::STR_SORT_NAMES[ToInt(CommonLib::EN_SORT_TYPE::EN06_ZOKUSEI_DOWN)], "並替え：属性順↓");
    EXPECT_EQ(Common::STR_SORT_NAMES2[ToInt(CommonLib::EN_SORT_TYPE2::EN03_TYPE_UP)], "並替え：種類順↑");
}

TEST(CommonTablesTest, RarityColours) {
    struct Rgb {
        float r, g, b;
    };
    // One row per rarity in table order: grey, green, blue, red. The loop is bounded by CLR_RARE,
    // so a new rarity needs a row here too. Exact float comparison works because 0, 0.5 and 1 have
    // exact binary forms.
    const Rgb expected[] = {{0.5f, 0.5f, 0.5f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}};
    for (size_t i = 0; i < Common::CLR_RARE.size(); ++i) {
        EXPECT_EQ(Common::CLR_RARE[i].r, expected[i].r) << i;
        EXPECT_EQ(Common::CLR_RARE[i].g, expected[i].g) << i;
        EXPECT_EQ(Common::CLR_RARE[i].b, expected[i].b) << i;
        EXPECT_EQ(Common::CLR_RARE[i].a, 1.0f) << i;
    }
}

}  // namespace
}  // namespace dg
