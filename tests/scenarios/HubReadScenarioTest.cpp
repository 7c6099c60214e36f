// The hub's inner windows as a player opens them: every text they show readable (inside the canvas,
// sized, not covered), over the saves the readings need.

#include <gtest/gtest.h>

#include "scenarios/BinaryScenario.h"
#include "scenarios/HubStandIns.h"

namespace dg {
namespace {

class HubReadScenario : public test::BinaryScenario,
                        public ::testing::WithParamInterface<test::HubReading> {};

TEST_P(HubReadScenario, EveryWindowOnTheWayIsReadable) {
    const Run clock = Operator("clock-set 2024-06-01T03:00:00Z");
    ASSERT_EQ(clock.code, 0) << clock.out;
    Passes("daily_first_visit.scn");
    if (GetParam().prepare != nullptr) {
        GetParam().prepare(SavePath());
        ASSERT_FALSE(HasFatalFailure());
    }
    if (GetParam().present) {
        const Run granted = Operator("item-grant " + Account() + " Jem25 25 --name プレゼント");
        ASSERT_EQ(granted.code, 0) << granted.out;
    }
    Passes(GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(Windows, HubReadScenario, ::testing::ValuesIn(test::HubReadings()),
                         test::HubReadingName);

}  // namespace
}  // namespace dg
