// The gacha as a player meets it: the first draw inside the receptionists' talk, the free draws, a
// ten-draw paid by the operator's compensation, the banners of the next day and the special banner.

#include <gtest/gtest.h>

#include <string>

#include "core/records/CharcterData.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class GatyaScenario : public test::BinaryScenario {
protected:
    void OperatorOk(const std::string& command) {
        const Run run = Operator(command);
        ASSERT_EQ(run.code, 0) << command << ": " << run.out;
    }
};

TEST_F(GatyaScenario, TheFirstDrawTheFreeDrawsATenDrawAndTheNextDaysBanners) {
    OperatorOk("clock-set 2023-08-21T03:00:00Z");  // 12:00 on the game clock, day 0 of the banners
    Passes("gacha_first_draw.scn");
    {
        SaveFile save(SavePath());
        const std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
        const StringGrid party = save.GetStringGrid("KeyParty", {});
        ASSERT_EQ(box.size(), 4u);
        ASSERT_EQ(party.size(), 5u);
        EXPECT_EQ(party[0][3], box[3].m_ID) << "the drawn character fills the party's fourth place";
        EXPECT_TRUE(box[3].m_SlotUse1);
    }
    Passes("gacha_free.scn");
    OperatorOk("user-set " + Account() + " Hoten 50");
    Passes("gacha_ten.scn");
    Passes("gacha_next_day.scn");
}

TEST_F(GatyaScenario, TheSpecialBannerShowsWhenTheOperatorSwitchesItOn) {
    Passes("daily_first_visit.scn");
    OperatorOk("title-set SPGatya true");
    Passes("gacha_special.scn");
}

}  // namespace
}  // namespace dg
