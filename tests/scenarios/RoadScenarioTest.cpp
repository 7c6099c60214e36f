// The main road as a player meets it: a fresh guild through the title and the first-play talk, a fourth
// adventurer hired by the talk's gacha draw, then the first stage of world 0 played to its clear and its loot
// taken home into the boxes.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/util/DateTime.h"
#include "scenarios/BinaryScenario.h"
#include "scenarios/RoadChecks.h"

namespace dg {
namespace {

using Clock = std::chrono::system_clock;

class RoadScenario : public test::BinaryScenario {};

TEST_F(RoadScenario, TheFirstMainStageFromAFreshFolderToItsLootInTheBoxes) {
    // Noon on the game clock on the gacha's first banner day, far from the day's turn, so both launches
    // share one day.
    const DateTime serverStart = DateTime(2023, 8, 21, 3);
    const Run set = Operator("clock-set 2023-08-21T03:00:00Z");
    ASSERT_EQ(set.code, 0) << set.out;
    const Clock::time_point setAt = Clock::now();

    Passes("gacha_first_draw.scn");
    test::FirstDrawGuild guild;
    test::ExpectFirstDrawSaved(SavePath(), guild);
    ASSERT_FALSE(HasFatalFailure());

    const Clock::time_point before = Clock::now();
    const Run run = Script("road_main_first_stage.scn");
    const Clock::time_point after = Clock::now();
    ASSERT_EQ(run.code, 0) << run.out;
    ASSERT_NE(run.out.find("scenario passed"), std::string::npos) << run.out;
    const auto seconds = [&](Clock::time_point t) {
        return std::chrono::duration<double>(t - setAt).count();
    };
    const DateTime gameStart = serverStart.AddHours(9);
    test::ExpectFirstStageSaved(run.out, SavePath(), guild, gameStart.AddSeconds(seconds(before) - 1.0),
                                gameStart.AddSeconds(seconds(after) + 1.0));
}

}  // namespace
}  // namespace dg
