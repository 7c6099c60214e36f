#pragma once

#include <cstddef>
#include <string>

namespace dg {

// A run hand-over written as JSON, for starting the battle without the home scene (the developer's
// --battle entry and the battle's scenario tests): the run holder's fields and the four members and
// their weapons as their records.
//
//   {"mode": 0, "stageIdx": 0, "bigStageIdx": 0, "bigMonsterIdx": -1, "world": 0, "rule": 0,
//    "party": [{CharcterData fields}, x4], "wepons": [{WeponData fields} or null, x4],
//    "mugenVer": "MugenRanking10", "highScore": 0}   (the last two optional)
//
// Every number must fit an int, and mode, stageIdx and world must lie in their tables; a refusal names
// the field.
class BattleRunFile {
public:
    // A run file is a few kilobytes; this is the most that is read.
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;

    // Fills DungeonData; false with `error` set when the text is not such a run. A stage the content
    // lacks is left to the battle, which reports it and goes home.
    static bool Apply(const std::string& jsonText, std::string& error);
    // Reads a regular file of at most MAX_BYTES and applies it. The developer's entry has no home
    // scene to go back to, so a run must also name a stage the content holds.
    static bool Load(const std::string& path, std::string& error);

private:
    static bool Read(const std::string& jsonText, std::string& error, bool requireStage);
};

}  // namespace dg
