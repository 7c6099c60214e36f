// Every end of a run through the game binary's --battle entry, each followed by what the save file
// (and, for the endless post, the local backend) holds afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>

#include "core/records/ST_GET_DATA.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/storage/AppPaths.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "scenarios/ScenarioOutput.h"
#include "scenarios/battle/BattleScenarioSupport.h"

namespace dg {
namespace {

// Each case prepares a save in a temporary folder, runs the game as a separate process on it, and
// compares the numbers the game printed with the records it left behind. Test and game share
// nothing in memory: the folder, the captured output and the exit code carry everything across.
// The order is therefore fixed: Prepare, then Play, then the checks, which read through Saved.
// Expected amounts come mostly from the printed screens, not from constants.
const std::string HERE = test::ScenarioFile("");

using test::Number;

class BattleEndScenario : public ::testing::Test {
protected:
    // The save as the home scene leaves it for a run: the tutorial seen, and whatever the case adds.
    void Prepare(const std::function<void(SaveFile&)>& more = {}) {
        // Local on purpose: this handle is gone before Play starts the process that opens the same
        // file.
        SaveFile save(SavePath());
        save.SetBool("KeyFirstGame", false);
        // The default argument is an empty function, and calling that would throw
        // std::bad_function_call.
        if (more) {
            more(save);
        }
    }
    // Runs the battle of `run` under `script`; returns the exit code, the output in `out`.
    int Play(const std::string& run, const std::string& script, int seed = 5) {
        const std::string log = (dir / "out.txt").string();
        // The redirection sends stdout and stderr to one log, so a failed case can show the game's
        // error messages beside its printed screens.
        const std::string cmd = std::string(DG_BINARY_PATH) + " --headless --battle " + HERE + run +
                                " --script " + HERE + script + " --seed " + std::to_string(seed) +
                                " --data-dir " + dir.Path().string() + " > " + log + " 2>&1";
        const int status = std::system(cmd.c_str());
        out = test::ReadFile(log);
        // std::system returns a wait status, not the exit code: on Linux an exit with 2 arrives as
        // 512, and the macro turns it back into 2.
        return WEXITSTATUS(status);
    }
    std::filesystem::path SavePath() const { return AppPaths(dir.Path()).SaveFilePath(); }
    // Opens the save on the first call and keeps that object for the rest of the case, so the
    // first call belongs after Play, once the game has written its results.
    SaveFile& Saved() {
        if (!saved) {
            saved = std::make_unique<SaveFile>(SavePath());
        }
        return *saved;
    }
    // The kill counts every end saves: the daily counter and the total alike, the list per monster.
    void ExpectKillCounts(bool someKills) {
        SaveFile& s = Saved();
        const int daily = s.GetInt("KeyDayliQuest4", -1);
        // The fallbacks differ so that two absent keys fail the comparison (-2 against -1) instead
        // of passing as equal.
        EXPECT_EQ(s.GetInt("KeyTotalMonster", -2), daily);
        const std::vector<int> perMonster = s.GetIntList("KeyKillMonster");
        EXPECT_GE(perMonster.size(), 476u);
        // Holds because Prepare starts from a save without kill counts; a case that seeds one of
        // these keys would have to seed the others to match.
        EXPECT_EQ(std::accumulate(perMonster.begin(), perMonster.end(), 0), daily);
        if (someKills) {
            EXPECT_GT(daily, 0);
        } else {
            // Zero kills are accepted here, but a missing key is not, since its fallback is -1.
            EXPECT_GE(daily, 0);
        }
    }
    // Nothing of the run's loot waits for the home scene.
    void ExpectNoPendingLoot() {
        for (const char* key : {"KeyTmpData", "KeyTmpData1", "KeyTmpData2", "KeyTmpData3"}) {
            EXPECT_FALSE(Saved().HasKey(key)) << key;
        }
    }

