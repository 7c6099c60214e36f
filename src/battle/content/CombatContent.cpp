/*
 * Supplies the scene data that the combat rules read from the main game manager. Install fills the
 * manager's arrays by index and builds each strike effect through StrikeEffect. Strike effects are
 * stored as recipes, so their components are added only when a recipe is run on a root object.
 */
#include "battle/content/CombatContent.h"

#include <string>

#include "battle/controller/BattleLayers.h"
#include "battle/controller/MainGameManager.h"
#include "battle/party/SkillDamegeAnim.h"
#include "core/helpers/TapEffect.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {

Prefab CombatContent::StrikeEffect(int index) {
    // The index is captured by value because the recipe runs after this call has returned. Index
    // 8, for example, is ranged and shows "skill/8"; index 5 is still melee.
    return [index](GameObject& root) {
        const bool ranged = index >= 6;
        root.SetName(ranged ? "SkillRanged" : "SkillMelee");
        root.SetLayer(BattleLayers::EFFECT);
        // The melee strike lands where it appears; the ranged one flies for a second first. Both
        // remove themselves at the end of their animation.
        root.AddComponent<Animator>()->SetController(ranged ? "battle/skill_ranged" : "battle/skill_melee");
        root.AddComponent<SpriteRenderer>()->SetSpriteKey("skill/" + std::to_string(index));
        root.AddComponent<SkillDamegeAnim>()->m_magic = ranged;
    };
}

// Each loop bound has to match the array it fills, and an array's position is its lookup key.
void CombatContent::Install(MainGameManager& mng) {
    for (int i = 0; i < 12; ++i) {
        mng.m_SkillEffects[static_cast<std::size_t>(i)] = StrikeEffect(i);
    }
    for (int e = 0; e < 6; ++e) {
        mng.m_SkillUIMats[static_cast<std::size_t>(e)] = "material/skill_banner_" + std::to_string(e);
    }
    // Forms in fire, dark, light order.
    for (int f = 0; f < 3; ++f) {
        mng.m_VajuraIcon[static_cast<std::size_t>(f)] = "chara/vajura_" + std::to_string(f);
        mng.m_VajuraAnim[static_cast<std::size_t>(f)] = "anim/warrior_std";
    }
    // Same order as the icons above: position 1 pairs "chara/vajura_1" with the dark element.
    mng.m_VajuraZokuseiIcon = {"ui/element/fire", "ui/element/dark", "ui/element/light"};
    mng.m_NormalMat = "";
    mng.m_PoisonMat = "material/poison";
    mng.m_HeatMat = "material/heat";
    mng.m_TapEF = TapEffect::Template();
}

}  // namespace dg
