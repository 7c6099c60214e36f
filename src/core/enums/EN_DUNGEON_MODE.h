#pragma once

#include <cstdint>

namespace dg {

// Which kind of dungeon a run is in. DungeonData::m_Dungeon holds it (-1 before the first run)
// and it picks the column of the stage tables.
enum class EN_DUNGEON_MODE : int32_t {
    EN01_MAIN = 0,   // main dungeon
    EN02_EVENT = 1,  // event dungeon
    EN03_MUGEN = 2,  // endless dungeon
    EN04_BIG = 3,    // big dungeon
    EN05_WORLD = 4,  // world mode; never launched
    EN06_LABO = 5,   // laboratory dungeon
};

}  // namespace dg
