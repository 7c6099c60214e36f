/*
 * Turns the dungeon content file into fixed-size tables indexed by dungeon within its mode. The
 * constructor first lays down fallbacks, the date marker in both event date tables and one fill
 * cost per mode, then copies the file's rows over them, so an entry without a row keeps its
 * fallback. The order matters: filling after copying would wipe the real costs and dates.
 */
#include "activities/content/DungeonTables.h"

#include <algorithm>
#include <vector>

#include "core/content/ActivityTables.h"
#include "core/master/MasterStore.h"

namespace dg {

namespace {

// Rows of `rows` into `out`, at most as many as either holds.
template <class Row, class Out, size_t N, class Get>
void Take(const std::vector<Row>& rows, std::array<Out, N>& out, Get get) {
    // The smaller count bounds both sides: extra rows are dropped, and entries past the last row
    // keep what they held before.
    const size_t n = std::min(rows.size(), N);
    for (size_t i = 0; i < n; ++i) {
        out[i] = get(rows[i]);
    }
}

}  // namespace

const DateTime DungeonTables::m_DayliTime = DungeonTableFile::DayliTime();
const DateTime DungeonTables::m_TemplateTime = DungeonTableFile::TemplateTime();

DungeonTables::DungeonTables() : DungeonTables(MasterStore::Activities()->dungeons) {}

DungeonTables::DungeonTables(const DungeonTableFile& file) {
    m_EventLimit.fill(m_TemplateTime);
    m_EventStart.fill(m_TemplateTime);
    for (size_t mode = 0; mode < MODES && mode < file.StaminaFill.size(); ++mode) {
        // The whole column gets the mode's fill; column 4 has no cost list below, so it keeps this
        // value in every row.
        for (auto& row : m_Stamina) {
            row[mode] = file.StaminaFill[mode];
        }
    }
    // Overwrites one mode's column from the top; with 40 rows in the big list, rows 40 to 62 of
    // column 3 keep the fill.
    const auto costs = [this](const auto& rows, size_t mode) {
        for (size_t i = 0; i < rows.size() && i < STAMINA_ROWS; ++i) {
            m_Stamina[i][mode] = rows[i].Stamina;
        }
    };
    costs(file.Main, 0);
    costs(file.Event, 1);
    costs(file.Mugen, 2);
    costs(file.Big, 3);
    costs(file.Labo, 5);

    using F = DungeonTableFile;
    Take(file.Event, m_EventLevel, [](const F::EventRow& r) { return r.Level; });
    Take(file.Main, m_MainDnjeonRule, [](const F::MainRow& r) { return r.Rule; });
    Take(file.Event, m_EventDnjeonRule, [](const F::EventRow& r) { return r.Rule; });
    Take(file.Kaitei, m_KaiteiDnjeonRule, [](const F::KaiteiRow& r) { return r.Rule; });
    Take(file.Big, m_BigDnjeonRule, [](const F::BigRow& r) { return r.Rule; });
    Take(file.Labo, m_LaboDnjeonRule, [](const F::LaboRow& r) { return r.Rule; });
    Take(file.Main, m_MainDungeonStageIdx, [](const F::MainRow& r) { return r.StageIdx; });
    Take(file.Main, m_MainDungeonMonsterIdx, [](const F::MainRow& r) { return r.MonsterIdx; });
    Take(file.Main, m_MainDungeonWorld, [](const F::MainRow& r) { return r.World; });
    Take(file.Big, m_BigDungeonStageIdx, [](const F::BigRow& r) { return r.StageIdx; });
    Take(file.Big, m_BigDungeonMonsterIdx, [](const F::BigRow& r) { return r.MonsterIdx; });
    // The content check has refused any date that does not read; the marker stands in regardless.
    Take(file.Event, m_EventStart,
         [](const F::EventRow& r) { return F::StartTime(r.Start).value_or(m_TemplateTime); });
    Take(file.Event, m_EventLimit,
         [](const F::EventRow& r) { return F::LimitTime(r.Limit).value_or(m_TemplateTime); });
    Take(file.Kaitei, m_NanidStr, [](const F::KaiteiRow& r) { return r.Name; });
}

}  // namespace dg
