/*
 * Registers two event names in Awake; each handler calls the method of the same name on m_BossAI,
 * or does nothing when that reference yields null.
 */
#include "battle/enemies/MBMNAnimationReciver.h"

#include "battle/enemies/MidleBossMonsterAI.h"

namespace dg {

void MBMNAnimationReciver::Awake() {
    RegisterHandler("ANM_AtkOn", &MBMNAnimationReciver::ANM_AtkOn);
    RegisterHandler("ANM_DeathDestroy", &MBMNAnimationReciver::ANM_DeathDestroy);
}

void MBMNAnimationReciver::ANM_AtkOn() {
    if (MidleBossMonsterAI* boss = m_BossAI.Get()) {
        boss->ANM_AtkOn();
    }
}

void MBMNAnimationReciver::ANM_DeathDestroy() {
    if (MidleBossMonsterAI* boss = m_BossAI.Get()) {
        boss->ANM_DeathDestroy();
    }
}

}  // namespace dg
