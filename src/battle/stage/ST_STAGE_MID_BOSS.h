#pragma once

#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class MidleBossMonsterAI;

// A middle boss placed in the stage, with the object that carries its sensor.
struct ST_STAGE_MID_BOSS {
    Ref<MidleBossMonsterAI> BossObj;
    Ref<GameObject> BossSenser;
};

}  // namespace dg
