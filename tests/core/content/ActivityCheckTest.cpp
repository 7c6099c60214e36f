/*
 * Checks the rules that tie the activity tables to each other and to the stage catalogue. The
 * shipped files are loaded once and must pass without an error; a table of cases then breaks one
 * thing at a time in a copy and looks for the error it has to raise. Separate tests read a folder
 * of broken files, where loading must report problems and still keep what it can, and cover the
 * date columns. The expected texts quote the shipped data, so changing that data can mean changing
 * the cases here.
 */
#include "core/content/ActivityCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/ContentErrorList.h"
#include "core/content/ActivityFiles.h"
#include "core/content/ActivityLoader.h"
#include "core/content/ContentDay.h"
#include "core/content/StageCatalog.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

// Built from this source file's own path: from tests/core/content it goes up one folder to
// tests/core and then into fixtures, so the tests do not depend on the working directory.
const std::filesystem::path FIXTURES =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures";

using test::HasError;
using test::Joined;

// Loaded on the first call and shared from then on. The reference is const, so a test that wants
// to change the tables has to copy them. The check for load errors runs on every call, so each
// test that uses broken shipped files reports it.
const ActivityTables& Shipped() {
    static const ActivityLoadResult result = ActivityLoader::Load(MasterStore::ActivitiesDir());
    EXPECT_TRUE(result.Ok()) << Joined(result.errors);
    return result.tables;
}

