// Engagement, stances and projectiles on a controller that was never started (its calls only record).

#include <gtest/gtest.h>

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/enemies/MonsterThrowAttackSenser.h"
#include "battle/party/ThrowAttackSenser.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// Sets up a controller and a party without a running battle. Tests call the controller directly
// and read what happened from its trace or from the member records.
class PartyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Random::Game().Seed(11);
        GameObject* game = m_engine.CreateObject("Game");
        // Deactivated before the controller is added, so that the component is not started by
        // being attached to a live object.
        game->SetActive(false);
        m_mng = game->AddComponent<MainGameManager>();
        for (auto& p : m_mng->m_PP) {
            p.HP = p.MAXHP = 100;
            p.ATK = 10;
            // Defence uses must be above zero, or the switch to defence stance would be refused,
            // as the stance test shows with member 1.
            p.DFE_CNT = 70;
        }
    }
    // Builds a monster at the given x and wires it by hand to the controller and its party array.
    // Its attack of 7 and element of 2 are the numbers that later appear in the trace of a
    // projectile hit.
    MonsterAI* Monster(float x) {
        GameObject* o = m_engine.CreateObject("Monster");
        o->GetTransform().SetPosition({x, 0.0f, 0.0f});
        auto* ai = o->AddComponent<MonsterAI>();
        ai->m_Mng = m_mng;
        ai->m_PP = &m_mng->m_PP;
        ai->m_MAXHP = ai->m_HP = 1000;
        ai->m_VIT = 5;
        ai->m_ATK = 7;
        ai->m_ZOKUSEI = 2;
        return ai;
    }
    std::size_t Count(const std::string& prefix) const { return m_mng->GetTrace().Count(prefix); }

    Engine m_engine;
    // A plain pointer into an object made by m_engine, so it must not be used once that object is
    // destroyed.
    MainGameManager* m_mng = nullptr;
};

TEST_F(PartyFixture, AnOrdinaryMonsterIsStruckBeforeTheBossWhateverTheOrderOfContact) {
    GameObject* bossObj = m_engine.CreateObject("Boss");
    auto* boss = bossObj->AddComponent<BossMonsterAI>();
    boss->m_Mng = m_mng;
    boss->m_PP = &m_mng->m_PP;
    boss->m_HP = boss->m_MAXHP = 1000;
    MonsterAI* monster = Monster(3.0f);
    // The boss makes contact first and the monster second; the strike below must still go to the
    // monster, so order of arrival cannot decide the target.
    m_mng->PUB_Attack(0, bossObj, nullptr, boss, nullptr);
    m_mng->PUB_Attack(0, &monster->GetGameObject(), monster, nullptr, nullptr);
    EXPECT_TRUE(m_mng->m_PP[0].Battle);
    EXPECT_EQ(m_mng->m_PP[0].ST, 2);
    m_mng->PUB_AtkOn(0);
    EXPECT_EQ(Count("hit 0 by 0"), 1u);
    EXPECT_EQ(Count("hit Boss"), 0u);
    // The monster leaves: the boss is next; the boss leaves too: the member walks again.
    m_mng->PUB_BattleEnd(0, &monster->GetGameObject(), monster, nullptr, nullptr);
    m_mng->PUB_AtkOn(0);
    EXPECT_EQ(Count("hit Boss"), 1u);
    m_mng->PUB_BattleEnd(0, bossObj, nullptr, boss, nullptr);
    EXPECT_FALSE(m_mng->m_PP[0].Battle);
    EXPECT_EQ(m_mng->m_PP[0].ST, 1);
    // A hit moment with nothing engaged strikes nothing.
    m_mng->PUB_AtkOn(0);
    EXPECT_EQ(Count("hit "), 2u);
}

