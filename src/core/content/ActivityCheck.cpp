/*
 * Checks the activity tables for wrong counts, values out of range, misplaced rules and references
 * to stages or monsters that do not exist, and gathers the findings in a list instead of stopping
 * at the first. ActivityCheck::Run hands the tables and the stage catalog to a Checker, whose
 * sections walk the rows and add to one shared error list through Fail. Dungeon rows are resolved
 * to stages through Launch and Fielded, while KaiteiSet gives the undersea cave's monster sets to
 * the depth level and fish checks. No section depends on the outcome of another.
 */
#include "core/content/ActivityCheck.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "core/content/ActivityFiles.h"
#include "core/content/ActivityTables.h"
#include "core/content/ContentDay.h"
#include "core/content/StageCatalog.h"
#include "core/enums/EN_BIG_DGN.h"
#include "core/enums/EN_DN_LEVEL.h"
#include "core/enums/EN_DUNGEON_MODE.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "core/enums/EN_EVENT_DGN.h"
#include "core/enums/EN_ITEM.h"
#include "core/enums/EN_JOB_TYPE.h"
#include "core/enums/EN_LABO_DGN.h"
#include "core/enums/EN_MAIN_DGN.h"
#include "core/enums/EN_MAIN_MAP.h"
#include "core/enums/EN_MUGEN_DGN.h"
#include "core/enums/EN_RARE_TYPE.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "core/enums/EnumCast.h"
#include "core/master/MasterFiles.h"

namespace dg {

namespace {

using R = EN_DUNGEON_RULE;

constexpr int MODES = 6;
constexpr int MAIN = ToInt(EN_DUNGEON_MODE::EN01_MAIN);
constexpr int EVENT = ToInt(EN_DUNGEON_MODE::EN02_EVENT);
constexpr int MUGEN = ToInt(EN_DUNGEON_MODE::EN03_MUGEN);
constexpr int BIG = ToInt(EN_DUNGEON_MODE::EN04_BIG);
constexpr int LABO = ToInt(EN_DUNGEON_MODE::EN06_LABO);
constexpr int KAITEI_EVENT = ToInt(EN_EVENT_DGN::EN23_KAITEIDOUKUTU);
// Depth levels run from 0 to 8. The same count bounds the Kaitei dungeon rows, the Levels rows and
// the monster sets tried for the cave.
constexpr int KAITEI_LEVELS = 9;
constexpr int DN_LEVELS = ToInt(EN_DN_LEVEL::EN07_MAJIN) + 1;
constexpr int RULES = ToInt(R::NUM);
constexpr int RECIPES = 32;
constexpr int MATERIALS = ToInt(EN_ITEM::EN21_SP_LEAF) + 1;  // the kinds the item box holds
constexpr int RARITIES = ToInt(EN_RARE_TYPE::NUM);
constexpr int ELEMENT_BANNERS = 5;  // one per element sprite of the panel background
constexpr int JOB_BANNERS = 4;
constexpr size_t MIN_PICKS = 3;  // the banner panels show three pick-ups
constexpr int SHOP_ROWS = 14;    // nine rods, then five limited goods
constexpr int RODS = 9;
constexpr int FISH = 20;

// Where each rule stands in the tables; every row not named here has rule 0. Rules 1, 13, 17, 18,
// 24 and 26 to 30 stand in no row; the endless launch writes rule 3 of its own.
enum class Table { Main, Event, Kaitei, Big, Labo };
// One rule in one table, with the rows it stands in counted from 0. A rule found in several tables
// has one entry for each of them.
struct Place {
    R rule;
    Table table;
    std::vector<int> rows;
};
// A row may stand under one rule only within a table, because ExpectedRule stops at the first
// match. Moving a dungeon to another row, or giving it another rule, means changing this list
// together with the data, or the check reports the row.
const Place OCCURS_IN[] = {
    {R::EN03_JOB_3, Table::Event, {24, 30}},
    {R::EN03_JOB_3, Table::Big, {5, 6, 7, 8, 9}},
    {R::EN04_JOB_ALL, Table::Main, {20, 29, 38, 47, 56, 57, 58, 59, 60, 61, 62}},
    {R::EN04_JOB_ALL, Table::Event, {10, 14, 17}},
    {R::EN04_JOB_ALL, Table::Big, {19, 26, 27, 28, 38}},
    {R::EN05_TIME_LIMIT_3MIN, Table::Kaitei, {8}},
    {R::EN05_TIME_LIMIT_3MIN, Table::Big, {10, 24}},
    {R::EN06_NOUSE_VIT, Table::Kaitei, {7}},
    {R::EN06_NOUSE_VIT, Table::Big, {11}},
    {R::EN07_NOEF_WEPON, Table::Event, {18}},
    {R::EN07_NOEF_WEPON, Table::Big, {12}},
    {R::EN08_JOB_WAR_THE, Table::Big, {13, 36}},
    {R::EN09_JOB_MAG_MON, Table::Big, {14}},
    {R::EN10_ATK_SPD_DOWN50, Table::Big, {15}},
    {R::EN11_POIZON_START, Table::Event, {13}},
    {R::EN11_POIZON_START, Table::Big, {16}},
    {R::EN12_ATK_DOWN50, Table::Big, {17}},
    {R::EN13_VIT_DOWN50, Table::Event, {21}},
    {R::EN13_VIT_DOWN50, Table::Kaitei, {4, 6}},
    {R::EN13_VIT_DOWN50, Table::Big, {18}},
    {R::EN15_UR_NONE, Table::Big, {23}},
    {R::EN16_SKILL2_NONE, Table::Big, {25}},
    {R::EN17_TIME_LIMIT_6MIN, Table::Event, {29}},
    {R::EN20_FIRE_ONLY, Table::Labo, {0}},
    {R::EN21_WATER_ONLY, Table::Labo, {1}},
    {R::EN22_LEAF_ONLY, Table::Labo, {2}},
    {R::EN23_DARK_ONLY, Table::Labo, {4}},
    {R::EN24_LUGHT_ONLY, Table::Labo, {3}},
    {R::EN26_HP_NONE, Table::Event, {25}},
    {R::EN32_HP_TOTAL, Table::Big, {37}},
    {R::EN33_TIME_LIMIT_4MIN, Table::Big, {35}},
    {R::EN34_FIRE_ONLY2, Table::Big, {30}},
    {R::EN35_WATER_ONLY2, Table::Big, {31}},
    {R::EN36_LEAF_ONLY2, Table::Big, {32}},
    {R::EN37_DARK_ONLY2, Table::Big, {33}},
    {R::EN38_LUGHT_ONLY2, Table::Big, {34}},
    {R::EN39_HP_TOTAL_JOB_ALL, Table::Big, {39}},
};

// Searches the list for the table and row and falls back to 0. Row 36 of Big gives
// EN08_JOB_WAR_THE, while row 4 of Big is not listed and gives 0.
int ExpectedRule(Table table, int row) {
    for (const Place& p : OCCURS_IN) {
        if (p.table == table && std::find(p.rows.begin(), p.rows.end(), row) != p.rows.end()) {
            return ToInt(p.rule);
        }
    }
    return 0;
}

// Holds references to the tables and the catalog, so both must outlive it.
class Checker {
public:
    Checker(const ActivityTables& c, const StageCatalog& s) : m_c(c), m_stages(s) {}

