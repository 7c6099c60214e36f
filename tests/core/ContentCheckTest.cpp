/*
 * Tests the content check from both sides: the shipped tables must raise no error, and a set with
 * one thing broken must raise the error that names it. The shipped tables and the activity content
 * are each loaded once and kept in function statics. The table-driven test copies the tables and
 * builds new requirements for every case, lets the case's lambda damage them, runs the check and
 * searches the returned errors for the expected file, entry and message. A last test runs the
 * check on tables with no rows at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ContentErrorList.h"
#include "core/content/ActivityLoader.h"
#include "core/master/ContentCheck.h"
#include "core/master/MasterLoader.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

using test::HasError;
using test::Joined;

// The load runs on the first call only, but the expectation runs on each call, so a failed load
// shows up in every test that asks for the tables. The set is shared and const: a test that wants
// to change a row must copy it first.
const MasterTables& Shipped() {
    static const MasterLoadResult result = MasterLoader::Load(MasterStore::MasterDir());
    EXPECT_TRUE(result.Ok()) << Joined(result.errors);
    return result.tables;
}

// The rows the activities' content files name are part of what the game asks of the tables.
ContentRequirements GameRequirements() {
    // Static so the activity files are parsed once, although the table-driven test calls this for
    // every case. The requirements themselves are built anew on each call and returned by value,
    // because some cases edit them.
    static const ActivityLoadResult content = ActivityLoader::Load(MasterStore::ActivitiesDir());
    EXPECT_TRUE(content.Ok()) << Joined(content.errors);
    return ContentRequirements::Game(content.tables);
}

TEST(ContentCheckTest, ShippedTablesMeetEveryRequirementOfTheGame) {
    // This is the baseline for the cases below. If the untouched set already raised errors, a case
    // could find its expected error without its own change having caused it.
    const auto errors = ContentCheck::Run(Shipped(), GameRequirements());
    EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// Each case breaks one thing in an otherwise sound set and names the error it must raise.
struct Case {
    // Only a label for the failure output; it takes no part in the comparison.
    const char* what;
    // Gets both inputs of the check, because a rule can be broken from either side. Listing SR
    // rows 0 to 9 in srGachaRedraw, for example, leaves the gacha no SR candidate while the tables
    // stay untouched.
    std::function<void(MasterTables&, ContentRequirements&)> breakIt;
    // Compared for equality, whereas entry and message need only occur somewhere in the error's
    // texts. That is why "get[3]" is enough for an entry that also carries the row's name.
    const char* file;
    const char* entry;
    const char* message;
};

// Index 3 is the UR table; the four character tables run N, R, SR, UR. The row is not
// bounds-checked here, so it must exist in the copy: 0 to 79 for the shipped set.
ST_CHAR_DETAIL& Ur(MasterTables& t, int row) {
    return t.m_CharInfo[3].get[static_cast<size_t>(row)];
}
// A monster's id is its position in the list, and it is not bounds-checked here either.
ST_MONSTER_DETAIL& Mon(MasterTables& t, int id) {
    return t.m_MonsterInfo[static_cast<size_t>(id)];
}

// Cases are independent, as each gets fresh copies, so their order does not matter. Expected
// entries follow from the edit: cutting the UR weapons to 33 rows leaves 0 to 32, so get[34] is
// reported missing, and cutting the monsters to 350 leaves 0 to 349, so [355] is.
const Case CASES[] = {
    // Row counts and the rows other tables name.
    {"a UR row too few", [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[3].get.pop_back(); },
     "char_ur.json", "get", "expected exactly 80 UR characters, found 79"},
    {"the starters cut away", [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[0].get.resize(4); },
     "char_n.json", "get[4]", "missing: the first-run starters"},
    {"an SR weapon too few", [](MasterTables& t, ContentRequirements&) { t.m_WeponInfo[2].get.resize(21); },
     "wepon_sr.json", "get", "expected at least 22 SR weapons"},
    {"a rod of the event shop gone",
     [](MasterTables& t, ContentRequirements&) { t.m_WeponInfo[3].get.resize(33); }, "wepon_ur.json",
     "get[34]", "suika_shop.json Rods[6]"},
    {"an item kind too many",
     [](MasterTables& t, ContentRequirements&) { t.m_ItemInfo.push_back(t.m_ItemInfo.back()); }, "items.json",
     "", "expected exactly 28 item kinds"},
    {"the fish cut away", [](MasterTables& t, ContentRequirements&) { t.m_MonsterInfo.resize(350); },
     "monsters.json", "[355]", "missing: suika_shop.json Fish[14]"},
    {"a picture too few", [](MasterTables& t, ContentRequirements&) { t.m_BuffSprite.pop_back(); },
     "pictures.json", "m_BuffSprite", "expected 6 pictures, found 5"},
    {"a rarity label left empty",
     [](MasterTables& t, ContentRequirements&) { t.m_WeponInfo[1].Rare.clear(); }, "wepon_r.json", "Rare",
     "label is empty"},
    // What the gacha banners and the game's texts assume of the rows.
    {"a banner character of the wrong element",
     [](MasterTables& t, ContentRequirements&) { Ur(t, 0).zokusei = 4; }, "char_ur.json",
     "get[0] (シンデレラ)", "gatya.json ElementBanners[2] (水煌の探究者) offers it as element 2"},
    {"a banner character of the wrong job", [](MasterTables& t, ContentRequirements&) { Ur(t, 15).Job = 1; },
     "char_ur.json", "get[15]", "gatya.json JobBanners[1] (迷宮の盗賊達) offers it as job 4"},
    {"the present box's character renamed",
     [](MasterTables& t, ContentRequirements&) { Ur(t, 48).Name = "赤い頭巾"; }, "char_ur.json",
     "get[48] (赤い頭巾)", "must be named 赤ずきん"},
    {"the quest ring renamed",
     [](MasterTables& t, ContentRequirements&) { t.m_WeponInfo[3].get[28].Name = "指輪"; }, "wepon_ur.json",
     "get[28] (指輪)", "must be named オートリング"},
    // Ranges.
    {"an element out of range",
     [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[2].get[3].zokusei = 6; }, "char_sr.json",
     "get[3] (ゲルダ)", "zokusei 6 is not an element"},
    {"a job of none", [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[1].get[2].Job = 0; },
     "char_r.json", "get[2]", "Job 0 is not a job"},
    {"a passive out of range", [](MasterTables& t, ContentRequirements&) { Ur(t, 3).PusibSkill = 80; },
     "char_ur.json", "get[3]", "PusibSkill 80 is not a passive skill"},
    {"a skill type out of range", [](MasterTables& t, ContentRequirements&) { Ur(t, 3).Skill2Type = 25; },
     "char_ur.json", "get[3]", "Skill2Type 25 is not a skill effect"},
    {"a fireable skill without element",
     [](MasterTables& t, ContentRequirements&) { Ur(t, 3).Skill1Zokusei = -1; }, "char_ur.json", "get[3]",
     "Skill1Zokusei -1 is not an element"},
    {"a fireable skill without cooldown",
     [](MasterTables& t, ContentRequirements&) { Ur(t, 3).Skill1Sec = 0; }, "char_ur.json", "get[3]",
     "Skill1Sec must be at least 1"},
    {"a heal whose bounds are crossed",
     [](MasterTables& t, ContentRequirements&) {
         auto& c = t.m_CharInfo[0].get[6];  // the starter monk heals everyone
         // Derived from the row's own maximum, so the bounds cross by one whatever numbers the row
         // ships with.
         c.Skill1Min = c.Skill1Max + 1;
     },
     "char_n.json", "get[6]", "0 <= Min <= Max"},
    {"a self buff of a down type",
     [](MasterTables& t, ContentRequirements&) {
         // Type and buff are set together so the rejected pair, 20 with 1, does not depend on what
         // the row ships with.
         Ur(t, 10).Skill2Type = 20;
         Ur(t, 10).Skill2Buff = 1;
     },
     "char_ur.json", "get[10]", "Skill2Buff must be 0, 2 or 4"},
    {"a form change on a leaf character",
     [](MasterTables& t, ContentRequirements&) { Ur(t, 79).zokusei = 1; }, "char_ur.json", "get[79]",
     "changes form from fire, dark or light only"},
    {"no defence at all", [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[0].get[0].BaseVit = 0; },
     "char_n.json", "get[0]", "BaseVit must be at least 1"},
    {"growth past the level-100 cap", [](MasterTables& t, ContentRequirements&) { Ur(t, 5).BiasHp = 500.0f; },
     "char_ur.json", "get[5]", "HP at level 100"},
    {"a weapon skill the battle does not know",
     [](MasterTables& t, ContentRequirements&) { t.m_WeponInfo[0].get[0].Skill = 6; }, "wepon_n.json",
     "get[0]", "Skill 6 is not a weapon skill"},
    {"an animator key that names no controller",
     [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[0].get[5].Anim = "anim/wizzard_std"; },
     "char_n.json", "get[5]", "Anim \"anim/wizzard_std\" names no animator controller"},
    {"the controllers gone from the data folder",
     [](MasterTables&, ContentRequirements& r) { r.animatorControllers->erase("anim/monk_std"); },
     "char_n.json", "get[6]", "Anim \"anim/monk_std\" names no animator controller"},
    {"a picture given as a path",
     [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[0].get[1].Icon = "Assets/Chr/1.png"; },
     "char_n.json", "get[1]", "is not an asset key"},
    {"the shop selling a potion", [](MasterTables& t, ContentRequirements&) { t.m_ItemInfo[24].Shop = true; },
     "items.json", "[24]", "the shop cannot sell this kind"},
    {"a monster without defence", [](MasterTables& t, ContentRequirements&) { Mon(t, 0).Vit = 0; },
     "monsters.json", "[0] (森のスライム)", "Vit must be at least 1"},
    {"a monster above the HP gauge", [](MasterTables& t, ContentRequirements&) { Mon(t, 0).Hp = 100000; },
     "monsters.json", "[0]", "Hp 100000 is not a monster HP"},
    {"a fifth item row",
     [](MasterTables& t, ContentRequirements&) {
         // The row appended is item 0 at chance 0.1. The expected count of 5 relies on monster 3
         // shipping with four item rows.
         Mon(t, 3).drop.drop_item.push_back(DROP_ITEM{0.1f, 0});
     },
     "monsters.json", "[3]", "drop_item has 5 rows"},
    {"an item kind out of range",
     [](MasterTables& t, ContentRequirements&) { Mon(t, 3).drop.drop_item[0].item = 28; }, "monsters.json",
     "[3]", "drop.drop_item[0].item 28 is not an item kind"},
    {"a chance typed as percent",
     [](MasterTables& t, ContentRequirements&) { Mon(t, 3).drop.drop_wepn[1].Per = 50.0f; }, "monsters.json",
     "[3]", "drop.drop_wepn[1].Per"},
    {"a dropped weapon that does not exist",
     [](MasterTables& t, ContentRequirements&) {
         // The values are chance, rarity and row: rarity 0 is N, so the error speaks of N weapon
         // row 99.
         Mon(t, 3).drop.drop_wepn[0] = DROP_WEPN{1.0f, 0, 99};
     },
     "monsters.json", "[3]", "names N weapon row 99, which does not exist"},
    {"a character drop of rarity R",
     [](MasterTables& t, ContentRequirements&) {
         // The second value is the rarity, and 1 stands for R.
         Mon(t, 3).drop.drop_char = DROP_CHAR{0.5f, 1, -1, 0};
     },
     "monsters.json", "[3]", "drop_char.rare must be 2"},
    {"a character drop of a missing UR row",
     [](MasterTables& t, ContentRequirements&) {
         // Rarity 3 is UR, and row 80 is the first past the end of a table of exactly 80.
         Mon(t, 3).drop.drop_char = DROP_CHAR{0.5f, 3, 80, -1};
     },
     "monsters.json", "[3]", "names UR row 80"},
    // Every "draw again until" needs a candidate.
    {"no R weapon in the shop",
     [](MasterTables& t, ContentRequirements&) {
         // Clearing the flag on every row keeps the row count intact, so what fails is the need
         // for a candidate and not the table's size.
         for (auto& w : t.m_WeponInfo[1].get) {
             w.Shop = false;
         }
     },
     "wepon_r.json", "get", "the daily shop would draw a weapon of this rarity forever"},
    {"no UR weapon for random alchemy",
     [](MasterTables& t, ContentRequirements&) {
         for (auto& w : t.m_WeponInfo[3].get) {
             w.Renkin = false;
         }
     },
     "wepon_ur.json", "get", "a random alchemy result of this rarity would draw forever"},
    {"no item in the shop",
     [](MasterTables& t, ContentRequirements&) {
         for (auto& i : t.m_ItemInfo) {
             i.Shop = false;
         }
     },
     "items.json", "", "the daily shop would draw an item forever"},
    {"every SR row drop-only",
     [](MasterTables&, ContentRequirements& r) { r.srGachaRedraw = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; },
     "char_sr.json", "get", "an SR result would draw forever"},
    {"no R character for the gacha",
     [](MasterTables& t, ContentRequirements&) { t.m_CharInfo[1].get.clear(); }, "char_r.json", "get",
     "the gacha draws a row of this rarity, but there is none"},
    {"a recipe material nobody can get",
     [](MasterTables& t, ContentRequirements&) {
         // Only the drops are removed. The error also needs the shop not to sell item 2, which
         // this case takes from the shipped tables.
         for (auto& m : t.m_MonsterInfo) {
             std::erase_if(m.drop.drop_item, [](const DROP_ITEM& d) { return d.item == 2; });
         }
     },
     "items.json", "[2] (極上の木材)", "no monster drops it and the shop does not sell it"},
};

TEST(ContentCheckTest, EachBrokenRuleIsReportedWithFileAndEntry) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        // A copy, so one case's damage cannot reach the next case or the shared set.
        MasterTables tables = Shipped();
        ContentRequirements requirements = GameRequirements();
        c.breakIt(tables, requirements);
        // Passes when at least one error matches, since a single break may raise others too. A
        // mismatch does not stop the loop, so the remaining cases still run.
        EXPECT_TRUE(HasError(ContentCheck::Run(tables, requirements), c.file, c.entry, c.message));
    }
}

// A check of a half-read set (what a broken file leaves) reports, it does not index out of range.
TEST(ContentCheckTest, EmptyTablesAreReportedNotIndexed) {
    // The requirements stay complete while the tables are empty, so every row they name is absent.
    const auto errors = ContentCheck::Run(MasterTables{}, GameRequirements());
    EXPECT_FALSE(errors.empty());
    bool tables = false;
    for (const auto& e : errors) {
        // Looks at the message alone and remembers a match anywhere in the list, so the position
        // of the error does not matter.
        tables = tables || e.message.find("expected 4 character tables, found 0") != std::string::npos;
    }
    EXPECT_TRUE(tables) << Joined(errors);
}

}  // namespace
}  // namespace dg
