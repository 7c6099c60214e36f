#pragma once

#include <cstdint>

namespace dg {

// What an active skill does (the master row's Skill1Type / Skill2Type).
enum class EN_SKILL_EF_TYPE : int32_t {
    EN00_NONE = 0,                 // banner and cooldown only
    EN01_ZOKUSEI_ATK = 1,          // element strike
    EN02_HEAL = 2,                 // heals every living member
    EN03_CLT = 3,                  // strike with a high critical rate
    EN04_REBORN = 4,               // revives a fallen member
    EN05_S_REBORN = 5,             // revives with chance 0.2
    EN06_M_REBORN = 6,             // nothing
    EN07_KYUKETU = 7,              // drains the first engaged enemy
    EN08_HEAL_ME = 8,              // heals the caster
    EN09_VIT_BUFF = 9,             // VIT up for everyone
    EN10_ATK_BUFF = 10,            // ATK up for everyone
    EN11_SPD_BUFF = 11,            // SPD up for everyone
    EN12_RDM_HEAL_MAX = 12,        // one random member to full HP
    EN13_ALL_BUFF_ME = 13,         // all three ups on the caster
    EN14_ATK_VIT_BUFF = 14,        // ATK and VIT up for everyone
    EN15_HPMIN_HEAL_MAX = 15,      // heals the member lowest in HP
    EN16_POISON_HEAL = 16,         // cures one poisoned member, heals the caster
    EN17_POISON_RESET = 17,        // cures everyone
    EN18_ATK_AND_BUFF = 18,        // strike, then maybe a buff on the caster
    EN19_ATK_ABS = 19,             // strike of fixed damage
    EN20_BUFF_ME = 20,             // a buff on the caster
    EN21_ALL_POISON_HP_HEAL = 21,  // cures and heals everyone
    EN22_ATK_DEATH = 22,           // strike with an instant-death chance
    EN23_RDM_BUFF = 23,            // a random up for everyone
    EN24_VAJURA = 24,              // form change
};

}  // namespace dg
