// The character encyclopedia: the event characters dated on the game clock, the job and rarity filters
// and the rarity sorts (not kept), the five-a-row list and the level-100 detail.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "collections/encyclopedia/AllCharListWindow.h"
#include "collections/encyclopedia/AllCharcterCell.h"
#include "collections/encyclopedia/EncycFixture.h"
#include "core/Common.h"
#include "core/ui/ImageFilled.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;
using Entry = std::pair<int, int>;  // rarity, row

// PUB_Init builds the list for a given date from the current tables, and the filter and sort
// buttons then make a view of it. The tests read both: Master for what is listed on a date, View
// for what the filter and sort leave and in which order.
class AllCharList : public test::EncycFixture {
protected:
    AllCharListWindow& Wind() { return *built.chars; }
    // Reduces the records to pairs, so that a whole view can be compared with a literal list,
    // order included.
    std::vector<Entry> View() {
        std::vector<Entry> entries;
        for (const auto& c : Wind().Box().View()) {
            entries.emplace_back(c->m_Rare, c->m_Idx);
        }
        return entries;
    }
    // Searches the full list and not the view, so a filter in force has no effect on the answer.
    bool Listed(int rare, int idx) {
        for (const auto& c : Wind().Box().Master()) {
            if (c->m_Rare == rare && c->m_Idx == idx) {
                return true;
            }
        }
        return false;
    }
    // N rows of jobs 1 and 2, an R of job 3, an SR of job 4 and two URs of jobs 1 and 2.
    static std::shared_ptr<MasterTables> SmallTables() {
        // Works on a copy, so the tables in the store keep their full length for other tests. The
        // resize keeps the first rows as they are, and then only their jobs are replaced.
        auto tables = std::make_shared<MasterTables>(*MasterStore::Tables());
        const std::vector<std::vector<int>> jobs = {{1, 2}, {3}, {4}, {1, 2}};
        for (std::size_t r = 0; r < jobs.size(); ++r) {
            tables->m_CharInfo[r].get.resize(jobs[r].size());
            for (std::size_t k = 0; k < jobs[r].size(); ++k) {
                tables->m_CharInfo[r].get[k].Job = jobs[r][k];
            }
        }
        return tables;
    }
};

TEST_F(AllCharList, TheEventCharactersJoinOnTheirDaysOnTheGameClock) {
    struct Case {
        DateTime now;
        bool rows76And77;
        bool row78;
    };
    // The times stand on both sides of each start: the last minute of 28 December and midnight of
    // the 29th for rows 76 and 77, the last second of the year and midnight of 1 January 2024 for
    // row 78. The 2030 case shows that the rows stay once they have joined.
    const Case cases[] = {
        {DateTime(2023, 12, 28, 23, 59), false, false},
        {DateTime(2023, 12, 29), true, false},
        {DateTime(2023, 12, 31, 23, 59, 59), true, false},
        {DateTime(2024, 1, 1), true, true},
        {DateTime(2030, 5, 1), true, true},
    };
    std::size_t all = 0;
    for (const auto& info : mng->m_PrmMng->m_CharInfo) {
        all += info.get.size();
    }
    // Row 79 is the undated neighbour checked below, so the table needs at least 80 rows for the
    // test to mean anything.
    ASSERT_GT(mng->m_PrmMng->m_CharInfo[3].get.size(), 79u) << "the UR table holds the dated rows";
    for (const Case& c : cases) {
        // The same window is initialised again for each date, so each call has to rebuild the list
        // from nothing.
        Wind().PUB_Init(c.now);
        EXPECT_EQ(Listed(3, 76), c.rows76And77) << c.now.Year();
        EXPECT_EQ(Listed(3, 77), c.rows76And77) << c.now.Year();
        EXPECT_EQ(Listed(3, 78), c.row78) << c.now.Year();
        // The rows just before and just after the dated ones are listed on each of the dates.
        EXPECT_TRUE(Listed(3, 75) && Listed(3, 79));
        // Two rows wait for the first date and one for the second: 3 are hidden on 28 December, 1
        // from the 29th, none from 1 January. The size check rules out that anything else is
        // missing or listed twice.
        const std::size_t hidden = (c.rows76And77 ? 0 : 2) + (c.row78 ? 0 : 1);
        EXPECT_EQ(Wind().Box().Master().size(), all - hidden);
    }
}

TEST_F(AllCharList, AURTableTooShortForTheDatedRowsListsEveryRow) {
    auto tables = SmallTables();
    // With 77 rows the last index is 76, so 77 and 78 do not exist and must not be looked up when
    // the dates are applied.
    tables->m_CharInfo[3].get.resize(77);
    UseTables(tables);
    Wind().PUB_Init(DateTime(2020, 1, 1));
    EXPECT_TRUE(Listed(3, 75));
    EXPECT_FALSE(Listed(3, 76));  // the one dated row it has is still waiting
    // Now the last index is 75 and no dated row is left, so even a date before the events lists
    // all 2 + 1 + 1 + 76 rows.
    tables->m_CharInfo[3].get.resize(76);
    UseTables(tables);
    Wind().PUB_Init(DateTime(2020, 1, 1));
    EXPECT_EQ(Wind().Box().Master().size(), 2u + 1u + 1u + 76u);
}

