/*
 * Registers four clip event names, each relayed to the MonsterAI method of that name.
 */
#include "battle/enemies/MNAnimationReciver.h"

#include "battle/enemies/MonsterAI.h"

namespace dg {

void MNAnimationReciver::Awake() {
    const auto relay = [this](void (MonsterAI::*fn)()) {
        // fn is copied because relay has returned before an event arrives; m_MonAI is looked up
        // afresh each time.
        return [this, fn](const MessageArg&) {
            if (MonsterAI* ai = m_MonAI.Get()) {
                (ai->*fn)();
            }
        };
    };
    RegisterHandler("ANM_AtkOn", relay(&MonsterAI::ANM_AtkOn));
    RegisterHandler("ANM_MagicAtkOn", relay(&MonsterAI::ANM_MagicAtkOn));
    RegisterHandler("ANM_DeathAtkOn", relay(&MonsterAI::ANM_DeathAtkOn));
    RegisterHandler("ANM_DeathDestroy", relay(&MonsterAI::ANM_DeathDestroy));
}

}  // namespace dg
