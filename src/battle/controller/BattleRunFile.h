#pragma once

#include <string>

namespace dg {

// A run hand-over written as JSON, for starting the battle without the home scene (the developer's
// --battle entry and the battle's scenario tests): the run holder's fields and the four members and
// their weapons as their records.
//
//   {"mode": 0, "stageIdx": 0, "bigStageIdx": 0, "bigMonsterIdx": -1, "world": 0, "rule": 0,
//    "party": [{CharcterData fields}, x4], "wepons": [{WeponData fields} or null, x4],
//    "mugenVer": "MugenRanking10", "highScore": 0}   (the last two optional)
class BattleRunFile {
public:
    // Fills DungeonData; false with `error` set when the text is not such a run.
    static bool Apply(const std::string& jsonText, std::string& error);
    static bool Load(const std::string& path, std::string& error);
};

}  // namespace dg
