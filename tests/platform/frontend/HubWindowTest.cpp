// The hub's inner windows read in the real window: the same readings the headless scenarios make, their
// taps mouse clicks at the buttons' window positions and their back key Escape; each window they read is
// photographed once its tween has played out, its texts checked pixel and glyph, and its buttons' faces.

#include <gtest/gtest.h>

#include "platform/frontend/GameWindowFixture.h"
#include "platform/storage/AppPaths.h"
#include "scenarios/HubStandIns.h"

namespace dg {
namespace {

class HubWindowTest : public test::GameWindowFixture,
                      public ::testing::WithParamInterface<test::HubReading> {};

TEST_P(HubWindowTest, EveryWindowOnTheWayIsReadOnTheScreen) {
    SetServerClock("2024-06-01T03:00:00Z");
    // Stand-in for the first visit the road window test plays in the window: the guild named, the talk
    // read, the first draw made.
    PlayHeadless("daily_first_visit.scn");
    ASSERT_FALSE(HasFatalFailure());
    if (GetParam().prepare != nullptr) {
        GetParam().prepare(AppPaths(DataDir()).SaveFilePath());
        ASSERT_FALSE(HasFatalFailure());
    }
    if (GetParam().present) {
        Operator({"item-grant", Account(), "Jem25", "25", "--name", "プレゼント"});
    }
    Launch(360, 640);
    ASSERT_FALSE(HasFatalFailure());
    PlayReading(GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(Windows, HubWindowTest, ::testing::ValuesIn(test::HubReadings()),
                         test::HubReadingName);

}  // namespace
}  // namespace dg
