#pragma once

#include <array>
#include <memory>

#include "battle/enemies/BossCommon.h"

namespace dg {

class SpriteRenderer;

// A middle boss: placed in the stage, not spawned, and no part of the waves. The spawner initialises
// it with its monster set; its sensor starts the fight, and it then shows the battle's shared boss
// label while it walks, engages and strikes like a melee monster. It takes the party's hits by the one
// damage formula (never an instant death), rolls its drops as an ordinary monster does and, at the end
// of its death animation, fades out and is switched off.
class MidleBossMonsterAI : public BossCommon {
public:
    MidleBossMonsterAI();

    // ---- template values (content data), beyond those of every boss
    Ref<SpriteRenderer> m_Spr;

    void Awake() override;
    void Update() override;

    void PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                  MainGameManager* mng);
    void PUB_Exec();

    void ANM_DeathDestroy();

private:
    void Death(float dropBias) override;
};

}  // namespace dg
