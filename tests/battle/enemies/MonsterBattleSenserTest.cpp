// A monster's battle sensor against the members' bodies: it latches on the first body it meets, and when
// that member falls it turns on the next body still in its area instead of walking through it.

#include <gtest/gtest.h>

#include <string>

#include "battle/controller/BattleLayers.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/enemies/MonsterBattleSenser.h"
#include "battle/party/DamegeSenser.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {
namespace {

class MonsterBattleSenserTest : public ::testing::Test {
protected:
    void SetUp() override {
        BattleLayers::Apply(m_engine.Physics());
        // Two members a step apart, their bodies overlapping as the walking line keeps them.
        for (int i = 0; i < 2; ++i) {
            GameObject* body = m_engine.CreateObject("Member" + std::to_string(i));
            body->GetTransform().SetPosition({10.0f - 0.3f * static_cast<float>(i), 0.0f, 0.0f});
            body->SetLayer(BattleLayers::PARTY_BODY);
            body->SetTag("Body");
            m_body[i] = body->AddComponent<BoxCollider2D>();
            m_body[i]->size = {0.6f, 1.2f};
            m_dms[i] = body->AddComponent<DamegeSenser>();
            m_dms[i]->m_ID = i;
        }
        GameObject* monster = m_engine.CreateObject("Monster");
        monster->GetTransform().SetPosition({10.4f, 0.0f, 0.0f});
        m_ai = monster->AddComponent<MonsterAI>();
        m_ai->m_HP = m_ai->m_MAXHP = 100;
        GameObject* sensor = m_engine.CreateObject("BattleCol", monster);
        sensor->SetLayer(BattleLayers::MONSTER_SENSOR);
        // Its area reaches over the front member's body into the one behind.
        sensor->GetTransform().SetLocalPosition({-0.5f, 0.0f, 0.0f});
        m_sensorCol = sensor->AddComponent<BoxCollider2D>();
        m_sensorCol->size = {0.3f, 1.0f};
        m_senser = sensor->AddComponent<MonsterBattleSenser>();
        m_senser->m_AI = m_ai;
        m_engine.RunFor(0.05);
    }

    Engine m_engine;
    BoxCollider2D* m_body[2] = {};
    DamegeSenser* m_dms[2] = {};
    MonsterAI* m_ai = nullptr;
    BoxCollider2D* m_sensorCol = nullptr;
    MonsterBattleSenser* m_senser = nullptr;
};

TEST_F(MonsterBattleSenserTest, TheFallOfTheLatchedMemberTurnsTheMonsterOnTheNextBodyInItsArea) {
    ASSERT_EQ(m_senser->m_DmgSenser.Get(), m_dms[0]);
    EXPECT_EQ(m_ai->m_DmgSenser.Get(), m_dms[0]);
    EXPECT_FALSE(m_ai->m_Move);

    // The front member falls: its body switches off.
    m_body[0]->SetEnabled(false);
    EXPECT_EQ(m_senser->m_DmgSenser.Get(), m_dms[1]);
    EXPECT_EQ(m_ai->m_DmgSenser.Get(), m_dms[1]);
    EXPECT_FALSE(m_ai->m_Move);

    // The last one falls too: nobody is left in the area and the monster walks on.
    m_body[1]->SetEnabled(false);
    EXPECT_FALSE(m_senser->m_DmgSenser);
    EXPECT_TRUE(m_ai->m_Move);

    // A revived member's body switched on in the area is met again.
    m_body[1]->SetEnabled(true);
    m_engine.RunFor(0.05);
    EXPECT_EQ(m_senser->m_DmgSenser.Get(), m_dms[1]);
    EXPECT_FALSE(m_ai->m_Move);
}

TEST_F(MonsterBattleSenserTest, ItsOwnSensorSwitchingOffLatchesNothingAgain) {
    ASSERT_EQ(m_senser->m_DmgSenser.Get(), m_dms[0]);
    m_sensorCol->SetEnabled(false);
    EXPECT_FALSE(m_senser->m_DmgSenser);
}

TEST_F(MonsterBattleSenserTest, AStandingMonsterKeepsItsLatch) {
    m_senser->m_Stand = true;
    m_body[0]->SetEnabled(false);
    EXPECT_EQ(m_senser->m_DmgSenser.Get(), m_dms[0]);
    EXPECT_FALSE(m_ai->m_Move);
}

}  // namespace
}  // namespace dg
