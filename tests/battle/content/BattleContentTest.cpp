/*
 * Checks that the registered battle content can serve the runs the dungeons start. Launches lists
 * the run inputs, and the first test turns each into a stage key, loads that stage through the
 * engine's assets and checks its sky, music, monsters, wave sizes and boss. The second test
 * compares the monster HP of two stages. Both need the master tables loaded and the content
 * registered before a stage is asked for.
 */
#include "battle/content/BattleContent.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "battle/controller/BattleRules.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/stage/StageManager.h"
#include "core/master/MasterStore.h"
#include "core/master/MasterTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

// What the dungeon tables launch: (mode, stage index, layout, set, world) for every dungeon.
std::vector<RunInputs> Launches() {
    std::vector<RunInputs> out;
    const auto add = [&](int mode, int stage, int big, int set, int world) {
        RunInputs r;
        r.m_Dungeon = mode;
        r.m_StageIdx = stage;
        r.m_BigStageIdx = big;
        r.m_BigMonsterIdx = set;
        r.m_World = world;
        out.push_back(r);
    };
    // In the first world stage, layout and set all share one number.
    for (int i = 0; i < 12; ++i) {
        add(0, i, i, i, 0);
    }
    for (int w = 1; w <= 5; ++w) {
        // Worlds 1 to 5 follow the first twelve stages with nine each: world 1 has 12 to 20, world
        // 5 has 48 to 56.
        const int base = 12 + 9 * (w - 1);
        for (int j = 0; j < 9; ++j) {
            // Eight stages share two layouts with four sets each, and the ninth has layout 2 to
            // itself. World 2 with j = 6 is stage 27, layout 1, set 2.
            add(0, base + j, j < 4 ? 0 : (j < 8 ? 1 : 2), j < 8 ? j % 4 : 0, w);
        }
    }
    for (int j = 0; j < 6; ++j) {
        // Numbering goes on after world 5, whose last stage is 56.
        add(0, 57 + j, 0, j, 6);
    }
    for (int e = 0; e < 31; ++e) {
        // Stage 22 is the one in this mode that comes in nine levels, passed as the set; the
        // others pass -1 for no set.
        if (e == 22) {
            for (int level = 0; level < 9; ++level) {
                add(1, e, -1, level, 0);
            }
        } else {
            add(1, e, -1, -1, 0);
        }
    }
    add(2, 0, -1, -1, 0);
    for (int b = 0; b < 40; ++b) {
        // Forty stages split into four layouts of ten sets: 27 is layout 2, set 7.
        add(3, b, b / 10, b % 10, 0);
    }
    for (int l = 0; l < 5; ++l) {
        add(5, l, 0, l, 0);
    }
    return out;
}