    // Declared before the save handle and so destroyed after it: the folder outlives the object
    // that points into it.
    test::TempDir dir;
    std::string out;
    std::unique_ptr<SaveFile> saved;
};

TEST_F(BattleEndScenario, AClearedMainStageWithTheDoublingGrantedAndTheChestsOpened) {
    Prepare();
    ASSERT_EQ(Play("starter_main1.json", "clear_doubled.scn"), 0) << out;
    const int wepons = Number(out, "Wepon text=\"(\\d+)\"");
    const int items = Number(out, "Item text=\"(\\d+)\"");
    // The pattern wants a line that is exactly Gold with its Text on the next line, so a longer
    // name ending in Gold does not match.
    const int shownGold = Number(out, "(?:^|\n)Gold\n  Text text=\"([\\d,]+)\"");
    // With no loot at all the doubled counts below would compare 0 with 0 and prove nothing.
    ASSERT_GT(wepons + items, 0) << out;
    SaveFile& s = Saved();
    EXPECT_TRUE(s.GetBool("KeyMainDgn0", false));
    EXPECT_EQ(s.GetInt("KeyDayliQuest0", 0), 1);
    // This key tells a granted doubling from the other clears: the refused and the abandoned offer
    // both leave it absent.
    EXPECT_EQ(s.GetInt("KeyDayliQuest2", 0), 1);
    EXPECT_GT(shownGold, 0);
    EXPECT_EQ(shownGold % 2, 0);
    EXPECT_EQ(s.GetInt("KeyGold", -1), shownGold);  // the run's gold, saved twice
    EXPECT_GE(s.GetInt("KeyRank", 0), 1);
    EXPECT_TRUE(s.HasKey("KeyExp"));
    EXPECT_TRUE(s.GetBool("KeyTmpData", false));
    // The printed count is the undoubled one: 3 weapons on the screen mean 6 records in the save.
    EXPECT_EQ(s.GetRecords<ST_GET_WPN_DATA>("KeyTmpData2").size(), static_cast<std::size_t>(2 * wepons));
    // Only an upper bound: the saved item list may be shorter than the doubled count.
    EXPECT_LE(s.GetIntList("KeyTmpData3").size(), static_cast<std::size_t>(2 * items));
    EXPECT_TRUE(s.HasKey("KeyTmpData1"));
    ExpectKillCounts(true);
}

TEST_F(BattleEndScenario, AClearedStageWithTheDoublingRefused) {
    Prepare();
    ASSERT_EQ(Play("starter_main1.json", "clear_refused.scn"), 0) << out;
    const int wepons = Number(out, "Wepon text=\"(\\d+)\"");
    const int shownGold = Number(out, "(?:^|\n)Gold\n  Text text=\"([\\d,]+)\"");
    SaveFile& s = Saved();
    EXPECT_TRUE(s.GetBool("KeyMainDgn0", false));
    EXPECT_EQ(s.GetInt("KeyGold", -1), shownGold);
    EXPECT_FALSE(s.HasKey("KeyDayliQuest2"));
    EXPECT_TRUE(s.GetBool("KeyTmpData", false));
    // One record per weapon shown, against two in the doubled case.
    EXPECT_EQ(s.GetRecords<ST_GET_WPN_DATA>("KeyTmpData2").size(), static_cast<std::size_t>(wepons));
    ExpectKillCounts(true);
}

TEST_F(BattleEndScenario, LeavingOverTheOfferStillHandsTheLootHome) {
    Prepare();
    ASSERT_EQ(Play("starter_main1.json", "clear_left_over_offer.scn"), 0) << out;
    const int wepons = Number(out, "Wepon text=\"(\\d+)\"");
    const int items = Number(out, "Item text=\"(\\d+)\"");
    ASSERT_GT(wepons + items, 0) << out;
    SaveFile& s = Saved();
    EXPECT_TRUE(s.GetBool("KeyTmpData", false));
    EXPECT_EQ(s.GetRecords<ST_GET_WPN_DATA>("KeyTmpData2").size(), static_cast<std::size_t>(wepons));
    EXPECT_LE(s.GetIntList("KeyTmpData3").size(), static_cast<std::size_t>(items));
    EXPECT_FALSE(s.HasKey("KeyDayliQuest2"));
    ExpectKillCounts(true);
}

TEST_F(BattleEndScenario, AWipedPartyKeepsItsGoldAndRankExperienceAndNoLoot) {
    Prepare();
    ASSERT_EQ(Play("wipe_main55.json", "wipe.scn"), 0) << out;
    SaveFile& s = Saved();
    EXPECT_EQ(s.GetInt("KeyGold", -1), Number(out, "(?:^|\n)Gold\n  Text text=\"([\\d,]+)\""));
    EXPECT_TRUE(s.HasKey("KeyRank"));
    // Stage keys count from 0: main stage 1 sets KeyMainDgn0, so a clear of stage 55 would have
    // set KeyMainDgn54.
    EXPECT_FALSE(s.HasKey("KeyMainDgn54"));
    EXPECT_EQ(s.GetInt("KeyDayliQuest0", 0), 1);
    ExpectNoPendingLoot();
    // The party may fall before it kills anything, so no kill is demanded.
    ExpectKillCounts(false);
}

TEST_F(BattleEndScenario, AnExpiredRuleTimerKeepsGoldAndRankExperience) {
    // The rule's limit counts game time, so at speed 4 it expires in a quarter of the wall-clock
    // time.
    Prepare([](SaveFile& s) { s.SetInt("KeyGameSpeed", 4); });
    ASSERT_EQ(Play("timer_big1.json", "timer.scn"), 0) << out;
    SaveFile& s = Saved();
    EXPECT_EQ(s.GetInt("KeyGold", -1), Number(out, "(?:^|\n)Gold\n  Text text=\"([\\d,]+)\""));
    EXPECT_GT(s.GetInt("KeyGold", -1), 0);
    EXPECT_TRUE(s.HasKey("KeyExp"));
    EXPECT_FALSE(s.HasKey("KeyBigDgn0"));
    EXPECT_EQ(s.GetInt("KeyGameSpeed", 0), 4);
    ExpectNoPendingLoot();
    ExpectKillCounts(true);
}

TEST_F(BattleEndScenario, AnEndlessRunPostsItsDistanceAboveTheBestWithTheParty) {
    // Speed 4 brings the endless run's five minutes down to about 75 seconds of wall clock.
    Prepare([](SaveFile& s) { s.SetInt("KeyGameSpeed", 4); });
    ASSERT_EQ(Play("endless.json", "endless.scn"), 0) << out;
    const int distance = Number(out, "(?:^|\n)Goal\n  Text text=\"([\\d,]+)km\"");
    ASSERT_GT(distance, 12) << out;
    SaveFile& s = Saved();
    EXPECT_FALSE(s.HasKey("KeyGold"));
    EXPECT_FALSE(s.HasKey("KeyRank"));
    EXPECT_FALSE(s.HasKey("KeyDayliQuest0"));
    ExpectNoPendingLoot();
    ExpectKillCounts(false);

    // The queue is declared first because the backend is built on it and must be destroyed before
    // it.
    MainThreadQueue queue;
    LocalBackend backend(queue);
    ASSERT_TRUE(backend.Open(AppPaths(dir.Path()).BackendDatabasePath().string()));
    const auto board = backend.Store().Board("MugenRanking10");
    // Exactly one entry means the run posted once on a fresh board; the assertion also guards the
    // front() calls below.
    ASSERT_TRUE(board && board->size() == 1u);
    EXPECT_EQ(board->front().value, distance);
    // The party is looked up under the player id of the ranking entry, which ties the two posts to
    // the same player.
    const auto data = backend.Store().UserData(board->front().playerId);
    ASSERT_TRUE(data && data->count("MugenKanri"));
    EXPECT_EQ(data->at("MugenKanri").permission, UserDataPermission::Public);
    const nlohmann::json party = nlohmann::json::parse(data->at("MugenKanri").value);
    ASSERT_EQ(party.size(), 4u);
    for (const auto& member : party) {
        // A member without a weapon is posted with the name なし (none) and level -1, not with the
        // fields left out.
        EXPECT_EQ(member["WPN_Name"], "なし");
        EXPECT_EQ(member["WPN_LV"], -1);
        EXPECT_EQ(member["LV"], 1);
    }
}

TEST_F(BattleEndScenario, ARetirementKeepsNothingButTheKillCounts) {
    Prepare();
    ASSERT_EQ(Play("starter_main1.json", "retire.scn"), 0) << out;
    SaveFile& s = Saved();
    // Absence is checked, not a value: a retirement that wrote even a zero under one of these keys
    // would fail.
    for (const char* key : {"KeyGold", "KeyRank", "KeyExp", "KeyNextExp", "KeyMainDgn0", "KeyStamina"}) {
        EXPECT_FALSE(s.HasKey(key)) << key;
    }
    ExpectNoPendingLoot();
    ExpectKillCounts(true);
}

TEST_F(BattleEndScenario, TheApplicationPausedMidRunStaysPausedUntilResumed) {
    Prepare();
    ASSERT_EQ(Play("starter_main1.json", "paused.scn"), 0) << out;
    // The goal distance read when the application went away and again after it came back.
    std::smatch first;
    ASSERT_TRUE(std::regex_search(out, first, std::regex("(?:^|\n)Goal\n  Km text=\"(\\d+)\"")));
    // Searching on from the end of the first match makes the next search find the second reading
    // instead of the same one again. The match points into the output string, which must stay
    // unchanged until here.
    const std::string rest = first.suffix();
    EXPECT_EQ(Number(rest, "(?:^|\n)Goal\n  Km text=\"(\\d+)\""), std::stoi(first[1].str()));
    SaveFile& s = Saved();
    EXPECT_TRUE(s.GetBool("KeyMainDgn0", false));
    EXPECT_TRUE(s.GetBool("KeyTmpData", false));
    EXPECT_GT(s.GetInt("KeyGold", -1), 0);
    EXPECT_FALSE(s.HasKey("KeyDayliQuest2"));
    // The case never set a speed, so the pause and the resume must not have saved one either.
    EXPECT_FALSE(s.HasKey("KeyGameSpeed"));
    ExpectKillCounts(true);
}

}  // namespace
}  // namespace dg