    // The order of the sections is the order of the errors in the result. The list is moved out at
    // the end, so a Checker serves for a single run.
    std::vector<ContentError> Run() {
        Dungeons();
        Recipes();
        Gatya();
        Kaitei();
        SuikaShop();
        return std::move(m_errors);
    }

private:
    void Fail(std::string_view file, std::string entry, std::string message) {
        m_errors.push_back(ContentError{std::string(file), std::move(entry), std::move(message)});
    }

    // A list of `expected` rows; false (and reported) when the count differs.
    template <class Row>
    bool Count(std::string_view file, const char* list, const std::vector<Row>& rows, int expected,
               const std::string& what) {
        // A wrong count is reported but stops nothing: the callers here ignore the result and go
        // on to walk the rows that are present, which is why their loops run to the real size and
        // not to the expected one.
        if (static_cast<int>(rows.size()) == expected) {
            return true;
        }
        Fail(file, list,
             "expected " + std::to_string(expected) + " rows (" + what + "), found " +
                 std::to_string(rows.size()));
        return false;
    }

    // Both ends are allowed values. The texts join into one sentence: a BackSpr of 5 on an element
    // banner reads "BackSpr 5 is not a background picture (0 to 4)".
    void Range(std::string_view file, const std::string& entry, const std::string& field, int value, int lo,
               int hi, const char* what) {
        if (value < lo || value > hi) {
            Fail(file, entry,
                 field + " " + std::to_string(value) + " is not " + what + " (" + std::to_string(lo) +
                     " to " + std::to_string(hi) + ")");
        }
    }

