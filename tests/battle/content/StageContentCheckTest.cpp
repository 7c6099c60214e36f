/*
 * Runs the content check on the shipped stage and boss files, which must give no error, and then
 * on copies that are each damaged by one small edit. CASES pairs every edit with the file, entry
 * and message that must be reported for it. Both tests need the master tables loaded first,
 * because the check looks ids up in them.
 */
#include "battle/content/StageContentCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/content/BattleContent.h"
#include "battle/content/BossContent.h"
#include "core/ContentErrorList.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

using Json = nlohmann::json;

using test::Joined;

// Fills a registry of its own rather than the shared one and returns the keys by value, so a case
// can erase a key without changing the set the next case gets.
std::set<std::string> Controllers() {
    AnimatorControllerRegistry registry;
    registry.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    const auto keys = registry.Keys();
    return {keys.begin(), keys.end()};
}

TEST(StageContentCheck, ShippedStagesAndBossesResolveEveryKey) {
    ASSERT_TRUE(MasterStore::Load()) << Joined(MasterStore::Errors());
    // Shipped takes only the tables and finds the files itself, while the test below hands Run its
    // own copies of them.
    const auto errors = StageContentCheck::Shipped(*MasterStore::Tables());
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// Each case breaks one key of the shipped files and names the error it must raise.
struct Case {
    const char* what;
    // Receives all three inputs by reference and changes one of them. A missing controller is
    // imitated by erasing its key from the set, with both files left whole.
    std::function<void(Json& stages, Json& bosses, std::set<std::string>& controllers)> breakIt;
    const char* file;
    // May be just the beginning of an entry, such as "stages[" for the case that searches for its
    // stage and so cannot name the index beforehand.
    const char* entry;
    const char* message;
};

// The edits rely on the places they touch being in the shipped files. Indexing a non-const Json
// past the end of an array, or by an absent key, adds a null instead of failing, so such an edit
// would add an entry rather than break one.
const Case CASES[] = {
    {"a wave monster past the table",
     [](Json& s, Json&, auto&) { s["stages"][0]["own"]["monsters"][1]["id"] = 4760; }, "stages.json",
     "stages[0] (Assets/98_Prefab/Stage/01_Main/0/ST1.prefab)", "own.monsters[1].id 4760 names no monster"},
    {"a boss that is no monster", [](Json& s, Json&, auto&) { s["stages"][0]["own"]["boss"] = -7; },
     "stages.json", "stages[0]", "own.boss -7 names no monster"},
    {"a middle boss of a set past the table",
     [](Json& s, Json&, auto&) {
         // Finds the first set that has a middle boss and returns at once, so only one id is
         // broken. A stage without sets, or a set without the field, reads as null, which is
         // empty, and is passed over.
         for (Json& st : s["stages"]) {
             for (Json& set : st["sets"]) {
                 if (!set["middle"].empty()) {
                     set["middle"][0] = 9999;
                     return;
                 }
             }
         }
     },
     "stages.json", "stages[", ".middle[0] 9999 names no monster"},
    {"two stages under one key", [](Json& s, Json&, auto&) { s["stages"][1]["key"] = s["stages"][0]["key"]; },
     "stages.json", "stages[1]", "key is also stages[0]'s"},
    {"a stage without a key", [](Json& s, Json&, auto&) { s["stages"][2].erase("key"); }, "stages.json",
     "stages[2]", "key must name the stage's template"},
    {"a sky past the last", [](Json& s, Json&, auto&) { s["stages"][0]["sky"] = 32; }, "stages.json",
     "stages[0]", "sky 32 names no sky"},
    {"a music number past the last", [](Json& s, Json&, auto&) { s["stages"][0]["bgm"] = 13; }, "stages.json",
     "stages[0]", "bgm 13 names no music track"},
    {"a sensor the stage does not build",
     [](Json& s, Json&, auto&) { s["stages"][0]["sensors"][0]["kind"] = "boos"; }, "stages.json", "stages[0]",
     "sensors[0].kind \"boos\" is no sensor the stage builds"},
    {"a table sky no stage carries", [](Json& s, Json&, auto&) { s["table"]["0"][0]["sky"] = 17; },
     "stages.json", "table.0[0]", "sky 17 has no template"},
    {"a table track past the last", [](Json& s, Json&, auto&) { s["table"]["3"][2]["bgm"] = 40; },
     "stages.json", "table.3[2]", "bgm 40 names no music track"},
    {"a ranged monster past the table", [](Json& s, Json&, auto&) { s["ranged"].push_back(5000); },
     "stages.json", "ranged", "names no monster"},
    {"the bombers' controller gone", [](Json&, Json&, auto& c) { c.erase("battle/monster_bomber"); },
     "stages.json", "bomber", "\"battle/monster_bomber\", which is missing"},
    {"the health bar's controller gone", [](Json&, Json&, auto& c) { c.erase("battle/healthbar"); },
     "stages.json", "", "\"battle/healthbar\", which is missing"},
    {"a timed skill on no monster", [](Json&, Json& b, auto&) { b["skill"]["boss3"] = 15; }, "bosses.json",
     "skill.boss3", "names no monster"},
    {"a timed skill of no seconds", [](Json&, Json& b, auto&) { b["skill"]["15"] = 0; }, "bosses.json",
     "skill.15", "a whole number above 0"},
    {"the phases' controllers gone", [](Json&, Json&, auto& c) { c.erase("battle/boss_light"); },
     "bosses.json", "phases", "\"battle/boss_light\", which is missing"},
    {"not a stage file", [](Json& s, Json&, auto&) { s = Json::array(); }, "stages.json", "",
     "not a stage file"},
};

TEST(StageContentCheck, EachBrokenKeyIsReportedWithFileAndEntry) {
    ASSERT_TRUE(MasterStore::Load());
    // The edits index both files by string key, which throws on an array or a number, so the shape
    // is settled before any case runs.
    ASSERT_TRUE(BattleContent::StageFile().is_object());
    ASSERT_TRUE(BossContent::File().is_object());
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        // Taken as copies inside the loop, so one case's damage never reaches the next.
        Json stages = BattleContent::StageFile();
        Json bosses = BossContent::File();
        std::set<std::string> controllers = Controllers();
        c.breakIt(stages, bosses, controllers);
        const auto errors = StageContentCheck::Run(stages, bosses, *MasterStore::Tables(), controllers);
        EXPECT_TRUE(test::HasError(errors, c.file, c.entry, c.message))
            << "expected " << c.file << ": " << c.entry << ": " << c.message << "\nfound:\n"
            << Joined(errors);
    }
}

}  // namespace
}  // namespace dg
