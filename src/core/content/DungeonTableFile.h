#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/storage/RecordFields.h"
#include "platform/util/DateTime.h"

namespace dg {

// data/activities/dungeons.json as read: the dungeon catalogue of the dungeon selection, one list of
// rows per dungeon mode, found by position (the dungeon index within its mode). Name is the member of
// the mode's enumeration (EN_MAIN_DGN, EN_EVENT_DGN, ...), there for the people editing the file and
// for the errors. The dungeon selection reads it through DungeonTables.
struct DungeonTableFile {
    // The words of the event date columns besides a day ("2023-09-28", ContentDay).
    static constexpr std::string_view NO_DATE = "none";     // no start, or no limit
    static constexpr std::string_view WEEKDAY = "weekday";  // limit of the three weekday events

    // The instants the date columns read as for their words: a start or limit of NO_DATE is the
    // missing-date marker, a limit of WEEKDAY the weekday marker. No real date may fall on either.
    static DateTime TemplateTime() { return DateTime(2000, 1, 1); }
    static DateTime DayliTime() { return DateTime(2001, 1, 1); }
    // A date column as an instant: a day, or the marker of its word; nullopt for anything else (and
    // WEEKDAY in a start).
    static std::optional<DateTime> StartTime(std::string_view text);
    static std::optional<DateTime> LimitTime(std::string_view text);

    struct MainRow {
        std::string Name;
        int World = 0;  // EN_MAIN_MAP
        int Stamina = 0;
        int Rule = 0;        // EN_DUNGEON_RULE
        int StageIdx = 0;    // stage layout within the world
        int MonsterIdx = 0;  // monster set of that layout

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &MainRow::Name), Field("World", &MainRow::World),
                                   Field("Stamina", &MainRow::Stamina), Field("Rule", &MainRow::Rule),
                                   Field("StageIdx", &MainRow::StageIdx),
                                   Field("MonsterIdx", &MainRow::MonsterIdx));
        }
    };
    struct EventRow {
        std::string Name;
        int Level = 0;  // EN_DN_LEVEL
        int Stamina = 0;
        int Rule = 0;
        std::string Start;  // first day open, or NO_DATE: open from the beginning
        std::string Limit;  // last day open (its midnight), NO_DATE or WEEKDAY

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &EventRow::Name), Field("Level", &EventRow::Level),
                                   Field("Stamina", &EventRow::Stamina), Field("Rule", &EventRow::Rule),
                                   Field("Start", &EventRow::Start), Field("Limit", &EventRow::Limit));
        }
    };
    struct MugenRow {
        std::string Name;
        int Stamina = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &MugenRow::Name), Field("Stamina", &MugenRow::Stamina));
        }
    };
    struct BigRow {
        std::string Name;
        int Stamina = 0;
        int Rule = 0;
        int StageIdx = 0;
        int MonsterIdx = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &BigRow::Name), Field("Stamina", &BigRow::Stamina),
                                   Field("Rule", &BigRow::Rule), Field("StageIdx", &BigRow::StageIdx),
                                   Field("MonsterIdx", &BigRow::MonsterIdx));
        }
    };
    struct LaboRow {
        std::string Name;
        int Stamina = 0;
        int Rule = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &LaboRow::Name), Field("Stamina", &LaboRow::Stamina),
                                   Field("Rule", &LaboRow::Rule));
        }
    };
    // An undersea depth level: its name in the level window and its rule.
    struct KaiteiRow {
        std::string Name;
        int Rule = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Field("Name", &KaiteiRow::Name), Field("Rule", &KaiteiRow::Rule));
        }
    };

    // The stamina of the rows past a mode's dungeons, by EN_DUNGEON_MODE; no launch reads them.
    std::vector<int> StaminaFill;
    std::vector<MainRow> Main;
    std::vector<EventRow> Event;
    std::vector<MugenRow> Mugen;
    std::vector<BigRow> Big;
    std::vector<LaboRow> Labo;
    std::vector<KaiteiRow> Kaitei;

    static constexpr auto Fields() {
        return std::make_tuple(
            Field("StaminaFill", &DungeonTableFile::StaminaFill), Field("Main", &DungeonTableFile::Main),
            Field("Event", &DungeonTableFile::Event), Field("Mugen", &DungeonTableFile::Mugen),
            Field("Big", &DungeonTableFile::Big), Field("Labo", &DungeonTableFile::Labo),
            Field("Kaitei", &DungeonTableFile::Kaitei));
    }
};

}  // namespace dg