    void Cost(std::string_view file, const std::string& entry, const char* field, int stamina) {
        if (stamina < 1) {
            Fail(file, entry, std::string(field) + " " + std::to_string(stamina) + " must be at least 1");
        }
    }

    // For rows that have a Name. Sections whose rows carry none call RowLabel directly with an
    // empty name.
    template <class Row>
    static std::string Label(const char* list, size_t i, const Row& row) {
        return MasterFiles::RowLabel(list, i, row.Name);
    }

    // ---- Dungeons

    void Dungeons() {
        const std::string_view F = ActivityFiles::DUNGEONS;
        const DungeonTableFile& d = m_c.dungeons;
        if (d.StaminaFill.size() != MODES) {
            Fail(F, "",
                 "StaminaFill holds " + std::to_string(d.StaminaFill.size()) + " costs, one per mode (" +
                     std::to_string(MODES) + ") is expected");
        }
        // Runs over the costs present, so a list of the wrong length still has its values checked.
        // Zero is accepted here, unlike the stamina of a dungeon, which Cost wants at 1 or more.
        for (size_t m = 0; m < d.StaminaFill.size(); ++m) {
            if (d.StaminaFill[m] < 0) {
                Fail(F, "", "StaminaFill[" + std::to_string(m) + "] must not be negative");
            }
        }
        Count(F, "Main", d.Main, ToInt(EN_MAIN_DGN::NUM), "one per EN_MAIN_DGN member");
        Count(F, "Event", d.Event, ToInt(EN_EVENT_DGN::NUM), "one per EN_EVENT_DGN member");
        Count(F, "Mugen", d.Mugen, ToInt(EN_MUGEN_DGN::NUM), "one per EN_MUGEN_DGN member");
        Count(F, "Big", d.Big, ToInt(EN_BIG_DGN::NUM), "one per EN_BIG_DGN member");
        Count(F, "Labo", d.Labo, ToInt(EN_LABO_DGN::NUM), "one per EN_LABO_DGN member");
        Count(F, "Kaitei", d.Kaitei, KAITEI_LEVELS, "one per undersea depth level");

        // The highest world seen so far. For worlds 0, 2, 1, 2 only the third row is reported: the
        // maximum stays at 2, so one misplaced row does not draw errors onto the rows after it.
        int world = 0;
        for (size_t i = 0; i < d.Main.size(); ++i) {
            const auto& row = d.Main[i];
            const std::string entry = Label("Main", i, row);
            Cost(F, entry, "Stamina", row.Stamina);
            Range(F, entry, "World", row.World, 0, ToInt(EN_MAIN_MAP::NUM) - 1, "a world");
            // The map shows each world's dungeons as one run of rows.
            if (row.World < world) {
                Fail(F, entry,
                     "World " + std::to_string(row.World) + " after a dungeon of world " +
                         std::to_string(world) +
                         ": each world's dungeons must stand together, in world order");
            }
            world = std::max(world, row.World);
            Rule(F, entry, Table::Main, static_cast<int>(i), row.Rule);
            // The row's own index is the stage index, its StageIdx goes in as the layout and its
            // MonsterIdx as the monster set. Main is the one table that passes a world of its own;
            // the others pass 0.
            Launch(F, entry, MAIN, static_cast<int>(i), row.StageIdx, row.MonsterIdx, row.World, "");
        }
        for (size_t i = 0; i < d.Event.size(); ++i) {
            const auto& row = d.Event[i];
            const std::string entry = Label("Event", i, row);
            Cost(F, entry, "Stamina", row.Stamina);
            Range(F, entry, "Level", row.Level, 0, DN_LEVELS - 1, "a difficulty level (EN_DN_LEVEL)");
            Rule(F, entry, Table::Event, static_cast<int>(i), row.Rule);
            Dates(F, entry, row);
            if (static_cast<int>(i) == KAITEI_EVENT) {
                // The undersea cave plays the monster set of the depth level chosen.
                for (int level = 0; level < KAITEI_LEVELS; ++level) {
                    Launch(F, entry, EVENT, static_cast<int>(i), -1, level, 0,
                           " at depth level " + std::to_string(level));
                }
            } else {
                // A set of -1 makes Fielded take the stage's own spawn list, even where the stage
                // has sets.
                Launch(F, entry, EVENT, static_cast<int>(i), -1, -1, 0, "");
            }
        }
        for (size_t i = 0; i < d.Mugen.size(); ++i) {
            const std::string entry = Label("Mugen", i, d.Mugen[i]);
            Cost(F, entry, "Stamina", d.Mugen[i].Stamina);
            // No rule is checked for these rows, as the endless launch sets its own.
            Launch(F, entry, MUGEN, static_cast<int>(i), -1, -1, 0, "");
        }
        for (size_t i = 0; i < d.Big.size(); ++i) {
            const auto& row = d.Big[i];
            const std::string entry = Label("Big", i, row);
            // The floor counted from 0, so row 27 must name layout 2 and monster set 7.
            const int n = static_cast<int>(i);
            Cost(F, entry, "Stamina", row.Stamina);
            Rule(F, entry, Table::Big, n, row.Rule);
            // Ten floors share a stage layout, each with a monster set of its own.
            if (row.StageIdx != n / 10 || row.MonsterIdx != n % 10) {
                Fail(F, entry,
                     "StageIdx " + std::to_string(row.StageIdx) + " and MonsterIdx " +
                         std::to_string(row.MonsterIdx) + ", expected " + std::to_string(n / 10) + " and " +
                         std::to_string(n % 10) + " (floor / 10 and floor mod 10)");
            }
            // Uses the values as the row gives them, not the expected ones, so a wrong pair can be
            // reported twice: once for the mismatch and once for the stage or set it leads to.
            Launch(F, entry, BIG, n, row.StageIdx, row.MonsterIdx, 0, "");
        }
        for (size_t i = 0; i < d.Labo.size(); ++i) {
            const auto& row = d.Labo[i];
            const std::string entry = Label("Labo", i, row);
            Cost(F, entry, "Stamina", row.Stamina);
            Rule(F, entry, Table::Labo, static_cast<int>(i), row.Rule);
            // Every laboratory is layout 0 with the laboratory's own monster set.
            Launch(F, entry, LABO, static_cast<int>(i), 0, static_cast<int>(i), 0, "");
        }
        // These rows need no launch check of their own, because the event loop above already tries
        // the cave at each depth level. Their stamina is checked in Kaitei, where the level data
        // holds it.
        for (size_t i = 0; i < d.Kaitei.size(); ++i) {
            const std::string entry = Label("Kaitei", i, d.Kaitei[i]);
            if (d.Kaitei[i].Name.empty()) {
                Fail(F, entry, "Name is empty (the level window shows it)");
            }
            Rule(F, entry, Table::Kaitei, static_cast<int>(i), d.Kaitei[i].Rule);
        }
    }

