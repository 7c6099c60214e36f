// The gacha as a player meets it: the first draw inside the receptionists' talk, the free draws, a
// ten-draw paid by the operator's compensation, the banners of the next day and the special banner.

#include <gtest/gtest.h>

#include <string>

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
