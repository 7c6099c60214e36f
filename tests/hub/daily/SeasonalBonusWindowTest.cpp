/*
 * Plays the Christmas card and New Year bonus windows through their public calls and button
 * handlers, then reads the outcome from window fields, the save, the gem count and the call log.
 * Tests that need known prizes write a grid under XmasDataKey before PUB_Init, which takes a saved
 * grid over as it stands. A box is opened in two steps: BTN_SelectPrezent raises the confirmation
 * and BTN_Exec pays. After that the day is closed until PUB_DayChange opens it again.
 */
#include <gtest/gtest.h>

#include <map>

#include "hub/daily/DailyFixture.h"
#include "hub/daily/NewYearBounusWindow.h"
#include "hub/daily/XmasCardWindow.h"

namespace dg::test {
namespace {

// Tallies the boxes by type, so two grids compare equal whatever their order. A type that does not
// occur gets no entry, so comparing whole maps fails on an unexpected type as well as on a wrong
// count.
template <class W>
std::map<int, int> Kinds(const std::vector<SeasonalBox>& grid) {
    std::map<int, int> counts;
    for (const SeasonalBox& b : grid) {
        ++counts[b.type];
    }
    return counts;
}

class SeasonalTest : public DailyFixture {
protected:
    XmasCardWindow* BuildXmas() { return XmasCardWindow::Build(Holder(), Mng(), nullptr); }
};

TEST_F(SeasonalTest, AFirstGridHoldsTheTableCountsClosedAndSaved) {
    StartReturning();
    XmasCardWindow* xmas = BuildXmas();
    xmas->PUB_Init();
    ASSERT_EQ(xmas->m_XmasData.size(), 35u);
    // The expected counts must add up to the grid size checked above: 8+7+5+3+2+1+7+1+1 = 35. The
    // New Year counts below add up to 21 in the same way.
    EXPECT_EQ(Kinds<XmasCardWindow>(xmas->m_XmasData),
              (std::map<int, int>{{0, 8}, {1, 7}, {2, 5}, {3, 3}, {4, 2}, {5, 1}, {6, 7}, {7, 1}, {8, 1}}));
    EXPECT_EQ(Save().GetRecords<SeasonalBox>("XmasDataKey"), xmas->m_XmasData);
    EXPECT_TRUE(xmas->m_DayOpen);
    EXPECT_FALSE(xmas->m_EndLabel->ActiveSelf());

    NewYearBounusWindow* ny = NewYearBounusWindow::Build(Holder(), Mng(), nullptr);
    ny->PUB_Init();
    ASSERT_EQ(ny->m_NewYearData.size(), 21u);
    EXPECT_EQ(Kinds<NewYearBounusWindow>(ny->m_NewYearData),
              (std::map<int, int>{{0, 7}, {1, 5}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}}));
    // Once saved the order stays.
    const std::vector<SeasonalBox> saved = ny->m_NewYearData;
    NewYearBounusWindow* again = NewYearBounusWindow::Build(Holder(), Mng(), nullptr);
    again->PUB_Init();
    EXPECT_EQ(again->m_NewYearData, saved);
}

TEST_F(SeasonalTest, OneBoxADayPaidOnceThenTheDayChange) {
    StartReturning();
    std::vector<SeasonalBox> grid(35, SeasonalBox{0, false});
    grid[0] = {5, false};  // 50 gems
    Save().SetRecords("XmasDataKey", grid);
    XmasCardWindow* xmas = BuildXmas();
    xmas->PUB_Init();
    const int gems = Mng().PUB_GetJemCoin();
    xmas->BTN_SelectPrezent(0);
    EXPECT_TRUE(xmas->m_CheckWind->IsOn());
    xmas->BTN_Exec();
    EXPECT_FALSE(xmas->m_CheckWind->IsOn());
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 50);
    // The default passed here is the opposite of the expected value, so a missing key fails the
    // check instead of passing by accident.
    EXPECT_FALSE(Save().GetBool("XmasDataDayKey", true));
    EXPECT_TRUE(Save().GetRecords<SeasonalBox>("XmasDataKey")[0].get);
    EXPECT_TRUE(xmas->m_EndLabel->ActiveSelf());
    // A second press of the confirmation pays nothing more.
    xmas->BTN_Exec();
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 50);
    // The payment and the saves are checked straight after BTN_Exec; the item popup and the
    // swapped box picture are checked only after these 0.6 s of frames.
    Run(0.6);
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen xmas/prize5 ジェムコイン 50枚"));
    EXPECT_FALSE(xmas->m_BoxRects[0]->ActiveSelf());
    EXPECT_TRUE(xmas->m_ResultImgs[0]->GetGameObject().ActiveSelf());

    xmas->BTN_SelectPrezent(1);
    EXPECT_EQ(Toast(), "本日分は開封済みです！");
    EXPECT_FALSE(xmas->m_CheckWind->IsOn());
    // Setting the selection by hand goes round the refusal in BTN_SelectPrezent and shows that
    // BTN_Exec checks the closed day itself.
    xmas->m_SelectID = 1;
    xmas->BTN_Exec();  // not open today
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 50);
    EXPECT_FALSE(xmas->m_XmasData[1].get);

    xmas->PUB_DayChange();
    EXPECT_TRUE(xmas->m_DayOpen);
    EXPECT_TRUE(Save().GetBool("XmasDataDayKey", false));
    EXPECT_TRUE(xmas->m_ThisWind->IsOn());
    EXPECT_FALSE(xmas->m_EndLabel->ActiveSelf());
    xmas->BTN_SelectPrezent(0);  // opened: ignored
    EXPECT_FALSE(xmas->m_CheckWind->IsOn());
    xmas->BTN_SelectPrezent(1);
    xmas->BTN_Exec();
    // Box 1 is of type 0 and pays 1 gem, which makes 50 + 1 over the starting amount.
    EXPECT_EQ(Mng().PUB_GetJemCoin(), gems + 51);
}