    // The rule must match exactly, in both directions: a listed row without its rule is an error,
    // and so is a valid rule on a row that should have 0.
    void Rule(std::string_view file, const std::string& entry, Table table, int row, int rule) {
        if (rule < 0 || rule >= RULES) {
            // The value is known to be out of range here, so this call serves to word the error.
            // Returning afterwards keeps the same value from being reported a second time as a
            // mismatch.
            Range(file, entry, "Rule", rule, 0, RULES - 1, "a rule (EN_DUNGEON_RULE)");
            return;
        }
        const int expected = ExpectedRule(table, row);
        if (rule != expected) {
            Fail(file, entry,
                 "Rule is " + std::to_string(rule) + ", but this dungeon's rule is " +
                     std::to_string(expected) + " (each rule stands in fixed rows of the tables)");
        }
    }

    // Parses both days first, so that each unreadable one is reported, and then looks at how they
    // fit together.
    void Dates(std::string_view file, const std::string& entry, const DungeonTableFile::EventRow& row) {
        const auto start = Date(file, entry, "Start", row.Start, false);
        const auto limit = Date(file, entry, "Limit", row.Limit, true);
        if (row.Limit == DungeonTableFile::WEEKDAY && row.Start != DungeonTableFile::NO_DATE) {
            Fail(file, entry, "a weekday event has no Start (\"none\"), found \"" + row.Start + "\"");
        }
        // Only two real days are compared. The words "none" and "weekday" are stored as fixed
        // marker days, and a Limit of "none", read as 2000-01-01, would seem to close before
        // almost any opening day.
        if (start && limit && row.Start != DungeonTableFile::NO_DATE &&
            row.Limit != DungeonTableFile::NO_DATE && row.Limit != DungeonTableFile::WEEKDAY &&
            *limit < *start) {
            Fail(file, entry, "closes on " + row.Limit + ", before it opens on " + row.Start);
        }
    }