TEST(BattleContent, EveryLaunchLoadsAPlayableStage) {
    ASSERT_TRUE(MasterStore::Load());
    Engine engine;
    AnimatorControllerRegistry controllers;
    ASSERT_TRUE(controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder()).empty());
    engine.Animators().UseControllers(controllers);
    const BattleContent::Result r = BattleContent::Register(engine.Assets());
    ASSERT_TRUE(r.ok) << r.error;
    const std::size_t monsters = MasterStore::Tables()->m_MonsterInfo.size();
    const auto& table = BattleContent::StageTable();

    for (const RunInputs& run : Launches()) {
        const std::string key = BattleRules::StageKey(run);
        const std::string label = key + " set " + std::to_string(run.m_BigMonsterIdx);
        ASSERT_TRUE(engine.Assets().Has(key)) << label;
        // The scene's stage table holds this stage's music and sky, and the sky asset exists.
        const auto& mng = table[static_cast<std::size_t>(run.m_Dungeon)].mng;
        // These two are asserted, because a stage that failed them would go on to index past the
        // end of mng.
        ASSERT_LT(BattleRules::SkyEntry(run), static_cast<int>(mng.size())) << label;
        ASSERT_LT(BattleRules::MusicEntry(run), static_cast<int>(mng.size())) << label;
        EXPECT_TRUE(engine.Assets().Has(
            BattleRules::SkyKey(mng[static_cast<std::size_t>(BattleRules::SkyEntry(run))].sky)))
            << label;

        GameObject* instance = nullptr;
        // The object arrives through the callback while frames run, hence the steps that follow.
        // The pointer starts as null, so a load that never finishes is caught by the assert.
        engine.Assets().InstantiateAsync(nullptr, key, nullptr, Vec3{},
                                         [&](GameObject* o, AssetHandle) { instance = o; });
        engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
        ASSERT_NE(instance, nullptr) << label;
        StageManager* spawner = instance->GetComponent<StageManager>();
        ASSERT_NE(spawner, nullptr) << label;
        // A set of -1 means the stage's own list, wave range and boss count. Any other set
        // replaces all of them together, so they must not be mixed.
        const int set = BattleRules::BossSetId(run);
        std::vector<ST_STAGE_MONSTER> list = spawner->m_Monsters;
        int lo = spawner->m_Min, hi = spawner->m_Max;
        Ref<BossMonsterAI> boss = spawner->m_Boss;
        if (set != -1) {
            ASSERT_LT(set, static_cast<int>(spawner->m_MonsterTgts.size())) << label;
            const auto& s = spawner->m_MonsterTgts[static_cast<std::size_t>(set)];
            list = s.m_tgt;
            lo = s.m_Min;
            hi = s.m_Max;
            boss = s.m_Boss;
        }
        EXPECT_FALSE(list.empty()) << label;
        EXPECT_GE(lo, 1) << label;
        EXPECT_LE(lo, hi) << label;
        for (const ST_STAGE_MONSTER& m : list) {
            // The cast turns a negative id into a huge number, so this one comparison rejects ids
            // on both sides of the table.
            EXPECT_LT(static_cast<std::size_t>(m.id), monsters) << label;
            EXPECT_GT(m.MakePer, 0.0f) << label;
            EXPECT_TRUE(engine.Assets().Has(StageManager::MonsterKey(m.id))) << label;
        }
        // Mode 2 is not asked for a boss, and its position must be below 1. The other modes need a
        // boss with a valid id and a position beyond 100.
        if (run.m_Dungeon == 2) {
            EXPECT_LT(spawner->PUB_GetPos(), 1.0f) << label;
        } else {
            ASSERT_TRUE(boss) << label;
            EXPECT_LT(static_cast<std::size_t>(boss->m_ID), monsters) << label;
            EXPECT_GT(spawner->PUB_GetPos(), 100.0f) << label;
        }
        // The stage is removed and a frame is run before the next launch, so stages do not pile up
        // over the loop.
        engine.Destroy(instance);
        engine.Step(1.0 / 60.0);
    }
}

TEST(BattleContent, DifficultyFollowsTheMasterCurves) {
    ASSERT_TRUE(MasterStore::Load());
    Engine engine;
    ASSERT_TRUE(BattleContent::Register(engine.Assets()).ok);
    // The waves' monsters of the first world's last stage are tougher than those of its first.
    const auto& info = MasterStore::Tables()->m_MonsterInfo;
    std::map<std::string, int> firstHp;
    for (const char* key :
         {"Assets/98_Prefab/Stage/01_Main/0/ST1.prefab", "Assets/98_Prefab/Stage/01_Main/0/ST12.prefab"}) {
        GameObject* instance = nullptr;
        engine.Assets().InstantiateAsync(nullptr, key, nullptr, Vec3{},
                                         [&](GameObject* o, AssetHandle) { instance = o; });
        engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
        ASSERT_NE(instance, nullptr);
        // The first entry of the stage's own list stands for its waves; its id is looked up in the
        // master table for the HP.
        firstHp[key] =
            info[static_cast<std::size_t>(instance->GetComponent<StageManager>()->m_Monsters[0].id)].Hp;
        engine.Destroy(instance);
    }
    // Equal HP fails too, as the last stage has to be strictly tougher.
    EXPECT_LT(firstHp["Assets/98_Prefab/Stage/01_Main/0/ST1.prefab"],
              firstHp["Assets/98_Prefab/Stage/01_Main/0/ST12.prefab"]);
}

}  // namespace
}  // namespace dg
