#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dg {

// The run's inputs as the battle reads them from DungeonData.
struct RunInputs {
    int m_Dungeon = 0;  // EN_DUNGEON_MODE
    int m_StageIdx = 0;
    int m_BigStageIdx = 0;
    int m_BigMonsterIdx = -1;
    int m_World = 0;
    int m_Rule = 0;  // EN_DUNGEON_RULE
};

// What a timed run shows and counts down.
struct TimeLimit {
    bool timed = false;  // the timer is shown and runs
    float seconds = 300.0f;
    std::string_view text;  // the timer's first text
};

// The run-start tables of the battle: asset keys per mode, the entries of the stage table, the boss
// set, the time limits and the handicap toast. Pure functions of the run's inputs.
class BattleRules {
public:
    // The key prefixes, in mode order (the world mode has none: it is never launched).
    static const std::array<std::string, 6>& StageAddres();
    static const std::string& SkyAddres();

    static std::string StageKey(const RunInputs& run, const std::array<std::string, 6>& prefixes);
    static std::string StageKey(const RunInputs& run) { return StageKey(run, StageAddres()); }
    static std::string SkyKey(int sky) { return SkyAddres() + std::to_string(sky) + ".prefab"; }
    // The stage-table entry the sky comes from: the layout in the big and laboratory modes.
    static int SkyEntry(const RunInputs& run);
    // The entry the music comes from: the layout only in the big mode.
    static int MusicEntry(const RunInputs& run);
    // The monster set the spawner starts with; -1 keeps the stage's own monsters and boss.
    static int BossSetId(const RunInputs& run);
    static TimeLimit TimeLimitFor(const RunInputs& run);
    // Empty when the run has no handicap to name.
    static std::string_view HandicapToast(const RunInputs& run);
    // The first input outside what the dungeon tables can hand over, as "field value"; empty when all
    // are inside (a run from a damaged save or run file is refused on it).
    static std::string OutOfRange(const RunInputs& run);
    // The weapon instant-death chance of the mode.
    static float DeathPer(int mode);
    static bool IsEndless(const RunInputs& run) { return run.m_Dungeon == 2; }
};

}  // namespace dg
