#pragma once

#include <array>
#include <memory>
#include <string>

namespace dg {

struct CharcterData;
struct WeponData;

// The run's inputs. A run crosses two scene changes, so this lives for the whole process: the dungeon
// selection and the run start write it in the home scene, the battle reads it, and the home scene reads
// the last launch back to offer a replay. Main thread only.
class DungeonData {
public:
    DungeonData() = delete;

    // Member j of the battle is place 3 - j of the current party slot. These are the boxes' own records,
    // not copies. An empty slot holds no record.
    static inline std::array<std::shared_ptr<CharcterData>, 4> m_PartyData{};
    // The weapon of member j; read only while member j's m_WeponId is not "null" (it may still hold a
    // weapon an earlier run left behind).
    static inline std::array<std::shared_ptr<WeponData>, 4> m_WeponData{};
    static inline int m_StageIdx = -1;       // dungeon index within its mode
    static inline int m_BigStageIdx = -1;    // stage-layout index; -1 for event and endless dungeons
    static inline int m_BigMonsterIdx = -1;  // monster set for the spawner; -1 where the mode has none
    static inline int m_Dungeon = -1;        // EN_DUNGEON_MODE; -1 until the first run of the process
    static inline int m_World = -1;          // EN_MAIN_MAP chosen last on the world map
    static inline int m_Rule = 0;            // EN_DUNGEON_RULE (0 = none)
    static inline std::string m_MugenVer;    // name of the statistic that ranks the endless dungeon
    static inline int m_HighScore = 0;       // the player's own value in that statistic

    // Back to the state of a fresh process (tests; nothing in the game calls it).
    static void Reset();
};

}  // namespace dg