TEST_F(PartyFixture, StanceSwitchesAreLockedForTheirFifthOfASecond) {
    // Three presses at the same moment: the first is taken, and both the repeat and the switch
    // back are refused, which leaves a single stance record.
    m_mng->BTN_VIT(0);
    m_mng->BTN_VIT(0);
    m_mng->BTN_ATK(0);
    EXPECT_FALSE(m_mng->m_PP[0].ModeAtk);
    EXPECT_EQ(Count("stance 0"), 1u);
    // A quarter of a second outlasts the lock of 0.2 s, so the next press is accepted.
    m_engine.RunFor(0.25);
    m_mng->BTN_ATK(0);
    EXPECT_TRUE(m_mng->m_PP[0].ModeAtk);
    m_mng->m_PP[1].DFE_CNT = 0;
    m_mng->BTN_VIT(1);
    EXPECT_TRUE(m_mng->m_PP[1].ModeAtk);
    // A fallen member cannot change stance, even with defence uses left.
    m_mng->m_PP[2].HP = 0;
    m_mng->BTN_VIT(2);
    EXPECT_TRUE(m_mng->m_PP[2].ModeAtk);
}

TEST_F(PartyFixture, AProjectileOutlivesItsShooterAndStillHits) {
    GameObject* member = m_engine.CreateObject("Member");
    member->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    m_mng->m_PP[0].CharTra = member;
    MonsterAI* shooter = Monster(0.0f);
    GameObject* shot = m_engine.CreateObject("Shot");
    auto* senser = shot->AddComponent<MonsterThrowAttackSenser>();
    senser->PUB_Init(0, member, shooter);
    // The shooter is gone long before the shot lands, so the power and element in the trace have
    // to come from what the projectile took over at PUB_Init, not from a look back at the monster.
    m_engine.Destroy(&shooter->GetGameObject());
    m_engine.RunFor(0.8);
    EXPECT_EQ(Count("party-hit 0 power 7 zokusei 2"), 1u);
}

TEST_F(PartyFixture, AProjectileAtAMemberOutOfReachMisses) {
    GameObject* member = m_engine.CreateObject("Member");
    // At 12 units the member is beyond what the shot covers, unlike the 5 units in the test
    // before.
    member->GetTransform().SetPosition({-12.0f, 0.0f, 0.0f});
    m_mng->m_PP[0].CharTra = member;
    MonsterAI* shooter = Monster(0.0f);
    GameObject* shot = m_engine.CreateObject("Shot");
    auto* senser = shot->AddComponent<MonsterThrowAttackSenser>();
    senser->PUB_Init(0, member, shooter);
    m_engine.RunFor(1.5);
    // m_Imp is set although nobody was hit, so it marks the end of the flight and not a successful
    // strike.
    EXPECT_TRUE(senser->m_Imp);
    EXPECT_EQ(Count("party-hit"), 0u);
}

TEST_F(PartyFixture, MagicWhoseTargetDiesInFlightFliesOnAndDealsNothing) {
    MonsterAI* monster = Monster(6.0f);
    GameObject* body = m_engine.CreateObject("Body", &monster->GetGameObject());
    auto* col = body->AddComponent<BoxCollider2D>();
    m_mng->m_PP[0].ma.emplace_back(monster);
    GameObject* shot = m_engine.CreateObject("Magic");
    auto* magic = shot->AddComponent<ThrowAttackSenser>();
    magic->PUB_Init(0, body, m_mng, 1.0f);
    // Switched off after PUB_Init, so the shot already has its target when the body stops
    // counting.
    col->SetEnabled(false);  // the monster died: its body is off
    m_engine.RunFor(1.2);
    EXPECT_TRUE(magic->m_Imp);
    EXPECT_EQ(Count("hit "), 0u);
    EXPECT_EQ(Count("se 4"), 1u);
    // The monster stands at x = 6, yet the shot ends at 10: it passes the place of its lost target
    // instead of stopping there.
    EXPECT_NEAR(shot->GetTransform().Position().x, 10.0f, 1e-4);
}

}  // namespace
}  // namespace dg