    // An unreadable text gives nullopt, which makes Dates skip the comparison. A day that falls on
    // a marker is reported but still returned.
    std::optional<DateTime> Date(std::string_view file, const std::string& entry, const char* field,
                                 const std::string& text, bool limit) {
        const auto t = limit ? DungeonTableFile::LimitTime(text) : DungeonTableFile::StartTime(text);
        if (!t) {
            Fail(file, entry,
                 std::string(field) + " \"" + text + "\" is not a day (YYYY-MM-DD) nor \"none\"" +
                     (limit ? " nor \"weekday\"" : ""));
            return std::nullopt;
        }
        // A real day on a marker would read as "no date" or "weekday event".
        const bool word = text == DungeonTableFile::NO_DATE || text == DungeonTableFile::WEEKDAY;
        // The words themselves turn into the marker times, so they have to be let through before
        // the comparison.
        if (!word && (*t == DungeonTableFile::TemplateTime() || *t == DungeonTableFile::DayliTime())) {
            Fail(file, entry,
                 std::string(field) + " " + text +
                     " falls on a marker day (2000-01-01 means none, 2001-01-01 weekday)");
        }
        return t;
    }

    // The monsters a launch fields: the stage's own spawn list, or the monster set it names where the
    // stage has sets. Nullptr (reported) when the stage or the set is missing.
    const std::vector<int>* Fielded(std::string_view file, const std::string& entry, int mode, int stageIdx,
                                    int bigStageIdx, int set, int world, const std::string& how) {
        const std::string key = StageCatalog::StageKey(mode, stageIdx, bigStageIdx, world);
        const StageCatalog::Stage* stage = m_stages.Find(key);
        if (!stage) {
            Fail(file, entry,
                 "launches stage " + key + how + ", which " + std::string(ActivityFiles::STAGES) +
                     " does not hold");
            return nullptr;
        }
        // A stage without sets plays its own list whatever set number is asked for, so the number
        // is checked only where sets exist.
        if (stage->sets.empty() || set < 0) {
            return &stage->own;
        }
        // Sets count from 0: a stage with 9 sets accepts 0 to 8, and set 9 is reported.
        if (set >= static_cast<int>(stage->sets.size())) {
            Fail(file, entry,
                 "launches monster set " + std::to_string(set) + how + " of stage " + key + ", which holds " +
                     std::to_string(stage->sets.size()) + (stage->sets.size() == 1 ? " set" : " sets"));
            return nullptr;
        }
        return &stage->sets[static_cast<size_t>(set)];
    }

    // Resolves the launch through Fielded and adds an error if the list found is empty. A null
    // result has been reported there already, so it is passed over in silence and one launch gives
    // at most one error.
    void Launch(std::string_view file, const std::string& entry, int mode, int stageIdx, int bigStageIdx,
                int set, int world, const std::string& how) {
        const std::vector<int>* monsters = Fielded(file, entry, mode, stageIdx, bigStageIdx, set, world, how);
        if (monsters && monsters->empty()) {
            Fail(file, entry,
                 "the stage " + StageCatalog::StageKey(mode, stageIdx, bigStageIdx, world) + how +
                     " fields no monsters");
        }
    }

    // The monster set of an undersea depth level, as the cave's launch plays it.
    const std::vector<int>* KaiteiSet(int level) const {
        // The key is built from the same values that the event loop passes to Launch for the cave,
        // so both look at the same stage; change them together.
        const StageCatalog::Stage* stage = m_stages.Find(StageCatalog::StageKey(EVENT, KAITEI_EVENT, -1, 0));
        // Unlike Fielded, this neither reports anything nor falls back to the stage's own list.
        // Callers must be ready for null.
        if (!stage || level < 0 || level >= static_cast<int>(stage->sets.size())) {
            return nullptr;
        }
        return &stage->sets[static_cast<size_t>(level)];
    }

    // ---- Alchemy recipes

