/*
 * Runs a StageManager inside a small engine and checks its waves, monster sets, boss choice and
 * sensors. The fixture supplies a controller that just records, stand-alone monster prefabs and a
 * scripted random source. Draws have to be pushed in the order the stage will ask for them, and
 * before the call or step that asks. After PUB_Init and a trigger, the tests step time and read
 * the stage's fields, its child objects and the controller's trace.
 */
#include "battle/stage/StageManager.h"

#include <gtest/gtest.h>

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/stage/DungeonLevelUpSenser.h"
#include "battle/stage/GroundMoveSenser.h"
#include "battle/stage/MiddleBossSenser.h"
#include "core/ParameterManager.h"
#include "core/master/MasterTables.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

// A spawner on a stage of its own, with a controller that is never started: its calls only record.
class StageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto tables = std::make_shared<MasterTables>();
        ST_MONSTER_DETAIL row;
        row.Hp = 50;
        row.Atk = 5;
        row.Vit = 5;
        // Four equal rows cover the monster ids 0 to 3 that are registered below.
        tables->m_MonsterInfo.assign(4, row);
        m_prm = std::make_shared<ParameterManager>(tables);
        GameObject* game = m_engine.CreateObject("Game");
        // The object is switched off before the component is added, so stepping the engine does
        // not start the controller.
        game->SetActive(false);
        m_mng = game->AddComponent<MainGameManager>();
        GameObject* stage = m_engine.CreateObject("Stage");
        m_stage = stage->AddComponent<StageManager>();
        // The ids and weights 0:1 and 1:3 must match the weights array the spawn tests push,
        // because a scripted pick names both the weights and the chosen index.
        m_stage->m_Monsters = {{0, 1.0f}, {1, 3.0f}};
        for (int id = 0; id < 4; ++id) {
            // The id is captured by value because the factory runs later, when the loop variable
            // is gone.
            m_engine.Assets().Register(StageManager::MonsterKey(id),
                                       [id](GameObject& root) { root.AddComponent<MonsterAI>()->m_ID = id; });
        }
        // With no frames of load delay, the monster counts depend on the stage's own timing alone.
        m_engine.Assets().SetCompletionDelayFrames(0);
        Random::Game().SetSource(&m_script);
    }
    void TearDown() override {
        // The generator is shared beyond this fixture while m_script dies with it, so the pointer
        // has to be taken back here.
        Random::Game().SetSource(nullptr);
        // The streamed part is evaluated just when the check fails, so front() is not called on an
        // empty list.
        EXPECT_FALSE(m_script.Failed()) << m_script.Failures().front();
    }
    std::size_t Monsters() const {
        std::size_t n = 0;
        GameObject& stage = m_stage->GetGameObject();
        for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
            n += stage.Child(i)->GetComponent<MonsterAI>() != nullptr ? 1 : 0;
        }
        return n;
    }
    void Step(double seconds) { m_engine.RunFor(seconds, 0.05); }

    Engine m_engine;
    // Members are destroyed in reverse order, so the engine declared above outlives the script and
    // the parameters. The callback turns a message from the script into a test failure at the
    // moment it occurs.
    ScriptedRandom m_script{[](const std::string& m) { ADD_FAILURE() << m; }};
    std::shared_ptr<ParameterManager> m_prm;
    MainGameManager* m_mng = nullptr;
    StageManager* m_stage = nullptr;
};

TEST_F(StageFixture, AWaveOfThreeSpawnsOneSecondApartAndTheNextWaitsForTheLastDeath) {
    m_stage->m_Min = m_stage->m_Max = 3;
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, false, {}, -1);
    // The first draw is the size of the wave. Then come two draws per monster: the weighted pick
    // and the position.
    m_script.PushInt(3);
    const float weights[] = {1.0f, 3.0f};
    for (int k = 0; k < 3; ++k) {
        m_script.PushPick(weights, 1).PushUnit(0.0f);  // monster 1, x = 20
    }
    m_stage->PUB_MakeStart();
    // The whole wave is counted at once, before a monster has appeared, and the number falls with
    // deaths rather than with spawns.
    EXPECT_EQ(m_stage->m_MakeNum, 3);
    // The samples fall at 0.1, 1.1 and 2.1 seconds, just after the spawns due at about 0, 1 and 2
    // seconds, so small frame offsets do not matter.
    Step(0.1);
    EXPECT_EQ(Monsters(), 1u);
    Step(1.0);
    EXPECT_EQ(Monsters(), 2u);
    Step(1.0);
    EXPECT_EQ(Monsters(), 3u);
    m_stage->PUB_Death();
    m_stage->PUB_Death();
    EXPECT_EQ(m_stage->m_MakeNum, 1);
    // The third death takes the count from 1 to 0 and draws the pause at once, so its value must
    // be queued before that call.
    m_script.PushUnit(0.0f);  // the pause: the lowest bound
    m_stage->PUB_Death();
    EXPECT_EQ(m_stage->m_MakeNum, 0);
    // Changed during the pause, since the next wave reads its bounds when it begins.
    m_stage->m_Min = m_stage->m_Max = 0;
    m_script.PushInt(0);  // a wave of 0 ends the spawning
    Step(3.0);
    // The two entries are the wave of three and the closing wave of zero.
    EXPECT_EQ(m_mng->GetTrace().Count("wave "), 2u);
}

