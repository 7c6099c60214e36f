#pragma once

#include <vector>

#include "activities/content/ST_MNDATAS.h"

namespace dg {

struct KaiteiLevelFile;

// The undersea cave's depth levels 0 to 8 (their monster lists and costs) and the range of its depth
// slider in whole metres. The levels' names and rules stand with the dungeon tables (DungeonTables).
// Built from data/activities/kaitei_levels.json; read only.
class KaiteiLevels {
public:
    // The process's content (MasterStore); no levels when the content was refused.
    KaiteiLevels();
    explicit KaiteiLevels(const KaiteiLevelFile& file);

    // The level records, their killed flags still empty.
    [[nodiscard]] const std::vector<ST_MNDATAS>& Levels() const { return m_levels; }
    [[nodiscard]] int SliderMinValue() const { return m_min; }
    [[nodiscard]] int SliderMaxValue() const { return m_max; }

private:
    std::vector<ST_MNDATAS> m_levels;
    int m_min = 0;
    int m_max = 0;
};

}  // namespace dg
