#pragma once

#include <cstdint>

namespace dg {

// A dungeon's rule (DungeonData::m_Rule); row v of STR_BIGDN_RULE is the text the player reads.
// Several names undersell their values (the 3-minute limit is 270 s, the "2x" multiplier is ten times):
// the values are what the game plays by.
enum class EN_DUNGEON_RULE : int32_t {
    EN01_NONE = 0,               // none
    EN02_ZOKUSEI_2X = 1,         // element multiplier of the party's damage to enemies ten times
    EN03_JOB_3 = 2,              // at least 3 different jobs in the party
    EN04_JOB_ALL = 3,            // all members of different jobs (the endless dungeon's rule)
    EN05_TIME_LIMIT_3MIN = 4,    // boss must fall within 270 s (PRM_LIMIT_3MIN)
    EN06_NOUSE_VIT = 5,          // defence stance unusable
    EN07_NOEF_WEPON = 6,         // weapons have no effect; the members enter without weapons
    EN08_JOB_WAR_THE = 7,        // warriors and thieves only
    EN09_JOB_MAG_MON = 8,        // wizards and monks only
    EN10_ATK_SPD_DOWN50 = 9,     // attack speed lowered
    EN11_POIZON_START = 10,      // party starts poisoned
    EN12_ATK_DOWN50 = 11,        // attack lowered
    EN13_VIT_DOWN50 = 12,        // defence lowered
    EN14_AVS_DOWN50 = 13,        // attack, defence and attack speed lowered
    EN15_UR_NONE = 14,           // no UR character
    EN16_SKILL2_NONE = 15,       // skill 2 unusable
    EN17_TIME_LIMIT_6MIN = 16,   // boss must fall within 540 s (PRM_LIMIT_6MIN)
    EN18_NOT_SAME_CHAR = 17,     // all members different characters
    EN19_NOT_PUSIB_SKILL = 18,   // passive skills have no effect
    EN20_FIRE_ONLY = 19,         // fire or non-elemental members only
    EN21_WATER_ONLY = 20,        // water or non-elemental members only
    EN22_LEAF_ONLY = 21,         // leaf or non-elemental members only
    EN23_DARK_ONLY = 22,         // dark or non-elemental members only
    EN24_LUGHT_ONLY = 23,        // light or non-elemental members only
    EN25_WAR_NONE = 24,          // no warrior
    EN26_HP_NONE = 25,           // HP hidden
    EN27_JOB_ALL_FIRE = 26,      // fire members of different jobs only
    EN28_JOB_ALL_WATER = 27,     // water members of different jobs only
    EN29_JOB_ALL_LEAF = 28,      // leaf members of different jobs only
    EN30_JOB_ALL_LIGHT = 29,     // light members of different jobs only
    EN31_JOB_ALL_DARK = 30,      // dark members of different jobs only
    EN32_HP_TOTAL = 31,          // the party's HP pooled
    EN33_TIME_LIMIT_4MIN = 32,   // boss must fall within 240 s (PRM_LIMIT_4MIN)
    EN34_FIRE_ONLY2 = 33,        // fire members only
    EN35_WATER_ONLY2 = 34,       // water members only
    EN36_LEAF_ONLY2 = 35,        // leaf members only
    EN37_DARK_ONLY2 = 36,        // dark members only
    EN38_LUGHT_ONLY2 = 37,       // light members only
    EN39_HP_TOTAL_JOB_ALL = 38,  // all members of different jobs, and the party's HP pooled as in rule 31
    NUM = 39,                    // count
};

}  // namespace dg