TEST_F(StageFixture, SpawningStoppedKillsTheFieldWithoutDeaths) {
    m_stage->m_Min = m_stage->m_Max = 1;
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, false, {}, -1);
    const float weights[] = {1.0f, 3.0f};
    m_script.PushInt(1).PushPick(weights, 0).PushUnit(0.5f);
    m_stage->PUB_MakeStart();
    Step(0.2);
    ASSERT_EQ(Monsters(), 1u);
    m_stage->PUB_MakeEnd();
    Step(0.1);
    // The monster is removed by the stop itself, so the count stays at 1 and the trace holds an
    // auto-death for it instead of a kill.
    EXPECT_EQ(m_stage->m_MakeNum, 1);  // no death was reported
    EXPECT_EQ(m_mng->GetTrace().Count("auto-death 0"), 1u);
    EXPECT_EQ(m_mng->GetTrace().Count("kill "), 0u);
}

TEST_F(StageFixture, SetChangeKeepsTheWaveAndAppliesItsField) {
    ST_STAGE_MONSTER_IDX set;
    set.m_tgt = {{2, 1.0f}};
    set.m_Min = 4;
    set.m_Max = 5;
    // Two sets make index 1 valid. The -1 passed to PUB_Init chooses none of them, so the values
    // checked later come from PUB_ChangeMonster.
    m_stage->m_MonsterTgts = {set, set};
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, false, {}, -1);
    // Set by hand to stand for a wave in progress, which the change of set must not reset.
    m_stage->m_MakeNum = 2;
    m_stage->PUB_ChangeMonster(1, true, 6, "毒の霧が立ち込める\\n注意！");
    EXPECT_EQ(m_stage->m_MakeNum, 2);
    EXPECT_EQ(m_stage->m_StageIdx, 1);
    EXPECT_EQ(m_stage->m_Min, 4);
    ASSERT_EQ(m_stage->m_Monsters.size(), 1u);
    EXPECT_EQ(m_stage->m_Monsters[0].id, 2);
    const BattleTrace& trace = m_mng->GetTrace();
    EXPECT_EQ(trace.Count("toast 毒の霧が立ち込める\n注意！"), 1u);
    // Four members with three downs each make 12 entries.
    EXPECT_EQ(trace.Count("buff "), 12u);
    // Member-major: member 0's three downs first.
    std::vector<std::string> buffs;
    for (const auto& line : trace.Lines()) {
        if (line.find(" buff ") != std::string::npos) {
            // Cuts everything up to the first space, so the comparison does not depend on the
            // prefix of a trace line.
            buffs.push_back(line.substr(line.find(' ') + 1));
        }
    }
    // Stops the test here on a wrong size, as the indexing below would otherwise read past the
    // end.
    ASSERT_EQ(buffs.size(), 12u);
    EXPECT_EQ(buffs[0], "buff 0 1");
    EXPECT_EQ(buffs[1], "buff 0 3");
    EXPECT_EQ(buffs[2], "buff 0 5");
    EXPECT_EQ(buffs[3], "buff 1 1");
    m_stage->PUB_ChangeMonster(0, true, 1, "");
    EXPECT_TRUE(m_mng->m_PoisonDamege);
}

TEST_F(StageFixture, RareBossAtOneHundredPercentAndNeverWhenOff) {
    GameObject* normal = m_engine.CreateObject("Boss", &m_stage->GetGameObject());
    GameObject* rare = m_engine.CreateObject("Rare", &m_stage->GetGameObject());
    ST_STAGE_MONSTER_IDX set;
    set.m_tgt = {{0, 1.0f}};
    set.m_Boss = normal->AddComponent<BossMonsterAI>();
    set.m_RareBoss = rare->AddComponent<BossMonsterAI>();
    set.m_RareBossMode = true;
    set.m_RareBossPer = 100;
    m_stage->m_MonsterTgts = {set};
    // 1.0 is the highest draw, so a chance of 100 has to accept even that.
    m_script.PushUnit(1.0f);
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, true, {}, 0);
    EXPECT_EQ(m_stage->m_Boss.Get(), rare->GetComponent<BossMonsterAI>());
    m_stage->m_MonsterTgts[0].m_RareBossMode = false;
    // Nothing is pushed for this call, so a draw would make the script report a failure.
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, true, {}, 0);  // no draw at all
    EXPECT_EQ(m_stage->m_Boss.Get(), normal->GetComponent<BossMonsterAI>());
}

