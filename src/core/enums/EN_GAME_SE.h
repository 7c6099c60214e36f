#pragma once

#include <cstdint>

namespace dg {

// Battle sounds, the index into the battle's AudioManager::m_GameSEs.
enum class EN_GAME_SE : int32_t {
    GAME_OVER = 0,
    GAME_CLEAR = 1,
    PAUSE = 2,
    SWORD = 3,
    MAGIC = 4,
    PL_DAMEGE = 5,
    PL_DEATH = 6,
    MN_DAMEGE = 7,
    MN_DEATH = 8,
    REBORN = 9,
    SKILL_OK = 10,
    SWORD_SKILL = 11,
    MAGIC_SKILL_RADY = 12,
    MAGIC_SKILL_END = 13,
    HEAL = 14,
    RANK_UP = 15,
    EXPLOSION = 16,
};

}  // namespace dg