    void Recipes() {
        const std::string_view F = ActivityFiles::RECIPES;
        const auto& rows = m_c.recipes.Recipes;
        Count(F, "Recipes", rows, RECIPES, "the fixed recipes");
        // Each maps a row's values to the first row that held them. Slot order is part of the key,
        // so materials 1, 2, -1 and 2, 1, -1 count as different recipes.
        std::map<std::vector<int>, size_t> triples, results;
        int rarity = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::string entry = MasterFiles::RowLabel("Recipes", r, "");
            const auto& slots = rows[r].RenkinPatern;
            const auto& rst = rows[r].RenkinPaternRst;
            // The slots are read by position below, so the length has to be settled first; a row
            // of the wrong length is also left out of the search for duplicates.
            if (slots.size() != 3) {
                Fail(F, entry, "RenkinPatern holds " + std::to_string(slots.size()) + " slots, expected 3");
            } else {
                for (size_t s = 0; s < 3; ++s) {
                    Range(F, entry, "RenkinPatern[" + std::to_string(s) + "]", slots[s], -1, MATERIALS - 1,
                          "an empty slot (-1) or a material of the item box");
                }
                // A cauldron takes its materials from the left: slots 0 and 1 always hold one.
                if (slots[0] == -1 || slots[1] == -1) {
                    Fail(F, entry, "only the third slot may be empty (-1)");
                }
                Unique(F, entry, triples, slots, r, "holds the same materials in the same slots as");
            }
            if (rst.size() != 2) {
                Fail(F, entry, "RenkinPaternRst holds " + std::to_string(rst.size()) + " values, expected 2");
                // Without two values there is no rarity to read at rst[0]. The row is left out,
                // and the highest rarity so far stays as it was.
                continue;
            }
            Range(F, entry, "RenkinPaternRst[0]", rst[0], 0, RARITIES - 1, "a rarity");
            if (rst[0] < rarity) {
                Fail(F, entry,
                     "a rarity " + std::to_string(rst[0]) + " recipe after one of rarity " +
                         std::to_string(rarity) + ": recipes stand grouped by rarity, N to UR");
            }
            // Keeps the maximum, so after rarities 0, 2, 1 the reference is still 2 and a
            // following 2 is accepted.
            rarity = std::max(rarity, rst[0]);
            Unique(F, entry, results, rst, r, "makes the same weapon as");
        }
    }

    void Unique(std::string_view file, const std::string& entry, std::map<std::vector<int>, size_t>& seen,
                const std::vector<int>& key, size_t row, const char* what) {
        // emplace leaves an existing entry alone, so each later copy names the first one: if rows
        // 4, 9 and 12 are equal, both 9 and 12 point to Recipes[4].
        auto [it, fresh] = seen.emplace(key, row);
        if (!fresh) {
            Fail(file, entry, std::string(what) + " Recipes[" + std::to_string(it->second) + "]");
        }
    }

    // ---- Gacha

    void Gatya() {
        const std::string_view F = ActivityFiles::GATYA;
        const GatyaContentFile& g = m_c.gatya;
        if (!ContentDay::Parse(g.Epoch)) {
            Fail(F, "", "Epoch \"" + g.Epoch + "\" is not a day (YYYY-MM-DD)");
        }
        Count(F, "ElementBanners", g.ElementBanners, ELEMENT_BANNERS, "one per day of a five-day turn");
        Count(F, "JobBanners", g.JobBanners, JOB_BANNERS, "one per day of a four-day turn");
        // Keeps repeats, which a plain set would hide. With a common list of 3 and 7, banners
        // holding 3 and then 3, 7 add up to 3, 3, 7 and fail the comparison.
        std::multiset<int> shared;
        for (size_t i = 0; i < g.ElementBanners.size(); ++i) {
            const auto& b = g.ElementBanners[i];
            const std::string entry = Label("ElementBanners", i, b);
            BannerRow(F, entry, b, ELEMENT_BANNERS);
            // Both kinds of banner keep their target in Offers, so the field's name in the error
            // comes from a constant for each kind.
            Range(F, entry, GatyaContentFile::ZOKUSEI, b.Offers, 0, ToInt(EN_ZOKUSEI::NUM) - 1, "an element");
            shared.insert(b.ID.begin(), b.ID.end());
        }
        for (size_t i = 0; i < g.JobBanners.size(); ++i) {
            const auto& b = g.JobBanners[i];
            const std::string entry = Label("JobBanners", i, b);
            BannerRow(F, entry, b, JOB_BANNERS);
            // Jobs start at 1 here, where elements start at 0, so a job banner offering 0 is an
            // error.
            Range(F, entry, GatyaContentFile::JOB, b.Offers, 1, ToInt(EN_JOB_TYPE::NUM) - 1, "a job");
        }
        // The element banners share the common list out among them: each of its rows on exactly one.
        const std::multiset<int> common(g.URCharAllWeghtList.begin(), g.URCharAllWeghtList.end());
        // Multisets compare in sorted order, so neither the order of the banners nor that of the
        // common list matters. The error covers the lists as a whole and does not name the row
        // that differs.
        if (shared != common) {
            Fail(F, "ElementBanners",
                 "the ID lists of the element banners together must hold each row of URCharAllWeghtList "
                 "exactly "
                 "once");
        }
        Rarities(F, "RareWeghtList", g.RareWeghtList);
        Rarities(F, "SRPickWeghtList", g.SRPickWeghtList);
        Rarities(F, "URPickWeghtList", g.URPickWeghtList);
        if (g.URCharAllWeghtList.empty()) {
            Fail(F, "URCharAllWeghtList",
                 "the common UR list is empty, so the free draw has no UR row to give");
        }
        Weights(F, "SPURCharWeghtList", g.SPURCharWeghtList);
        Weights(F, "SPCharWeghtList", g.SPCharWeghtList);
        // Written as "not above 0" instead of "at most 0" so that NaN, for which each such
        // comparison is false, is reported too.
        if (!(g.PickWeight > 0.0f)) {
            Fail(F, "", "PickWeight must be above 0");
        }
        if (!(g.SPCommonWeight > 0.0f)) {
            Fail(F, "", "SPCommonWeight must be above 0");
        }
        for (size_t i = 0; i < g.SRRedraw.size(); ++i) {
            if (g.SRRedraw[i] < 0) {
                Fail(F, "SRRedraw", "SRRedraw[" + std::to_string(i) + "] is not an SR row");
            }
        }
        if (g.Wariai1.empty()) {
            Fail(F, "", "Wariai1 is empty");
        }
        for (std::string_view figure :
             {GatyaContentFile::RATE_UR, GatyaContentFile::RATE_PICK, GatyaContentFile::RATE_OTHER,
              GatyaContentFile::RATE_SR, GatyaContentFile::RATE_R, GatyaContentFile::RATE_N}) {
            // The figure's marker must occur in the text at least once; further occurrences are
            // accepted.
            if (g.Wariai2.find(figure) == std::string::npos) {
                Fail(F, "", "Wariai2 leaves no place for the figure " + std::string(figure));
            }
        }
    }

