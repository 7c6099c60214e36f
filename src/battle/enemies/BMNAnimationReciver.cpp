/*
 * Hands two animation events, registered by name in Awake, on to the boss held in m_BossAI; an
 * event that arrives while that reference is empty does nothing.
 */
#include "battle/enemies/BMNAnimationReciver.h"

#include "battle/enemies/BossMonsterAI.h"

namespace dg {

void BMNAnimationReciver::Awake() {
    RegisterHandler("ANM_AtkOn", &BMNAnimationReciver::ANM_AtkOn);
    RegisterHandler("ANM_MagicAtkOn", &BMNAnimationReciver::ANM_MagicAtkOn);
}

void BMNAnimationReciver::ANM_AtkOn() {
    if (BossMonsterAI* boss = m_BossAI.Get()) {
        boss->ANM_AtkOn();
    }
}

void BMNAnimationReciver::ANM_MagicAtkOn() {
    if (BossMonsterAI* boss = m_BossAI.Get()) {
        boss->ANM_MagicAtkOn();
    }
}

}  // namespace dg
