#pragma once

#include "platform/engine/Prefab.h"

namespace dg {

class MainGameManager;

// The combat rules' scene content: the twelve strike effects (melee and ranged per element), the skill
// banner materials, the form pictures and animators, the members' sprite materials and the tap effect.
class CombatContent {
public:
    // Fills the controller's scene data of the combat rules.
    static void Install(MainGameManager& mng);
    // Strike effect `index`: 0 to 5 melee by element, 6 to 11 ranged by element.
    static Prefab StrikeEffect(int index);
};

}  // namespace dg