// The error list is declared before the catalogue because loading the catalogue fills it, and
// function statics are initialised in the order they are reached. It is static too, so later calls
// still see the errors of the one load.
const StageCatalog& Stages() {
    static std::vector<ContentError> errors;
    static const StageCatalog catalog =
        StageCatalog::Load(MasterStore::StagesDir() / ActivityFiles::STAGES, errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    return catalog;
}

TEST(ActivityCheckTest, ShippedContentHoldsAStageForEveryLaunch) {
    const auto errors = ActivityCheck::Run(Shipped(), Stages());
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    // The whole store agrees: master tables, the rows the content names, the content itself.
    MasterStore::Reset();
    EXPECT_TRUE(MasterStore::Load()) << Joined(MasterStore::Errors());
    MasterStore::Reset();
}

// Each case breaks one thing in the shipped content (or the stages) and names the error it must raise.
struct Case {
    // Shown with a failure, as the cases share a single test.
    const char* what;
    // Receives copies of the tables and the stages and may change either; most cases leave the
    // stages alone.
    std::function<void(ActivityTables&, StageCatalog&)> breakIt;
    const char* file;
    // A part of the entry is enough: the cases name the same row both as Event[0] and as Event[0]
    // (EN01_GOLD). Messages are shortened in the same way where the rest does not matter.
    const char* entry;
    const char* message;
};

// The error can belong to another row than the changed one. Raising Main[12] to world 2 is
// reported at Main[13], whose world 1 now follows a higher one, and a recipe that repeats an
// earlier one is reported at the later row. Many cases rest on shipped values: setting the limit
// of Event[30] to 2023-12-31 fails only because that event opens on 2024-01-01, and a slider
// maximum of 50 only because the minimum is 100.
const Case CASES[] = {
    // Dungeon tables: counts, costs, the rules in their rows, dates, and a stage behind each launch.
    {"a main dungeon too few", [](ActivityTables& c, StageCatalog&) { c.dungeons.Main.pop_back(); },
     "dungeons.json", "Main", "expected 63 rows (one per EN_MAIN_DGN member), found 62"},
    {"an undersea level too many",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Kaitei.push_back(c.dungeons.Kaitei.back()); },
     "dungeons.json", "Kaitei", "expected 9 rows"},
    {"a free big floor", [](ActivityTables& c, StageCatalog&) { c.dungeons.Big[3].Stamina = 0; },
     "dungeons.json", "Big[3] (BN04_DARK)", "Stamina 0 must be at least 1"},
    {"a world's rule left out", [](ActivityTables& c, StageCatalog&) { c.dungeons.Main[20].Rule = 0; },
     "dungeons.json", "Main[20] (EN21_SEKAIJYU_DUNGEON)", "Rule is 0, but this dungeon's rule is 3"},
    {"two laboratory rules swapped", [](ActivityTables& c, StageCatalog&) { c.dungeons.Labo[3].Rule = 22; },
     "dungeons.json", "Labo[3] (BN04_SPD)", "Rule is 22, but this dungeon's rule is 23"},
    {"an undersea rule of the big floors",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Kaitei[7].Rule = 4; }, "dungeons.json", "Kaitei[7]",
     "Rule is 4, but this dungeon's rule is 5"},
    {"a rule past the last", [](ActivityTables& c, StageCatalog&) { c.dungeons.Event[0].Rule = 39; },
     "dungeons.json", "Event[0] (EN01_GOLD)", "Rule 39 is not a rule"},
    {"a world out of order", [](ActivityTables& c, StageCatalog&) { c.dungeons.Main[12].World = 2; },
     "dungeons.json", "Main[13]", "World 1 after a dungeon of world 2"},
    {"a day that is not in the calendar",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Event[18].Limit = "2023-02-30"; }, "dungeons.json",
     "Event[18] (EN19_LIBRARY_DUNGEON)", "Limit \"2023-02-30\" is not a day"},
    {"weekday as a start", [](ActivityTables& c, StageCatalog&) { c.dungeons.Event[0].Start = "weekday"; },
     "dungeons.json", "Event[0]", "Start \"weekday\" is not a day"},
    {"an event that closes before it opens",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Event[30].Limit = "2023-12-31"; }, "dungeons.json",
     "Event[30] (EN31_DRAGON_LAND)", "closes on 2023-12-31, before it opens on 2024-01-01"},
    {"a real day on the missing-date marker",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Event[11].Start = "2000-01-01"; }, "dungeons.json",
     "Event[11]", "falls on a marker day"},
    {"a layout the world does not have",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Main[20].StageIdx = 3; }, "dungeons.json", "Main[20]",
     "launches stage Assets/98_Prefab/Stage/01_Main/1/ST4.prefab, which stages.json does not hold"},
    {"a monster set the layout does not have",
     [](ActivityTables& c, StageCatalog&) { c.dungeons.Main[56].MonsterIdx = 1; }, "dungeons.json",
     "Main[56]",
     "launches monster set 1 of stage Assets/98_Prefab/Stage/01_Main/5/ST3.prefab, which holds 1 set"},
    {"a big floor off its layout", [](ActivityTables& c, StageCatalog&) { c.dungeons.Big[25].StageIdx = 1; },
     "dungeons.json", "Big[25] (BN26_LOCKSKILL1)", "expected 2 and 5"},
    {"the undersea stage without its deepest set",
     [](ActivityTables&, StageCatalog& s) {
         // Here the tables stay whole and the stage loses its last monster set. Sets count from 0,
         // so depth level 8 needs a ninth one. The error names the dungeon row that launches the
         // stage, not the stage.
         for (auto& st : s.stages) {
             if (st.key == "Assets/98_Prefab/Stage/02_Event/ST23.prefab") {
                 st.sets.pop_back();
             }
         }
     },
     "dungeons.json", "Event[22] (EN23_KAITEIDOUKUTU)", "monster set 8 at depth level 8"},
    {"a stage without monsters",
     [](ActivityTables&, StageCatalog& s) {
         // Emptying own is enough to leave this stage without monsters, and the error again falls
         // on the dungeon that launches it.
         for (auto& st : s.stages) {
             if (st.key == "Assets/98_Prefab/Stage/03_Mugen/ST1.prefab") {
                 st.own.clear();
             }
         }
     },
     "dungeons.json", "Mugen[0] (EN01_MUGEN)", "fields no monsters"},
    // Gacha.
    {"a banner row weighing nothing",
     [](ActivityTables& c, StageCatalog&) { c.gatya.ElementBanners[0].Per[6] = 0; }, "gatya.json",
     "ElementBanners[0] (火炎の探究者)", "Per[6] is 0, weights must be above 0"},
    {"a weight too few", [](ActivityTables& c, StageCatalog&) { c.gatya.JobBanners[2].Per.pop_back(); },
     "gatya.json", "JobBanners[2] (迷宮の魔導士)", "Per holds 5 weights for 6 rows of ID"},
    {"two pick-ups", [](ActivityTables& c, StageCatalog&) { c.gatya.JobBanners[0].Pick.resize(2); },
     "gatya.json", "JobBanners[0]", "Pick holds 2 rows"},
    {"a common row on two element banners",
     [](ActivityTables& c, StageCatalog&) {
         // The weight is added together with the row so that ID and Per keep the same length;
         // otherwise the rule on their lengths would be broken as well. The error names the whole
         // list, since the row may stand on one banner only.
         c.gatya.ElementBanners[1].ID.push_back(4);
         c.gatya.ElementBanners[1].Per.push_back(4);
     },
     "gatya.json", "ElementBanners", "each row of URCharAllWeghtList exactly once"},
    {"a special row weighing nothing",
     [](ActivityTables& c, StageCatalog&) { c.gatya.SPCharWeghtList[5].Weight = 0.0f; }, "gatya.json",
     "SPCharWeghtList[5]", "Weight must be above 0"},
    {"a rarity past UR", [](ActivityTables& c, StageCatalog&) { c.gatya.RareWeghtList[3].Value = 4; },
     "gatya.json", "RareWeghtList[3]", "Value 4 is not a rarity"},
    {"a rate text without the pick-up figure",
     [](ActivityTables& c, StageCatalog&) {
         auto& t = c.gatya.Wariai2;
         // The placeholder is six characters long. If the shipped text did not hold it, find would
         // return npos and erase would throw, so the case cannot pass by accident.
         t.erase(t.find("{PICK}"), 6);
     },
     "gatya.json", "", "no place for the figure {PICK}"},
    {"an epoch written loosely", [](ActivityTables& c, StageCatalog&) { c.gatya.Epoch = "2023-8-21"; },
     "gatya.json", "", "Epoch \"2023-8-21\" is not a day"},
    // Alchemy recipes.
    {"a recipe too few", [](ActivityTables& c, StageCatalog&) { c.recipes.Recipes.pop_back(); },
     "renkin_recipes.json", "Recipes", "expected 32 rows"},
    {"a triple twice",
     [](ActivityTables& c, StageCatalog&) {
         // These are the materials of Recipes[0] in the same slots, with -1 for the empty third
         // one.
         c.recipes.Recipes[1].RenkinPatern = {3, 0, -1};
     },
     "renkin_recipes.json", "Recipes[1]", "holds the same materials in the same slots as Recipes[0]"},
    {"a weapon twice",
     [](ActivityTables& c, StageCatalog&) {
         // Repeats the result of Recipes[0] while the materials stay different, so only the rule
         // on results is broken.
         c.recipes.Recipes[2].RenkinPaternRst = {0, 0};
     },
     "renkin_recipes.json", "Recipes[2]", "makes the same weapon as Recipes[0]"},
    {"an empty middle slot",
     [](ActivityTables& c, StageCatalog&) {
         // The same two materials as before, but with the gap moved from the third slot to the
         // second.
         c.recipes.Recipes[0].RenkinPatern = {3, -1, 0};
     },
     "renkin_recipes.json", "Recipes[0]", "only the third slot may be empty"},
    {"an R recipe among the N ones",
     [](ActivityTables& c, StageCatalog&) { std::swap(c.recipes.Recipes[6], c.recipes.Recipes[7]); },
     "renkin_recipes.json", "Recipes[7]", "a rarity 0 recipe after one of rarity 1"},
    {"a watermelon as a material",
     [](ActivityTables& c, StageCatalog&) { c.recipes.Recipes[3].RenkinPatern[2] = 21; },
     "renkin_recipes.json", "Recipes[3]",
     "RenkinPatern[2] 21 is not an empty slot (-1) or a material of the item box"},
    // Undersea levels and the event shop.
    {"a level listing a monster its stage never fields",
     [](ActivityTables& c, StageCatalog&) { c.kaitei.Levels[0].idx.push_back(369); }, "kaitei_levels.json",
     "Levels[0]", "idx[4] lists monster 369"},
    {"a free depth", [](ActivityTables& c, StageCatalog&) { c.kaitei.Levels[8].stamina = 0; },
     "kaitei_levels.json", "Levels[8]", "stamina 0 must be at least 1"},
    {"a slider upside down", [](ActivityTables& c, StageCatalog&) { c.kaitei.Slider.MaxValue = 50; },
     "kaitei_levels.json", "Slider", "from MinValue 100 to MaxValue 50"},
    {"a good for nothing", [](ActivityTables& c, StageCatalog&) { c.suikaShop.ShopData[9] = {}; },
     "suika_shop.json", "ShopData[9]", "costs nothing at all"},
    {"a rod too few", [](ActivityTables& c, StageCatalog&) { c.suikaShop.Rods.pop_back(); },
     "suika_shop.json", "Rods", "expected 9 rows"},
    {"a fish the cave never fields", [](ActivityTables& c, StageCatalog&) { c.suikaShop.Fish[19] = 340; },
     "suika_shop.json", "Fish", "Fish[19] is monster 340, which no depth level of the undersea cave fields"},
};

