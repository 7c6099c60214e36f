/*
 * Turns two animation events into calls on the boss: the impact strikes ids 0 to 3, and the end
 * switches the skill object off and refills the countdown.
 */
#include "battle/enemies/BossSkillAnimReciver.h"

#include "battle/enemies/BossMonsterAI.h"

namespace dg {

void BossSkillAnimReciver::Awake() {
    RegisterHandler("ANM_Imp", &BossSkillAnimReciver::ANM_Imp);
    RegisterHandler("ANM_End", &BossSkillAnimReciver::ANM_End);
}

void BossSkillAnimReciver::ANM_Imp() {
    if (BossMonsterAI* boss = m_BossAI.Get()) {
        for (int id = 0; id < 4; ++id) {
            boss->PUB_SkillImp(id);
        }
    }
}

void BossSkillAnimReciver::ANM_End() {
    if (BossMonsterAI* boss = m_BossAI.Get()) {
        boss->PUB_SkillEnd();
    }
}

}  // namespace dg