TEST_F(AllCharList, FiltersKeepAJobOrARarityAndSortsOrderByRarityAlone) {
    UseTables(SmallTables());
    Wind().PUB_Init(DateTime(2025, 1, 1));
    // The unsorted order: by rarity from N to UR, and by row within a rarity.
    const std::vector<Entry> master = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {3, 0}, {3, 1}};
    struct Case {
        int filter;
        int sort;
        std::vector<Entry> view;
    };
    // Filters 1 to 4 keep a job across the rarities and 5 to 8 keep one rarity. Filter 1 thus
    // finds row 0 of both N and UR, the two characters of job 1. Sort 1 is the reverse of the
    // unsorted order.
    const Case cases[] = {
        {0, 0, master},           {0, 1, {{3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 1}, {0, 0}}},
        {8, 0, {{3, 0}, {3, 1}}}, {8, 1, {{3, 1}, {3, 0}}},
        {1, 0, {{0, 0}, {3, 0}}}, {2, 1, {{3, 1}, {0, 1}}},
        {4, 0, {{2, 0}}},         {5, 0, {{0, 0}, {0, 1}}},
        {6, 0, {{1, 0}}},         {0, 4, master},  // sorts 4 and 5 and filters 9 to 16 change nothing
        {16, 5, master},          {9, 0, master},
    };
    for (const Case& c : cases) {
        // Sort and filter go back to 0 first, so each case starts from the full list and does not
        // inherit the choice of the case before.
        Wind().BTN_SortChoose(0);
        Wind().BTN_SelectChoose(0);
        Wind().BTN_SelectChoose(c.filter);
        Wind().BTN_SortChoose(c.sort);
        EXPECT_EQ(View(), c.view) << c.filter << "/" << c.sort;
        EXPECT_EQ(TextOf(Wind().m_SelectText), Common::STR_SLCT_NAMES[c.filter]);
        EXPECT_EQ(TextOf(Wind().m_SortText), Common::STR_SORT_NAMES[c.sort]);
    }

    // The rarity sorts: every UR first, then SR, R and N (and the reverse), whatever the filter.
    Wind().BTN_SelectChoose(0);
    Wind().BTN_SortChoose(2);
    // Only the rarities are compared, because the order of characters of equal rarity is not part
    // of what is checked here.
    std::vector<int> rares;
    for (const Entry& e : View()) {
        rares.push_back(e.first);
    }
    EXPECT_EQ(rares, (std::vector<int>{3, 3, 2, 1, 0, 0}));
    Wind().BTN_SortChoose(3);
    Wind().BTN_SelectChoose(2);  // a filter choice filters, then sorts again
    // Job 2 leaves one N and one UR, so there is no tie, and rising rarity gives exactly this
    // order.
    EXPECT_EQ(View(), (std::vector<Entry>{{0, 1}, {3, 1}}));
}

TEST_F(AllCharList, AChoiceAlreadyInForceOnlyClosesItsPanelAndTheChoicesOutliveADayCheck) {
    UseTables(SmallTables());
    Wind().PUB_Init(DateTime(2025, 1, 1));
    Wind().BTN_SelectChoose(8);
    Wind().BTN_SortChoose(1);
    auto& list = *Wind().m_scroller;
    list.SetScrollOffset(0.0f);
    Wind().BTN_SelectOpen();
    ASSERT_TRUE(Wind().m_SelectWind->IsOn());
    // A copy taken before the tap, so the check below compares with the view as it stood then.
    const auto before = Wind().Box().View();
    Wind().BTN_SelectChoose(8);
    EXPECT_FALSE(Wind().m_SelectWind->IsOn());
    EXPECT_EQ(Wind().Box().View(), before);  // the same records: nothing was rebuilt

    Wind().PUB_Init(DateTime(2025, 1, 2));  // the next day check rebuilds the list, modes kept
    EXPECT_EQ(Wind().SelectMode(), 8);
    EXPECT_EQ(Wind().SortMode(), 1);
    // Filter 8 leaves the two URs and sort 1 reverses them, so both choices must have been applied
    // to the rebuilt list and not just kept as numbers.
    EXPECT_EQ(View(), (std::vector<Entry>{{3, 1}, {3, 0}}));
    EXPECT_EQ(TextOf(Wind().m_SelectText), "絞込み：UR");
}