    // A template because element and job banners are rows of different tables with the same field
    // names. It covers what the two have in common; the caller checks Offers.
    template <class B>
    void BannerRow(std::string_view file, const std::string& entry, const B& b, int backgrounds) {
        if (b.Name.empty()) {
            Fail(file, entry, "Name is empty");
        }
        if (b.ID.empty()) {
            Fail(file, entry, "ID is empty: the banner has no UR row to give");
        }
        // Each row of ID needs a weight at the same position. Extra weights are allowed, but the
        // loop below still wants them above 0.
        if (b.Per.size() < b.ID.size()) {
            Fail(file, entry,
                 "Per holds " + std::to_string(b.Per.size()) + " weights for " + std::to_string(b.ID.size()) +
                     " rows of ID");
        }
        for (size_t k = 0; k < b.Per.size(); ++k) {
            if (b.Per[k] <= 0) {
                Fail(file, entry,
                     "Per[" + std::to_string(k) + "] is " + std::to_string(b.Per[k]) +
                         ", weights must be above 0");
            }
        }
        if (b.Pick.size() < MIN_PICKS) {
            Fail(file, entry,
                 "Pick holds " + std::to_string(b.Pick.size()) + " rows, the banner panel shows " +
                     std::to_string(MIN_PICKS));
        }
        // The length is tested first, then each value. The negated range test also turns away NaN,
        // which would pass a test for being below 0 or above 1.
        if (b.DayColor.size() != 4 || std::any_of(b.DayColor.begin(), b.DayColor.end(),
                                                  [](float c) { return !(c >= 0.0f && c <= 1.0f); })) {
            Fail(file, entry, "DayColor must be four values r, g, b, a between 0 and 1");
        }
        // The caller passes its number of banners, so element banners may use pictures 0 to 4 and
        // job banners 0 to 3.
        Range(file, entry, "BackSpr", b.BackSpr, 0, backgrounds - 1, "a background picture");
    }

    void Weights(std::string_view file, const char* list, const std::vector<GatyaContentFile::Weighted>& w) {
        if (w.empty()) {
            Fail(file, list, "the list is empty, so nothing can be drawn from it");
        }
        for (size_t i = 0; i < w.size(); ++i) {
            if (!(w[i].Weight > 0.0f)) {
                Fail(file, MasterFiles::RowLabel(list, i, ""), "Weight must be above 0");
            }
        }
    }

    // For lists whose Value is a rarity: the general weight checks run first, then the range of
    // each Value. Lists with other values go straight to Weights.
    void Rarities(std::string_view file, const char* list, const std::vector<GatyaContentFile::Weighted>& w) {
        Weights(file, list, w);
        for (size_t i = 0; i < w.size(); ++i) {
            Range(file, MasterFiles::RowLabel(list, i, ""), "Value", w[i].Value, 0, RARITIES - 1, "a rarity");
        }
    }

