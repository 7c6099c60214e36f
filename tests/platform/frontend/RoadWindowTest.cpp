// The main road played in the real window, the way the headless road test plays it: the same scenario
// scripts, their taps mouse clicks at the buttons' window positions, their typing keys, their back key
// Escape; the screens photographed on the way and the save checked the same way afterwards.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "app/BackendTool.h"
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
};

TEST_F(RoadWindowTest, AFreshGuildIsNamedAndPlaysTheFirstStageToItsClearAndBackHome) {
    // Noon on the game clock on the gacha's first banner day, as the headless road test sets it.
    const DateTime serverStart = DateTime(2023, 8, 21, 3);
    const std::string db = (DataDir() / AppPaths::BACKEND_FILE_NAME).string();
    const char* clockSet[] = {"backend", "--db", db.c_str(), "clock-set", "2023-08-21T03:00:00Z"};
    std::ostringstream said;
    ASSERT_EQ(RunBackendTool(5, const_cast<char**>(clockSet), said, said), 0) << said.str();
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
                    ""}},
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
    Close();
    const auto seconds = [&](Clock::time_point t) {
        return std::chrono::duration<double>(t - setAt).count();
    };
    const DateTime gameStart = serverStart.AddHours(9);
    test::ExpectFirstStageSaved(out, AppPaths(DataDir()).SaveFilePath(), guild,
                                gameStart.AddSeconds(seconds(before) - 1.0),
                                gameStart.AddSeconds(seconds(after) + 1.0));
}

}  // namespace
}  // namespace dg