TEST_F(AllCharList, RowsOfFiveHideTheCellsPastTheEndAndATapOpensTheDetail) {
    UseTables(SmallTables());
    Wind().PUB_Init(DateTime(2025, 1, 1));
    ListView& list = *Wind().m_scroller;
    // Six characters at five a row need two rows. The second is named for its range 5 to 9
    // although only entry 5 exists, and its other four cells are hidden.
    ASSERT_EQ(list.NumberOfCells(), 2);
    EXPECT_EQ(list.CellViewAt(1)->GetGameObject().Name(), "Cell 5 to 9");
    EXPECT_EQ(Shown<AllCharcterCell>(list, 0), std::vector<bool>(5, true));
    EXPECT_EQ(Shown<AllCharcterCell>(list, 1), (std::vector<bool>{true, false, false, false, false}));

    // The row's cells get their references at every fill, so a reused row taps into this window.
    auto* row = dynamic_cast<AllCharcterCell*>(list.CellViewAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->m_Init);
    // The first cell of the second row is entry 5, the last one: UR row 1, whose job is 2. The
    // icon, rarity material and job sprite below follow from that.
    AllCharcterRowCell& cell = *row->m_RowCells[0];
    EXPECT_EQ(cell.Data()->m_Rare, 3);
    EXPECT_EQ(cell.m_Img->SpriteKey(), mng->m_PrmMng->m_CharInfo[3].get[1].Icon);
    EXPECT_EQ(cell.m_Mat->MaterialKey(), mng->m_PrmMng->m_RareMat[3]);
    EXPECT_EQ(cell.m_Mat->SpriteKey(), mng->m_PrmMng->m_JobMat[2]);
    EXPECT_EQ(cell.m_Btn->OnClick().ListenerCount(), 2u);
    // Invoking the click event runs its listeners as a tap would; the detail must then show the
    // job of this cell's character.
    cell.m_Btn->OnClick().Invoke();
    EXPECT_TRUE(Wind().m_DetailWind->IsOn());
    EXPECT_EQ(TextOf(Wind().m_DetailJob), "魔法使い");
}

TEST_F(AllCharList, TheDetailShowsTheWholeSumsAtLevel100AndSwapsTheCloseButtons) {
    auto tables = SmallTables();
    // A reference into the copied tables, filled before UseTables hands them over. It is the only
    // SR row, the one BTN_DetailOpen asks for below.
    ST_CHAR_DETAIL& row = tables->m_CharInfo[2].get[0];
    row.Name = "テスト";
    row.BaseHp = 100;
    row.BiasHp = 12.345f;  // 1334.5 at level 100, shown cut
    row.BaseAtk = 20;
    row.BiasAtk = 0.29f;  // 29 in single precision (28.99... in double)
    row.BaseVit = 700;
    row.BiasVit = 0.0f;
    // 0.5 + 0.0125 * 100 = 1.75 at level 100. The text rounds it to 1.8, while the gauge takes the
    // exact value: 1.75 of 2 is 0.875.
    row.BaseAtkSpd = 0.5f;
    row.BiasAtkSpd = 0.0125f;
    // In the source this is a backslash followed by an n, two characters as the table text holds
    // them; the window has to turn them into a real line break.
    row.PushibMes = "一行目\\n二行目";
    row.Skill1Sec = 12;
    row.Skill2Sec = 30;
    UseTables(tables);
    Wind().PUB_Init(DateTime(2025, 1, 1));
    // Job 4, rarity 2, row 0: the record is made by hand, so the detail opens without a cell or a
    // tap.
    Wind().BTN_DetailOpen(AllCharcterData{4, 2, 0});

    EXPECT_EQ(TextOf(Wind().m_DetailName), "テスト");
    EXPECT_EQ(TextOf(Wind().m_DetailRare), mng->m_PrmMng->m_CharInfo[2].Rare);
    EXPECT_EQ(TextOf(Wind().m_DetailJob), "盗賊");
    EXPECT_EQ(TextOf(Wind().m_DetailHP), "1334");
    // 20 + 29. If the growth were worked out in double precision and cut, it would be 28 and the
    // text would read 48.
    EXPECT_EQ(TextOf(Wind().m_DetailATK), "49");
    EXPECT_EQ(TextOf(Wind().m_DetailVIT), "700");
    EXPECT_EQ(TextOf(Wind().m_DetailSPD), "1.8");
    EXPECT_EQ(TextOf(Wind().m_DetailPushibMes), "一行目\n二行目");
    EXPECT_EQ(TextOf(Wind().m_DetailWazaSec1), "12");
    EXPECT_EQ(TextOf(Wind().m_DetailWazaSec2), "30");
    // The gauge uses the sum before it is cut, 1334.5, although the text beside it shows 1334.
    EXPECT_FLOAT_EQ(Wind().m_DetailHPGage->FillAmount(), 1334.5f / 9999.0f);
    EXPECT_FLOAT_EQ(Wind().m_DetailVITGage->FillAmount(), 1.0f);  // 700 / 500, capped
    EXPECT_FLOAT_EQ(Wind().m_DetailSPDGage->FillAmount(), 0.875f);
    EXPECT_TRUE(Wind().m_DetailCloseBtn->ActiveSelf());
    EXPECT_FALSE(Wind().m_CloseBtn->ActiveSelf());

    // The window is turned off directly and not through a button, so the swap back to the list's
    // close button must follow from the window going off.
    Wind().m_DetailWind->TurnOff();
    EXPECT_FALSE(Wind().m_DetailCloseBtn->ActiveSelf());
    EXPECT_TRUE(Wind().m_CloseBtn->ActiveSelf());
}

}  // namespace
}  // namespace dg
