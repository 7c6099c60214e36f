// The boss content beyond the stage layouts: every boss it names stands in some stage, and the stages
// dress their bosses with it.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/content/BattleContent.h"
#include "battle/content/BossContent.h"
#include "battle/enemies/BossMonsterAI.h"
#include "core/master/MasterStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

// Works in two directions. While each stage is built, its bosses are compared with BossContent::Of
// for their id and the id is put in placed. Afterwards the ids listed in bosses.json are looked up
// in placed.
TEST(BossContentTest, EveryNamedBossStandsInAStageAndIsDressedThere) {
    ASSERT_TRUE(MasterStore::Load());
    AnimatorControllerRegistry& controllers = AnimatorControllerRegistry::Shared();
    ASSERT_TRUE(controllers.LoadFolder(AnimatorControllerRegistry::DefaultFolder()).empty());
    for (const char* key : {"battle/boss_skill", "battle/boss_dark", "battle/boss_light"}) {
        EXPECT_TRUE(controllers.Find(key)) << key;
    }
    ASSERT_EQ(BossContent::Error(), "");

    Engine engine;
    ASSERT_TRUE(BattleContent::Register(engine.Assets()).ok);
    std::set<int> placed;
    int skilled = 0;
    for (const std::string& key : BattleContent::StageKeys()) {
        // A failed ASSERT in this callback returns from the callback alone, so a stage that does
        // not load is reported and the loop goes on with the next key.
        engine.Assets().InstantiateAsync(nullptr, key, nullptr, {}, [&](GameObject* stage, AssetHandle) {
            ASSERT_NE(stage, nullptr) << key;
            for (BossMonsterAI* boss : stage->GetComponentsInChildren<BossMonsterAI>(true)) {
                placed.insert(boss->m_ID);
                const BossContent::Traits t = BossContent::Of(boss->m_ID);
                EXPECT_EQ(boss->m_Skill, t.skillInterval > 0) << boss->m_ID;
                EXPECT_EQ(boss->m_SkillObj.IsAlive(), t.skillInterval > 0) << boss->m_ID;
                EXPECT_EQ(boss->m_Vajura, t.phases) << boss->m_ID;
                EXPECT_EQ(static_cast<bool>(boss->m_Magic), t.ranged) << boss->m_ID;
                EXPECT_TRUE(boss->m_DamageTra.IsAlive());
                skilled += boss->m_Skill ? 1 : 0;
            }
        });
        engine.Step(1.0 / 60.0);
        // Clears the built stage, so the bosses of one key do not stay beside those of the next.
        engine.DestroyScene();
    }
    // The comparisons above also hold when no boss has a skill at all, false against false, so at
    // least one must have one.
    EXPECT_GT(skilled, 0);

    std::ifstream in(MasterStore::DataDir() / "stages" / "bosses.json");
    const nlohmann::json j = nlohmann::json::parse(in);
    // The keys of a JSON object are strings, hence std::stoi; the two lists below hold plain
    // numbers.
    for (const auto& [id, seconds] : j["skill"].items()) {
        EXPECT_TRUE(placed.count(std::stoi(id))) << "skill of " << id;
    }
    for (const char* list : {"phases", "ranged"}) {
        for (int id : j[list]) {
            EXPECT_TRUE(placed.count(id)) << list << " " << id;
        }
    }
}

}  // namespace
}  // namespace dg
