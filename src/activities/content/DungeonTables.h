#pragma once

#include <array>
#include <string>

#include "platform/util/DateTime.h"

namespace dg {

struct DungeonTableFile;

// The dungeon catalogue of the dungeon selection, under the names its window reads them by: per
// dungeon of each mode the stamina cost and rule, the stage layout and monster set of main and big
// dungeons, each event's level and open dates, and the names and rules of the undersea depth levels.
// Indexing is plain, by dungeon index within the mode (and by EN_DUNGEON_MODE for m_Stamina); the
// caller keeps its indexes in range. Built from data/activities/dungeons.json; hold it const.
class DungeonTables {
public:
    static constexpr int MAIN_NUM = 63;
    static constexpr int EVENT_NUM = 31;
    static constexpr int BIG_NUM = 40;
    static constexpr int LABO_NUM = 5;
    static constexpr int KAITEI_NUM = 9;  // undersea depth levels
    static constexpr int STAMINA_ROWS = 63;
    static constexpr int MODES = 6;

    // The two markers of the date tables: a limit on m_DayliTime is a weekday event; a start or a
    // limit on m_TemplateTime is no date (a start there lies before every real time).
    static const DateTime m_DayliTime;
    static const DateTime m_TemplateTime;

    // The process's content (MasterStore); all zero when the content was refused.
    DungeonTables();
    // A given file (tests).
    explicit DungeonTables(const DungeonTableFile& file);

    std::array<int, EVENT_NUM> m_EventLevel{};  // EN_DN_LEVEL of each event dungeon
    // [dungeon index][EN_DUNGEON_MODE]; rows past a mode's dungeons hold a cost no launch reads.
    std::array<std::array<int, MODES>, STAMINA_ROWS> m_Stamina{};
    std::array<int, MAIN_NUM> m_MainDnjeonRule{};  // EN_DUNGEON_RULE of each dungeon or level
    std::array<int, EVENT_NUM> m_EventDnjeonRule{};
    std::array<int, KAITEI_NUM> m_KaiteiDnjeonRule{};
    std::array<int, BIG_NUM> m_BigDnjeonRule{};
    std::array<int, LABO_NUM> m_LaboDnjeonRule{};
    std::array<int, MAIN_NUM> m_MainDungeonStageIdx{};  // stage layout within the dungeon's world
    std::array<int, MAIN_NUM> m_MainDungeonMonsterIdx{};
    std::array<int, BIG_NUM> m_BigDungeonStageIdx{};
    std::array<int, BIG_NUM> m_BigDungeonMonsterIdx{};
    std::array<DateTime, EVENT_NUM> m_EventLimit{};    // the last open instant, or a marker
    std::array<DateTime, EVENT_NUM> m_EventStart{};    // the first open instant, or m_TemplateTime
    std::array<std::string, KAITEI_NUM> m_NanidStr{};  // the name of each undersea depth level
    // The world (EN_MAIN_MAP) on whose map each main dungeon stands.
    std::array<int, MAIN_NUM> m_MainDungeonWorld{};
};

}  // namespace dg