TEST_F(SeasonalTest, TheDayChangeWithoutInitDoesNothing) {
    StartReturning();
    Save().SetBool("NewYearDataDayKey", false);
    NewYearBounusWindow* ny = NewYearBounusWindow::Build(Holder(), Mng(), nullptr);
    // PUB_Init has not run, so the call must leave the saved day flag false, the window shut and
    // no grid in the save.
    ny->PUB_DayChange();
    EXPECT_FALSE(ny->m_DayOpen);
    EXPECT_FALSE(Save().GetBool("NewYearDataDayKey", true));
    EXPECT_FALSE(ny->m_ThisWind->IsOn());
    EXPECT_FALSE(Save().HasKey("NewYearDataKey"));
}

TEST_F(SeasonalTest, TheStarRodInAFullBoxIsAddedWithTheWarning) {
    StartReturning();
    std::vector<SeasonalBox> grid(35, SeasonalBox{0, false});
    grid[3] = {8, false};
    grid[4] = {7, false};
    Save().SetRecords("XmasDataKey", grid);
    // The limit is judged on the count before the rod arrives: at 100 the rod is still added,
    // making 101, and the warning shows.
    weponList->count = 100;
    XmasCardWindow* xmas = BuildXmas();
    xmas->PUB_Init();
    xmas->BTN_SelectPrezent(3);
    xmas->BTN_Exec();
    EXPECT_TRUE(Logged("WeponListWindow.PUB_Add 1"));
    EXPECT_EQ(weponList->count, 101);
    EXPECT_TRUE(xmas->m_WeponBoxFullWind->IsOn());
    Run(0.6);
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen xmas/prize8 スターロッド LV100"));

    // The SP potion of the next day.
    xmas->PUB_DayChange();
    const int before = Mng().m_PotionNum.size() > 1 ? Mng().m_PotionNum[1] : -1;
    xmas->BTN_SelectPrezent(4);
    xmas->BTN_Exec();
    ASSERT_GT(Mng().m_PotionNum.size(), 1u);
    EXPECT_EQ(Mng().m_PotionNum[1], before + 1);
}

TEST_F(SeasonalTest, NinetyNineWeaponsTakeTheRodWithoutAWarning) {
    StartReturning();
    std::vector<SeasonalBox> grid(35, SeasonalBox{8, false});
    Save().SetRecords("XmasDataKey", grid);
    // One below the limit: the rod brings the count to exactly 100, which must not raise the
    // warning.
    weponList->count = 99;
    XmasCardWindow* xmas = BuildXmas();
    xmas->PUB_Init();
    xmas->BTN_SelectPrezent(0);
    xmas->BTN_Exec();
    EXPECT_EQ(weponList->count, 100);
    EXPECT_FALSE(xmas->m_WeponBoxFullWind->IsOn());
}

}  // namespace
}  // namespace dg::test
