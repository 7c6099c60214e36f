// The main road played in the real window, the way the headless road test plays it: the same scenario
// scripts, their taps mouse clicks at the buttons' window positions, their typing keys, their back key
// Escape; the screens photographed on the way and the save checked the same way afterwards; then back home
// each window of the menu opened with the mouse and read.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/frontend/GameWindowFixture.h"
#include "platform/storage/AppPaths.h"
#include "platform/util/DateTime.h"
#include "scenarios/RoadChecks.h"

namespace dg {
namespace {

using Clock = std::chrono::system_clock;

// A screen photographed after a scenario command: these objects show, and every text below `texts`.
struct Shot {
    std::string after;  // the command's line as written; lines that repeat are taken in order
    std::string label;
    std::vector<std::string> objects;
    std::string texts;
};

class RoadWindowTest : public test::GameWindowFixture {
protected:
    // Plays the script; each shot is taken after its command, and every shot must be taken.
    void PlayWithShots(const std::string& script, const std::vector<Shot>& shots, std::string& out) {
        std::size_t next = 0;
        const int code = Play(script, out, [&](const ScenarioCommand& cmd) {
            if (next >= shots.size() || cmd.source != shots[next].after) {
                return;
            }
            const Shot& shot = shots[next++];
            const Pick objects = Objects(shot.objects);
            const Pick texts = shot.texts.empty() ? Pick([](const DrawList::Item&) { return false; })
                                                  : TextsUnder(shot.texts);
            const Drawn drawn =
                ExpectDrawn(shot.label, [&](const DrawList::Item& i) { return objects(i) || texts(i); });
            EXPECT_GE(drawn.checked, static_cast<int>(shot.objects.size()) + (shot.texts.empty() ? 0 : 1))
                << shot.label << ": not everything named is drawn";
            EXPECT_GT(drawn.japanese, 0) << shot.label;
        });
        EXPECT_EQ(code, 0) << out;
        EXPECT_EQ(next, shots.size())
            << script << ": the screens after " << (next < shots.size() ? shots[next].after : "")
            << " were not reached";
    }
    // Each window of the home's menu and of the hub's buttons around it opened with the mouse, and every
    // window it opens read and closed as a person closes it, the one over the others first (the friends'
    // list opens the guild's own profile over it on a first visit): with the back key, or with its own
    // close button where the back key passes the window by. The alchemy stays locked at this rank.
    void ReadEveryMenuWindow() {
        ASSERT_TRUE(RunUntil([&] { return OpenWindows().empty(); }, 5.0)) << OpenWindows().front();
        for (const char* button :
             {"Canvas/Menu/GatyaBtn", "Canvas/Menu/DungeonBtn", "Canvas/Menu/CharBoxBtn",
              "Canvas/Menu/WeponBtn", "Canvas/Menu/ItemBtn", "Canvas/Menu/ShopBtn", "Canvas/Menu/AllListBtn",
              "Canvas/Menu/HelpBtn", "Canvas/Menu/ConfigBtn", "Canvas/Windows/Quest/QuestBtn",
              "Canvas/Windows/PrezentBtn", "Canvas/Windows/FriendBtn", "Canvas/Windows/GuildBtn"}) {
            SCOPED_TRACE(button);
            Click(button);
            ASSERT_TRUE(RunUntil([&] { return !OpenWindows().empty(); }, 2.0)) << "no window opened";
            for (int guard = 0; !OpenWindows().empty() && guard < 4; ++guard) {
                const std::string window = OpenWindows().back();
                ReadWindow(window);
                // The friends' ID field and the profile's icon show what the player typed or chose, and
                // nothing before that: a hint there would need the game to tell it from the value.
                if (!window.starts_with("Canvas/Windows/Friend")) {
                    ExpectLaidOut(window);
                }
                // The back key passes the friends' windows by (it would ask to quit): their own close button.
                if (window.starts_with("Canvas/Windows/Friend")) {
                    Click(window + "/BtnClose");
                } else {
                    PressKey(DesktopWindow::Key::Escape);
                }
                const auto open = [&] {
                    const auto now = OpenWindows();
                    return std::find(now.begin(), now.end(), window) != now.end();
                };
                ASSERT_TRUE(RunUntil([&] { return !open(); }, 3.0)) << window << " stays open";
            }
            ASSERT_TRUE(OpenWindows().empty()) << OpenWindows().front() << " stays open";
        }
    }
};

TEST_F(RoadWindowTest, AFreshGuildIsNamedPlaysTheFirstStageToItsClearAndBackAndReadsEveryMenuWindow) {
    // Noon on the game clock on the gacha's first banner day, as the headless road test sets it.
    const DateTime serverStart = DateTime(2023, 8, 21, 3);
    SetServerClock("2023-08-21T03:00:00Z");
    ASSERT_FALSE(HasFatalFailure());
    const Clock::time_point setAt = Clock::now();

    // The first launch: the title, the guild name typed, the home's first-play talk, its draw and pick.
    Launch(360, 640);
    ASSERT_FALSE(HasFatalFailure());
    std::string out;
    PlayWithShots("gacha_first_draw.scn",
                  {{"wait-until inactive Canvas/LoadCover timeout 10",
                    "name",
                    {"Canvas/GildSettingWind/BtnOK"},
                    "Canvas/GildSettingWind"},
                   {"wait-until inactive Canvas/InfoWind timeout 5",
                    "title",
                    {"Canvas/PlayBtn", "Canvas/Menu/BtnConfig/Text", "Canvas/Menu/Hikitugi/BtnData/Text"},
                    ""},
                   // The talk's first draw: the gacha shows over the receptionists' backdrop.
                   {"expect active Canvas/Windows/GatyaWind",
                    "gacha",
                    {"Canvas/Windows/GatyaWind/Banner1/SingleBtn", "Canvas/Windows/GatyaWind/CloseBtn"},
                    "Canvas/Windows/GatyaWind"}},
                  out);
    ASSERT_FALSE(HasFailure());
    Close();
    test::FirstDrawGuild guild;
    test::ExpectFirstDrawSaved(AppPaths(DataDir()).SaveFilePath(), guild);
    ASSERT_FALSE(HasFatalFailure());

    // The second launch: the home, the first stage's battle, its result and back home.
    Launch(360, 640);
    ASSERT_FALSE(HasFatalFailure());
    const Clock::time_point before = Clock::now();
    PlayWithShots(
        "road_main_first_stage.scn",
        {{"wait-until inactive Canvas/HomeWindows/InformationWind timeout 5",
          "home",
          {"Canvas/Header/Name", "Canvas/Header/Gold/Text", "Canvas/Menu/DungeonBtn",
           "Canvas/Menu/GatyaBtn/Text"},
          "Canvas/Party"},
         {"wait-until inactive Canvas/TutorialWind timeout 2",
          "battle",
          {"Canvas/Party0/Name", "Canvas/Party0/HPText", "Canvas/Party3/Name", "Canvas/Party3/HPText"},
          ""},
         {"dump Canvas/ClearWind/ResultPanel", "result", {"Canvas/ClearWind/ResultBtn2"}, "Canvas/ClearWind"},
         {"wait-until inactive Canvas/LoadCover timeout 10",
          "back-home",
          {"Canvas/Header/Name", "Canvas/Header/Rank/Text", "Canvas/Menu/RePlayBtn"},
          "Canvas/Header"}},
        out);
    const Clock::time_point after = Clock::now();
    ASSERT_FALSE(HasFailure());
    const auto seconds = [&](Clock::time_point t) {
        return std::chrono::duration<double>(t - setAt).count();
    };
    const DateTime gameStart = serverStart.AddHours(9);
    // Every set is in the file when it returns: the save is read while the game still runs.
    test::ExpectFirstStageSaved(out, AppPaths(DataDir()).SaveFilePath(), guild,
                                gameStart.AddSeconds(seconds(before) - 1.0),
                                gameStart.AddSeconds(seconds(after) + 1.0));

    // Back home, every window of the menu.
    ReadEveryMenuWindow();
}

}  // namespace
}  // namespace dg