    // ---- Undersea levels and the event shop

    void Kaitei() {
        const std::string_view F = ActivityFiles::KAITEI;
        const KaiteiLevelFile& k = m_c.kaitei;
        // A range from 0 to 0 is refused, as the maximum must be greater than the minimum; 0 to 1
        // is the smallest one accepted.
        if (k.Slider.MinValue < 0 || k.Slider.MaxValue <= k.Slider.MinValue) {
            Fail(F, "Slider",
                 "the depth runs from MinValue " + std::to_string(k.Slider.MinValue) + " to MaxValue " +
                     std::to_string(k.Slider.MaxValue) + ": a range of whole metres from 0 up is needed");
        }
        Count(F, "Levels", k.Levels, KAITEI_LEVELS, "one per undersea depth level");
        for (size_t level = 0; level < k.Levels.size(); ++level) {
            const std::string entry = MasterFiles::RowLabel("Levels", level, "");
            Cost(F, entry, "stamina", k.Levels[level].stamina);
            const std::vector<int>* fielded = KaiteiSet(static_cast<int>(level));
            if (!fielded) {
                continue;  // the dungeon tables' check reports the missing stage or set
            }
            const auto& idx = k.Levels[level].idx;
            // The check runs one way only: each listed monster must be in the level's set, but a
            // fielded monster that is not listed gives no error.
            for (size_t j = 0; j < idx.size(); ++j) {
                if (std::find(fielded->begin(), fielded->end(), idx[j]) == fielded->end()) {
                    Fail(F, entry,
                         "idx[" + std::to_string(j) + "] lists monster " + std::to_string(idx[j]) +
                             ", which this level's stage set never fields (its name could never show)");
                }
            }
        }
    }

    void SuikaShop() {
        const std::string_view F = ActivityFiles::SUIKA_SHOP;
        const SuikaShopFile& s = m_c.suikaShop;
        Count(F, "ShopData", s.ShopData, SHOP_ROWS, "nine rods, then five limited goods");
        for (size_t i = 0; i < s.ShopData.size(); ++i) {
            const auto& p = s.ShopData[i];
            const std::string entry = MasterFiles::RowLabel("ShopData", i, "");
            // Negative prices are caught first, so that the sum below adds only values from 0 up.
            // Prices of 5, -5 and 0 are reported as negative and not as costing nothing.
            if (p.gold < 0 || p.silver < 0 || p.normal < 0) {
                Fail(F, entry, "a price must not be negative");
            } else if (p.gold + p.silver + p.normal == 0) {
                Fail(F, entry, "costs nothing at all");
            }
        }
        Count(F, "Rods", s.Rods, RODS, "one per rod of the shop");
        for (size_t i = 0; i < s.Rods.size(); ++i) {
            Range(F, MasterFiles::RowLabel("Rods", i, ""), "rare", s.Rods[i].rare, 0, RARITIES - 1,
                  "a rarity");
        }
        if (static_cast<int>(s.Fish.size()) != FISH) {
            Fail(F, "Fish",
                 "expected " + std::to_string(FISH) + " fish, found " + std::to_string(s.Fish.size()));
        }
        std::set<int> seen;
        for (size_t i = 0; i < s.Fish.size(); ++i) {
            const int id = s.Fish[i];
            // insert tells whether the id was new. A repeated fish is still looked up in the cave
            // below, so it can draw both errors.
            if (!seen.insert(id).second) {
                Fail(F, "Fish", "Fish[" + std::to_string(i) + "] repeats monster " + std::to_string(id));
            }
            bool caught = false;
            // Stops at the first level that fields the fish. If the catalog lacks the cave's
            // stage, KaiteiSet is null for each level and every fish is reported as impossible to
            // catch.
            for (int level = 0; level < KAITEI_LEVELS && !caught; ++level) {
                const std::vector<int>* set = KaiteiSet(level);
                caught = set && std::find(set->begin(), set->end(), id) != set->end();
            }
            if (!caught) {
                Fail(F, "Fish",
                     "Fish[" + std::to_string(i) + "] is monster " + std::to_string(id) +
                         ", which no depth level of the undersea cave fields: it could never be caught");
            }
        }
    }

    const ActivityTables& m_c;
    const StageCatalog& m_stages;
    std::vector<ContentError> m_errors;
};

}  // namespace

// An empty result means that none of the checks found anything to report.
std::vector<ContentError> ActivityCheck::Run(const ActivityTables& content, const StageCatalog& stages) {
    return Checker(content, stages).Run();
}

}  // namespace dg
