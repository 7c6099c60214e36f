/*
 * Copies the slider range and turns each level row of the content file into a record, keeping the
 * file's order.
 */
#include "activities/content/KaiteiLevels.h"

#include "core/content/ActivityTables.h"
#include "core/master/MasterStore.h"

namespace dg {

KaiteiLevels::KaiteiLevels() : KaiteiLevels(MasterStore::Activities()->kaitei) {}

KaiteiLevels::KaiteiLevels(const KaiteiLevelFile& file)
    : m_min(file.Slider.MinValue), m_max(file.Slider.MaxValue) {
    for (const auto& level : file.Levels) {
        m_levels.push_back(ST_MNDATAS{level.idx, {}, level.stamina});
    }
}

}  // namespace dg