TEST(ActivityCheckTest, EachBrokenRuleIsReportedWithFileAndEntry) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        // Fresh copies for each case keep one breakage from showing up in the next.
        ActivityTables content = Shipped();
        StageCatalog stages = Stages();
        c.breakIt(content, stages);
        // Looks for the named error among all that were raised, so a change that breaks a second
        // rule on the way does not fail its case.
        EXPECT_TRUE(HasError(ActivityCheck::Run(content, stages), c.file, c.entry, c.message));
    }
}

// The content files are read as strictly as the master tables: each problem with file and entry, and
// the files around a broken one still read.
TEST(ActivityCheckTest, BrokenFilesAreReportedWithFileAndEntry) {
    // One load reads the whole folder, so every error below comes from the same result. That shows
    // reading goes on after a problem, within a row too: Main[2] is reported both for an unknown
    // field and for its _row, which counts from 0.
    const ActivityLoadResult result = ActivityLoader::Load(FIXTURES / "activities_broken");
    const struct {
        const char* file;
        const char* entry;
        const char* message;
    } expected[] = {
        {"dungeons.json", "", "StaminaFill[1]: expected a whole number, found \"48\""},
        {"dungeons.json", "Main[1] (EN02_ENCENT_DUNGEON)", "missing field Rule"},
        {"dungeons.json", "Main[2] (EN03_EVILEHAT_CAVE)", "unknown field Stamna"},
        {"dungeons.json", "Main[2] (EN03_EVILEHAT_CAVE)", "_row is 5 but the row stands at position 2"},
        {"gatya.json", "", "is not valid JSON"},
        {"renkin_recipes.json", "", "cannot be read"},
        {"kaitei_levels.json", "", "missing field Slider.MaxValue"},
        {"kaitei_levels.json", "Levels[0]", "idx[1]: expected a whole number"},
        {"suika_shop.json", "Rods", "expected a list of rows"},
    };
    for (const auto& e : expected) {
        EXPECT_TRUE(HasError(result.errors, e.file, e.entry, e.message));
    }
    // Rows with errors keep their place, so the list still holds all three and later indexes do
    // not shift. The size is asserted first because Main[0] is read next.
    ASSERT_EQ(result.tables.dungeons.Main.size(), 3u);
    EXPECT_EQ(result.tables.dungeons.Main[0].Stamina, 8);
    // Rods in the same file is not a list, yet the shop rows beside it are still read.
    EXPECT_EQ(result.tables.suikaShop.ShopData.size(), 1u);
}

