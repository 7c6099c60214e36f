#pragma once

#include <array>

namespace dg {

// What the party's passives give the whole team at the battle start: the controller fields of the same
// names, filled by PassiveSkills and copied into MainGameManager. Defaults are the controller's.
struct PassiveTeam {
    float m_DarkPower = 0.0f;
    float m_LightPower = 0.0f;
    float m_WaterPower = 0.0f;
    float m_FirePower = 0.0f;
    float m_LeafPower = 0.0f;
    float m_RareDropUp = 0.0f;
    float m_SkillDeathPer = 0.0f;
    bool m_FullSloto = false;
    bool m_Reborn20 = false;
    bool m_Exp2x = false;
    bool m_FireSkill2x = false;
    bool m_LeafSkill2x = false;
    bool m_WaterSkill2x = false;
    std::array<bool, 4> m_AutoHeal{};
    std::array<bool, 4> m_RdmAutoHeal{};
    std::array<bool, 4> m_RdmAutoHeal2{};
    int m_BuffTime = 0;
    std::array<int, 80> m_PushibSkillCnt{};
    std::array<int, 4> m_PushibDeg{1, 2, 4, 8};

    // Which members pass 2 changed in a way their widgets show.
    bool speedBonus = false;         // every member's speed was raised (the animator follows)
    std::array<bool, 4> hpScaled{};  // MAXHP and HP were set anew
};

}  // namespace dg
