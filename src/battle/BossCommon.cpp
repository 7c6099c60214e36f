/*
 * Sets up a boss's label and starting HP and does the HP subtraction. ShowLabel fills the bar
 * completely, so Apply has to come after it for a reduced bar to stay visible.
 */
#include "battle/BossCommon.h"

#include <climits>

#include "battle/EN_PUSIB_SKILL.h"
#include "core/ParameterManager.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {

// Each widget may be null and is then skipped; an id or element outside its table leaves the
// label's old content.
void BossCommon::ShowLabel(const ParameterManager* prm, int monsterId, int zokusei, Text* name,
                           Image* zokuseiImg, Image* bar, CanvasGroup* alpha) {
    if (prm != nullptr) {
        if (name != nullptr && monsterId >= 0 && monsterId < static_cast<int>(prm->m_MonsterInfo.size())) {
            name->SetText(prm->m_MonsterInfo[static_cast<std::size_t>(monsterId)].Name);
        }
        if (zokuseiImg != nullptr && zokusei >= 0 &&
            zokusei < static_cast<int>(prm->m_ZokuseiSprite.size())) {
            zokuseiImg->SetSpriteKey(prm->m_ZokuseiSprite[static_cast<std::size_t>(zokusei)]);
        }
    }
    if (bar != nullptr) {
        bar->SetFillAmount(1.0f);
    }
    if (alpha != nullptr) {
        UITweens::Fade(*alpha, 1.0f, 0.5, Clock::Scaled);
    }
}

// Passives are noted as present, not counted: two members with the same one cut no more than one
// does. hp is computed from maxHp, so damage taken earlier would be undone.
void BossCommon::Apply(const std::array<ST_PARTY_PRM, 4>& pp, int maxHp, int& hp, Image* bar) {
    bool bossHp = false;
    bool amy = false;
    for (const ST_PARTY_PRM& p : pp) {
        bossHp = bossHp || p.PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN40_BOSS_HP_15);
        amy = amy || p.PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN57_AMY);
    }
    if (!bossHp && !amy) {
        return;
    }
    float cut = bossHp ? 0.2f : 0.0f;
    if (amy) {
        cut += 0.1f;
    }
    // With maxHp 999, the first passive alone gives 799.2, cut to 799; both give 699.3, cut to
    // 699.
    hp = static_cast<int>((1.0f - cut) * static_cast<float>(maxHp));
    if (bar != nullptr) {
        bar->SetFillAmount(static_cast<float>(hp) / static_cast<float>(maxHp));
    }
}

int BossCommon::Subtract(int hp, int dm) {
    // Computed in 64 bits and then clamped: -5 minus 2147483647 stops at INT_MIN.
    const long long r = static_cast<long long>(hp) - dm;
    return r < INT_MIN ? INT_MIN : (r > INT_MAX ? INT_MAX : static_cast<int>(r));
}

}  // namespace dg