// The date columns: a day exactly as YYYY-MM-DD and in the calendar, or the word of a marker.
TEST(ActivityCheckTest, DaysAndTheWordsOfTheDateColumns) {
    EXPECT_EQ(ContentDay::Parse("2023-09-28"), DateTime(2023, 9, 28));
    // 2024 is a leap year, so this day exists, while the same day of 2023 is refused below.
    EXPECT_EQ(ContentDay::Parse("2024-02-29"), DateTime(2024, 2, 29));
    // Each text breaks one thing: a day missing from the calendar, a month without its leading
    // zero, a trailing space, wrong separators, year 0, and months 13 and 0. The one with a plus
    // sign has the right length and would pass a number parser that accepts signs.
    for (const char* text : {"2023-02-29", "2023-9-28", "2023-09-28 ", "2023/09/28", "0000-01-01",
                             "2023-13-01", "2023-00-10", "+023-09-28", ""}) {
        EXPECT_FALSE(ContentDay::Parse(text)) << text;
    }
    // The words map to fixed marker days: none to 2000-01-01 in both columns, weekday to
    // 2001-01-01 for the limit alone. A real date on such a day could not be told from the word,
    // which is why the check above refuses it in the tables.
    EXPECT_EQ(DungeonTableFile::StartTime("none"), DateTime(2000, 1, 1));
    EXPECT_EQ(DungeonTableFile::LimitTime("none"), DateTime(2000, 1, 1));
    EXPECT_EQ(DungeonTableFile::LimitTime("weekday"), DateTime(2001, 1, 1));
    // An event can be limited to weekdays but cannot start on one, so the start column gives no
    // value for this word.
    EXPECT_FALSE(DungeonTableFile::StartTime("weekday"));
    EXPECT_EQ(DungeonTableFile::LimitTime("2023-08-01"), DateTime(2023, 8, 1));
}

}  // namespace
}  // namespace dg
