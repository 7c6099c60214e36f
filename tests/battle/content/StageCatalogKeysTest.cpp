#include "core/content/StageCatalog.h"

#include <gtest/gtest.h>

#include "battle/controller/BattleRules.h"

namespace dg {
namespace {

// The content check finds each launch's stage by the key the battle will load: the two must build the
// same key for every run a launch can write.
TEST(StageCatalogKeys, TheContentCheckLooksUpTheKeysTheBattleLoads) {
    for (int mode : {0, 1, 2, 3, 5}) {
        for (int world = 0; world < 7; ++world) {
            for (int stage = 0; stage < 63; ++stage) {
                for (int big = -1; big < 10; ++big) {
                    RunInputs run;
                    run.m_Dungeon = mode;
                    run.m_StageIdx = stage;
                    run.m_BigStageIdx = big;
                    run.m_World = world;
                    ASSERT_EQ(StageCatalog::StageKey(mode, stage, big, world), BattleRules::StageKey(run))
                        << mode << " " << world << " " << stage << " " << big;
                }
            }
        }
    }
}

}  // namespace
}  // namespace dg