TEST_F(StageFixture, MiddleBossSensorThatDoesNotResolveDoesNothing) {
    GameObject* mid = m_engine.CreateObject("Mid", &m_stage->GetGameObject());
    auto* boss = mid->AddComponent<MidleBossMonsterAI>();
    ST_STAGE_MONSTER_IDX set;
    set.m_tgt = {{0, 1.0f}};
    // One entry, so 0 is the sole valid index: 1 lies just past the end and -1 before the start.
    set.m_mdl = {{boss, nullptr}};
    m_stage->m_MonsterTgts = {set};
    // No set chosen: a sensor fires into nothing.
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, false, {}, -1);
    m_stage->PUB_MiddleBossBtl(0);
    EXPECT_FALSE(boss->m_Started);
    // With the set, only an index inside it starts a middle boss.
    m_stage->PUB_Init(m_prm, &m_mng->m_PP, m_mng, false, {}, 0);
    m_stage->PUB_MiddleBossBtl(1);
    m_stage->PUB_MiddleBossBtl(-1);
    EXPECT_FALSE(boss->m_Started);
    m_stage->PUB_MiddleBossBtl(0);
    EXPECT_TRUE(boss->m_Started);
}

TEST_F(StageFixture, LevelUpSensorOnceAndGroundMoveRearmsAfterFiveSeconds) {
    // PUB_Init is not called in this test, so the controller that receives the toast is linked by
    // hand.
    m_stage->m_GameMng = m_mng;
    GameObject* up = m_engine.CreateObject("LevelUp", &m_stage->GetGameObject());
    auto* lv = up->AddComponent<DungeonLevelUpSenser>();
    lv->m_Mng = m_stage;
    lv->m_Min = 1;
    lv->m_Max = 2;
    BoxCollider2D dummy;
    lv->OnTriggerEnter2D(dummy);
    // Calling the handler directly reaches the sensor even though its object is already inactive.
    // The bounds and the single toast are still those of one entry.
    lv->OnTriggerEnter2D(dummy);
    EXPECT_EQ(m_stage->m_Min, 2);
    EXPECT_EQ(m_stage->m_Max, 3);
    EXPECT_FALSE(up->ActiveSelf());
    EXPECT_EQ(m_mng->GetTrace().Count("toast モンスター出現数 増加"), 1u);

    GameObject* a = m_engine.CreateObject("G0", &m_stage->GetGameObject());
    GameObject* b = m_engine.CreateObject("G1", &m_stage->GetGameObject());
    a->GetTransform().SetPosition({100.0f, -0.5f, 0.0f});
    b->GetTransform().SetPosition({0.0f, -0.5f, 2.0f});
    m_stage->m_Ground = {a, b};
    GameObject* g = m_engine.CreateObject("GroundMove", &m_stage->GetGameObject());
    auto* move = g->AddComponent<GroundMoveSenser>();
    move->m_Mng = m_stage;
    move->m_id_ori = 0;
    move->m_id_move = 1;
    move->OnTriggerEnter2D(dummy);
    // The moved ground lands 247 beyond the other one: 100 + 247 = 347. It keeps its own z of 2.
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 347.0f);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().z, 2.0f);
    // Moving the origin first makes a wrongly accepted trigger visible, as the result would then
    // be 647 instead of 347.
    a->GetTransform().SetPosition({400.0f, -0.5f, 0.0f});
    move->OnTriggerEnter2D(dummy);  // within 5 s: nothing
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 347.0f);
    // Just over the five seconds, after which the same trigger works again: 400 + 247 = 647.
    Step(5.1);
    move->OnTriggerEnter2D(dummy);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 647.0f);
}

TEST(StageManagerText, BackslashNBecomesALineBreak) {
    EXPECT_EQ(StageManager::Unescape("a\\nb\\n"), "a\nb\n");
    // A backslash followed by anything but n stays as it is, and so does one at the very end.
    EXPECT_EQ(StageManager::Unescape("a\\b\\"), "a\\b\\");
    EXPECT_EQ(StageManager::MonsterKey(12), "Assets/98_Prefab/Monster/M12.prefab");
}

}  // namespace
}  // namespace dg
