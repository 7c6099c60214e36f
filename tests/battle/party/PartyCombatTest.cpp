// Damage to the party through the controller: the hit's widgets, the pool, defence counts, the status
// a hit carries, revivals, deaths and the game over.

#include <gtest/gtest.h>

#include "battle/CombatFixture.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"

namespace dg {
namespace {

constexpr int ALL = 5;
constexpr int PS(EN_PUSIB_SKILL s) {
    return static_cast<int>(s);
}
constexpr int W(EN_WPN_SKILL s) {
    return static_cast<int>(s);
}
constexpr int B(EN_BUFF_TYPE b) {
    return static_cast<int>(b);
}

using PartyCombat = CombatFixture;

TEST_F(PartyCombat, AHitLowersHPAndShowsIt) {
    Script();
    m_script.PushUnit(0.5f);  // no critical
    m_mng->PUB_Damege(100, ALL, 0, -1);
    EXPECT_EQ(P(0).HP, 940);
    EXPECT_EQ(UI(0).HPText->GetText(), "940");
    EXPECT_FLOAT_EQ(UI(0).HPGage->FillAmount(), 0.94f);
    EXPECT_TRUE(UI(0).DamegeEF->ActiveSelf());
    EXPECT_EQ(Count("popup damage 0 60"), 1u);
    EXPECT_EQ(Count("se 5"), 1u);  // PL_DAMEGE
    // The flash dips the sprite to half and back.
    Step(0.2);
    EXPECT_LT(Alpha(0), 0.9f);
    Step(0.3);
    EXPECT_FLOAT_EQ(Alpha(0), 1.0f);

    // Nobody to hit: nothing happens and nothing is drawn.
    for (int i = 0; i < 4; ++i) {
        P(i).HP = 0;
    }
    m_script.PushUnit(0.5f);  // the row choice draws; both rows are empty
    m_mng->PUB_Damege(100, ALL, -1, -1);
    EXPECT_EQ(Count("party-hit"), 1u);
}

TEST_F(PartyCombat, DefenceUsesCountDownAndRunOut) {
    Script();
    P(0).ModeAtk = false;
    P(0).DFE_CNT = 16;
    m_script.PushUnit(0.5f).PushUnit(0.5f).PushUnit(0.5f);
    m_mng->PUB_Damege(100, ALL, 0, -1);
    EXPECT_EQ(P(0).HP, 970);  // halved by the stance
    EXPECT_EQ(UI(0).VITEFColor->GetColor(), m_mng->MVIT_COLOR);
    P(0).DFE_CNT = 7;
    m_mng->PUB_Damege(100, ALL, 0, -1);
    EXPECT_EQ(UI(0).VITEFColor->GetColor(), m_mng->SVIT_COLOR);
    P(0).DFE_CNT = 1;
    m_mng->PUB_Damege(100, ALL, 0, -1);
    EXPECT_EQ(P(0).DFE_CNT, 0);
    EXPECT_TRUE(P(0).ModeAtk);  // back to attack stance; the next hit is taken in full
}

TEST_F(PartyCombat, AHitCarriesItsStatus) {
    Script();
    CD(0).PusibSkill = PS(EN_PUSIB_SKILL::EN64_VEPAL);
    m_mng->m_BuffTime = 5;
    m_script.PushUnit(0.5f);
    m_mng->PUB_Damege(100, ALL, 0, B(EN_BUFF_TYPE::EN02_ATK_DOWN));
    EXPECT_FLOAT_EQ(P(0).BuffAtk, 0.5f);  // turned into an ATK up with its timer
    EXPECT_FLOAT_EQ(P(0).BuffAtkSec, 35.0f);
    EXPECT_TRUE(UI(0).BuffAtkUIImg->Enabled());
    EXPECT_EQ(UI(0).BuffAtkUIImg->SpriteKey(), "atk_up");
    m_script.PushUnit(0.5f).PushInt(2);  // the random status: SPD down
    m_mng->PUB_Damege(100, ALL, 1, B(EN_BUFF_TYPE::EN08_RNDM));
    EXPECT_FLOAT_EQ(P(1).BuffSpd, 0.5f);
    EXPECT_FLOAT_EQ(UI(1).anim->GetFloat("SPD"), 0.5f);
    m_script.PushUnit(0.5f).PushInt(3);
    m_mng->PUB_Damege(100, ALL, 2, B(EN_BUFF_TYPE::EN08_RNDM));
    EXPECT_EQ(P(2).BuffPoizon, 66);
    EXPECT_EQ(UI(2).Spr->MaterialKey(), m_mng->m_PoisonMat);
}

TEST_F(PartyCombat, PooledHPTakesTheHitsAndItsWipeEndsTheRunOnce) {
    Script();
    m_mng->m_HPTotal = true;
    m_mng->m_HPNoneActive = true;
    m_mng->m_TotalHP = m_mng->m_TotalMAXHP = 100;
    m_script.PushUnit(0.5f);
    m_mng->PUB_Damege(100, ALL, 0, -1);
    EXPECT_EQ(m_mng->m_TotalHP, 40);
    EXPECT_EQ(P(0).HP, 1000);
    m_mng->PUB_AbsDamege(30, 1);
    EXPECT_EQ(m_mng->m_TotalHP, 10);
    m_script.PushUnit(0.5f);
    m_mng->PUB_Damege(100, ALL, 2, -1);
    EXPECT_EQ(m_mng->m_TotalHP, -50);
    EXPECT_EQ(Count("pool-wiped"), 1u);
    // With the pool gone a hit still sounds and shows its number, and nothing else happens.
    m_script.PushUnit(0.5f);
    m_mng->PUB_Damege(100, ALL, 3, B(EN_BUFF_TYPE::EN07_POISON));
    EXPECT_EQ(Count("popup damage 3 60"), 1u);
    EXPECT_EQ(P(3).BuffPoizon, 0);
    m_mng->PUB_AbsDamege(30, 1);
    EXPECT_EQ(m_mng->m_TotalHP, -50);
    Step(0.4);
    EXPECT_EQ(Count("game-over"), 0u);
    Step(0.2);
    EXPECT_EQ(Count("game-over"), 1u);
    EXPECT_FALSE(m_mng->m_CamTarget[2]);
    EXPECT_TRUE(m_mng->m_CamTarget[0]);
}

struct DeathCase {
    const char* name;
    int passive = 0;
    int wepon = 0;
    bool reborn20 = false;     // member 1 holds the party's revival chance
    bool fixed = false;        // fixed damage rather than a monster hit
    bool otherDead = false;    // member 2 is down already
    std::vector<float> units;  // draws after the critical test
    std::vector<int> ints;
    int hp;            // member 0 afterwards
    int passiveAfter;  // its master-row copy's passive afterwards
    int otherHp = 0;   // member 2 afterwards
};

TEST_F(PartyCombat, DeathAndItsRevivals) {
    const DeathCase cases[] = {
        {"weapon revive", 0, W(EN_WPN_SKILL::EN205_REBORN), false, false, false, {}, {}, 500, 0},
        {"gift to a fallen friend",
         PS(EN_PUSIB_SKILL::EN03_IYSHI_OSONAE),
         0,
         false,
         false,
         true,
         {},
         {0},
         0,
         0,
         500},
        {"gift with nobody to take it",
         PS(EN_PUSIB_SKILL::EN03_IYSHI_OSONAE),
         0,
         false,
         false,
         false,
         {},
         {},
         0,
         0},
        {"fox fire revives in full",
         PS(EN_PUSIB_SKILL::EN14_FOX_FIRE),
         0,
         false,
         false,
         true,
         {},
         {0},
         0,
         0,
         1000},
        {"self revive after a hit", PS(EN_PUSIB_SKILL::EN60_FREIA), 0, false, false, false, {}, {}, 500, 0},
        {"self revive after a tick", PS(EN_PUSIB_SKILL::EN60_FREIA), 0, false, true, false, {}, {}, 1000, 0},
        {"lucky janus",
         PS(EN_PUSIB_SKILL::EN73_JYANU),
         0,
         false,
         false,
         false,
         {0.4f},
         {},
         500,
         PS(EN_PUSIB_SKILL::EN73_JYANU)},
        {"unlucky janus",
         PS(EN_PUSIB_SKILL::EN73_JYANU),
         0,
         false,
         false,
         false,
         {0.41f},
         {},
         0,
         PS(EN_PUSIB_SKILL::EN73_JYANU)},
        {"party revival", 0, 0, true, false, false, {0.2f}, {}, 500, 0},
        {"party revival fails", 0, 0, true, true, false, {0.21f}, {}, 0, 0},
        {"gift then the party's chance",
         PS(EN_PUSIB_SKILL::EN03_IYSHI_OSONAE),
         0,
         true,
         false,
         true,
         {0.1f},
         {0},
         500,
         0,
         500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        m_engine.DestroyScene();
        m_script = ScriptedRandom([](const std::string& m) { ADD_FAILURE() << m; });
        SetUp();
        Script();
        CD(0).PusibSkill = c.passive;
        P(0).WpnSkill = c.wepon;
        if (c.reborn20) {
            m_mng->m_Reborn20 = true;
            CD(1).PusibSkill = CD(2).PusibSkill = PS(EN_PUSIB_SKILL::EN33_REBORN_20);
        }
        if (c.otherDead) {
            P(2).HP = 0;
            P(2).Death = true;
        }
        if (!c.fixed) {
            m_script.PushUnit(0.5f);
        }
        for (int v : c.ints) {
            m_script.PushInt(v);
        }
        for (float u : c.units) {
            m_script.PushUnit(u);
        }
        if (c.fixed) {
            m_mng->PUB_AbsDamege(5000, 0);
        } else {
            m_mng->PUB_Damege(5000, ALL, 0, -1);
        }
        EXPECT_EQ(P(0).HP, c.hp);
        EXPECT_EQ(P(0).Death, c.hp <= 0);
        EXPECT_EQ(CD(0).PusibSkill, c.passiveAfter);
        EXPECT_EQ(P(2).HP, c.otherDead ? c.otherHp : 1000);
        EXPECT_EQ(m_script.Remaining(), 0u);
        if (c.hp <= 0) {
            EXPECT_FALSE(UI(0).BodyCol->Enabled());
            EXPECT_FALSE(m_mng->m_CamTarget[0]);
            EXPECT_EQ(Count("se 6"), 1u);  // PL_DEATH
        }
    }
    // The weapon is used up; the revived Freia holds all three ups for 30 s.
    TearDown();
    m_engine.DestroyScene();
    SetUp();
    P(0).WpnSkill = W(EN_WPN_SKILL::EN205_REBORN);
    m_mng->PUB_AbsDamege(5000, 0);
    EXPECT_EQ(P(0).WpnSkill, 0);
    EXPECT_FALSE(UI(0).RebornEF->ActiveSelf());
    CD(1).PusibSkill = PS(EN_PUSIB_SKILL::EN60_FREIA);
    m_mng->PUB_AbsDamege(5000, 1);
    EXPECT_TRUE(UI(1).RebornEF->ActiveSelf());
    EXPECT_FLOAT_EQ(P(1).BuffAtk, 0.5f);
    EXPECT_FLOAT_EQ(P(1).BuffVit, 0.5f);
    EXPECT_FLOAT_EQ(P(1).BuffSpd, 1.5f);
    EXPECT_FLOAT_EQ(P(1).BuffSpdSec, 30.0f);
    EXPECT_EQ(Count("popup damage 1"), 0u);  // a revival ends the tick before its number
}

TEST_F(PartyCombat, TheLastFallEndsTheRunWhenItsFadeIsOver) {
    P(1).BuffAtk = 0.5f;
    m_mng->PUB_AbsDamege(5000, 1);
    EXPECT_FLOAT_EQ(P(1).BuffAtk, 0.0f);  // a death ends every buff
    EXPECT_EQ(UI(1).HPText->GetText(), "0");
    for (int i : {0, 2, 3}) {
        m_mng->PUB_AbsDamege(5000, i);
    }
    // Fixed damage never touches the fallen again.
    m_mng->PUB_AbsDamege(5000, 3);
    EXPECT_EQ(P(3).HP, 0);
    Step(0.4);
    EXPECT_EQ(Count("game-over"), 0u);
    Step(0.2);
    EXPECT_EQ(Count("game-over"), 1u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(Alpha(i), 0.0f);
    }
}

// A member revived while its own death fade still runs comes back visible and in the camera group.
TEST_F(PartyCombat, ARevivalDuringTheDeathFadeStays) {
    Script();
    m_mng->PUB_AbsDamege(5000, 2);
    Step(0.1);
    CD(0).PusibSkill = PS(EN_PUSIB_SKILL::EN03_IYSHI_OSONAE);
    m_script.PushInt(0);  // the fallen friend: member 2
    m_mng->PUB_AbsDamege(5000, 0);
    EXPECT_EQ(P(2).HP, 500);
    Step(1.0);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
    EXPECT_TRUE(m_mng->m_CamTarget[2]);
    EXPECT_TRUE(UI(2).BodyCol->Enabled());
    EXPECT_FLOAT_EQ(Alpha(0), 0.0f);
    EXPECT_EQ(Count("game-over"), 0u);
}

TEST_F(PartyCombat, FixedDamageHalvedByTheAdam) {
    P(0).PushibSkill = PS(EN_PUSIB_SKILL::EN76_ADAM);
    m_mng->PUB_AbsDamege(101, 0);
    EXPECT_EQ(P(0).HP, 950);
    m_mng->m_AutoHeal[1] = true;
    m_mng->PUB_AbsDamege(500, 1);
    EXPECT_FALSE(m_mng->m_AutoHealExec);  // exactly half is not below half
    m_mng->PUB_AbsDamege(1, 1);
    EXPECT_TRUE(m_mng->m_AutoHealExec);
}

}  // namespace
}  // namespace dg
