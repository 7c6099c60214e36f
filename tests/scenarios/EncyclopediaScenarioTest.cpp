// The encyclopedia as a player meets it: the dated characters on the server clock, seen and unseen
// monsters with a leaf filter reversed, and a weapon at level 100 with its recipe hint.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/AppPaths.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class EncyclopediaScenario : public test::BinaryScenario {
protected:
    void ClockSet(const std::string& utc) {
        const Run run = Operator("clock-set " + utc);
        ASSERT_EQ(run.code, 0) << run.out;
    }
    // The encyclopedia's choices are never kept, and not in the character box's entries either.
    void ExpectNoChoicesKept() {
        Preferences prefs(AppPaths(DataDir()).PreferencesPath());
        EXPECT_FALSE(prefs.HasKey("KeyListSort"));
        EXPECT_FALSE(prefs.HasKey("KeyListSlct"));
        SaveFile save(SavePath());
        EXPECT_FALSE(save.HasKey("KeyWpnListSort") || save.HasKey("KeyWpnListSlct"));
    }
};

TEST_F(EncyclopediaScenario, TheDatedCharactersJoinOnTheServerClock) {
    // 23:55 on 2023-12-28, then midnight of 2023-12-29 and of 2024-01-01, on the game clock.
    ClockSet("2023-12-28T14:55:00Z");
    Passes("daily_first_visit.scn");
    Passes("encyc_chars_1228.scn");
    ClockSet("2023-12-28T15:00:00Z");
    Passes("encyc_chars_1229.scn");
    ClockSet("2023-12-31T15:00:00Z");
    Passes("encyc_chars_0101.scn");
    ExpectNoChoicesKept();
}

TEST_F(EncyclopediaScenario, SeenAndUnseenMonstersUnderALeafFilterReversed) {
    Passes("daily_first_visit.scn");
    // Stands in for finished runs: the battle's kill list with monsters 0 (three kills) and 3 (one).
    ASSERT_TRUE(SaveFile(SavePath()).SetIntList("KeyKillMonster", {3, 0, 0, 1}));
    Passes("encyc_monsters.scn");
    SaveFile save(SavePath());
    EXPECT_EQ(save.GetIntList("KeyKillMonster"), (std::vector<int>{3, 0, 0, 1}));
    ExpectNoChoicesKept();
}

TEST_F(EncyclopediaScenario, AWeaponAtLevel100WithItsRecipeHint) {
    Passes("daily_first_visit.scn");
    Passes("encyc_wepon.scn");
}

}  // namespace
}  // namespace dg
