// The daily cycle as a player meets it: the first-play talk, the login bonus and the day's quests across
// launches, the day turning while the hub is open, and the Christmas card on its day.

#include <gtest/gtest.h>

#include <string>

#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class DailyScenario : public test::BinaryScenario {
protected:
    void ClockSet(const std::string& utc) {
        const Run run = Operator("clock-set " + utc);
        ASSERT_EQ(run.code, 0) << run.out;
    }
};

TEST_F(DailyScenario, TheTutorialOnceThenALoginDayAcrossLaunches) {
    Passes("daily_first_visit.scn");
    Passes("daily_next_day.scn");
    Passes("daily_same_day.scn");
}

TEST_F(DailyScenario, TheDayTurnsWithTheHubOpen) {
    Passes("daily_first_visit.scn");
    ClockSet("2030-01-10T14:59:00Z");  // 23:59:00 on the game clock
    Passes("daily_day_change_open.scn");
}

TEST_F(DailyScenario, TheChristmasCardOnItsDay) {
    ClockSet("2024-01-20T03:00:00Z");
    Passes("daily_first_visit.scn");
    ClockSet("2024-01-21T03:00:00Z");  // 12:00 on the game clock
    Passes("daily_xmas.scn");
}

}  // namespace
}  // namespace dg
