// The active skills through the controller: firing and refusals, the cooldown timeline, the effects by
// type, the strike effects and their hits, and the auto-skill weapon.

#include <gtest/gtest.h>

#include "battle/CombatFixture.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/SkillDamegeAnim.h"

namespace dg {
namespace {

using T = EN_SKILL_EF_TYPE;

constexpr int TY(T t) {
    return static_cast<int>(t);
}
constexpr int FIRE = 0, WATER = 2, DARK = 3;

class SkillCombat : public CombatFixture {
protected:
    void Slot(int id, int slot, T type, int zok, int max, int min = 0, int buff = -1, int sec = 2) {
        ST_CHAR_DETAIL& cd = CD(id);
        if (slot == 1) {
            cd.Skill1Name = "S1";
            cd.Skill1Type = TY(type);
            cd.Skill1Zokusei = zok;
            cd.Skill1Max = max;
            cd.Skill1Min = min;
            cd.Skill1Buff = buff;
            P(id).Skill1Sec = sec;
        } else {
            cd.Skill2Name = "S2";
            cd.Skill2Type = TY(type);
            cd.Skill2Zokusei = zok;
            cd.Skill2Max = max;
            cd.Skill2Min = min;
            cd.Skill2Buff = buff;
            P(id).Skill2Sec = sec;
        }
    }
    void Fire(int id, int slot) { slot == 1 ? m_mng->BTN_SKIL1(id) : m_mng->BTN_SKIL2(id); }
    std::string Sec(int id, int slot) {
        return (slot == 1 ? UI(id).Waza1SecText : UI(id).Waza2SecText)->GetText();
    }
    std::size_t Fired(int id, int slot) {
        return Count("skill " + std::to_string(id) + " slot " + std::to_string(slot) + " type");
    }
};

TEST_F(SkillCombat, CooldownTimeline) {
    Slot(0, 1, T::EN10_ATK_BUFF, FIRE, 0, 0, -1, 2);
    Fire(0, 1);
    EXPECT_EQ(Fired(0, 1), 1u);
    EXPECT_FLOAT_EQ(UI(0).Skill1Gage->FillAmount(), 1.0f);
    EXPECT_TRUE(UI(0).SkillUIImg->GetGameObject().ActiveSelf());
    Step(0.5);
    EXPECT_EQ(Sec(0, 1), "2");
    EXPECT_GT(UI(0).Skill1Gage->FillAmount(), 0.7f);
    EXPECT_LT(UI(0).Skill1Gage->FillAmount(), 0.8f);  // linear in slot 1
    Fire(0, 1);
    EXPECT_EQ(Fired(0, 1), 1u);  // cooling: refused, silently
    Step(0.6);
    EXPECT_FALSE(UI(0).SkillUIImg->GetGameObject().ActiveSelf());  // the banner went after 1 s
    Step(0.95);                                                    // 2.05 s: the counter shows 0
    EXPECT_EQ(Sec(0, 1), "0");
    EXPECT_EQ(Count("se 10"), 1u);  // SKILL_OK at 2 s
    EXPECT_FLOAT_EQ(UI(0).Skill1Gage->FillAmount(), 0.0f);
    EXPECT_GT(UI(0).Skill1BtnFunc->GetTransform().LocalScale().x, 1.0f);  // the frame pops
    Fire(0, 1);
    EXPECT_EQ(Fired(0, 1), 1u);  // between the ready sound and the empty text: still cooling
    Step(0.2);
    EXPECT_EQ(Sec(0, 1), "");
    EXPECT_FLOAT_EQ(UI(0).Skill1BtnFunc->GetTransform().LocalScale().x, 1.0f);
    Fire(0, 1);
    EXPECT_EQ(Fired(0, 1), 2u);

    // A cooldown of 0 is ready 0.2 s after the fire.
    Slot(1, 2, T::EN00_NONE, FIRE, 0, 0, -1, 0);
    Fire(1, 2);
    Step(0.1);
    EXPECT_EQ(Sec(1, 2), "0");
    Step(0.15);
    EXPECT_EQ(Sec(1, 2), "");
}

TEST_F(SkillCombat, Refusals) {
    Slot(0, 1, T::EN10_ATK_BUFF, FIRE, 0);
    P(0).HP = 0;
    Fire(0, 1);
    P(0).HP = 10;
    m_mng->m_HPTotal = true;
    m_mng->m_TotalHP = 0;
    Fire(0, 1);
    EXPECT_EQ(Count("skill "), 0u);
    EXPECT_EQ(Count("se "), 0u);
    m_mng->m_TotalHP = 10;
    Fire(0, 1);
    EXPECT_EQ(Count("skill "), 1u);
}

TEST_F(SkillCombat, HealsBuffsAndCures) {
    Script();
    m_mng->m_BuffTime = 5;
    CD(0).PusibSkill = static_cast<int>(EN_PUSIB_SKILL::EN20_DEBUFF_NO);
    P(0).WpnSkill = static_cast<int>(EN_WPN_SKILL::EN202_HEAL_UP);
    P(3).HP = 0;
    for (int i = 0; i < 3; ++i) {
        P(i).HP = 100;
        P(i).BuffPoizon = 66;
    }
    // Slot 2's party heal cures too with the debuff passive; k = 1.2 on both bounds.
    Slot(0, 2, T::EN02_HEAL, FIRE, 100, 50);
    m_script.PushInt(120).PushInt(60).PushInt(61);
    Fire(0, 2);
    EXPECT_EQ(P(0).HP, 220);
    EXPECT_EQ(P(1).HP, 160);
    EXPECT_EQ(P(2).HP, 161);
    EXPECT_EQ(P(3).HP, 0);
    EXPECT_EQ(P(1).BuffPoizon, 0);
    // Slot 1's VIT up for everyone living, for 35 s with the 5-second passive.
    Slot(0, 1, T::EN09_VIT_BUFF, FIRE, 0);
    Fire(0, 1);
    EXPECT_FLOAT_EQ(P(2).BuffVit, 0.5f);
    EXPECT_FLOAT_EQ(P(2).BuffVitSec, 35.0f);
    EXPECT_FLOAT_EQ(P(3).BuffVitSec, 0.0f);
    // The lowest living member is healed by k x Max.
    Slot(1, 1, T::EN15_HPMIN_HEAL_MAX, FIRE, 100);
    P(2).HP = 50;
    Fire(1, 1);
    EXPECT_EQ(P(2).HP, 150);
    // One random living member to full.
    Slot(2, 1, T::EN12_RDM_HEAL_MAX, FIRE, 0);
    m_script.PushInt(1);
    Fire(2, 1);
    EXPECT_EQ(P(1).HP, 1000);
    // A poison cure of one, then the caster's heal (slot 1 only with a Max of 1 or more).
    P(2).BuffPoizon = 66;
    Slot(1, 2, T::EN16_POISON_HEAL, FIRE, 0);
    m_script.PushInt(0);
    Fire(1, 2);
    EXPECT_EQ(P(2).BuffPoizon, 0);
    EXPECT_EQ(Count("heal 1 0"), 1u);
    Slot(2, 2, T::EN16_POISON_HEAL, FIRE, 0);
    P(2).Skill2Sec = 0;
    Slot(2, 1, T::EN16_POISON_HEAL, FIRE, 0);
    Step(2.5);
    Fire(2, 1);
    EXPECT_EQ(Count("heal 2 "), 2u);  // only the two heals before
    // The caster alone: all three ups; a buff of its own when the row names an up.
    Slot(3, 1, T::EN13_ALL_BUFF_ME, FIRE, 0);
    P(3).HP = 10;
    Fire(3, 1);
    EXPECT_FLOAT_EQ(P(3).BuffSpdSec, 35.0f);
    EXPECT_FLOAT_EQ(P(3).BuffAtk, 0.5f);
    Slot(3, 2, T::EN20_BUFF_ME, FIRE, 0, 0, static_cast<int>(EN_BUFF_TYPE::EN06_SPD_DOWN));
    Fire(3, 2);
    EXPECT_FLOAT_EQ(P(3).BuffSpd, 1.5f);  // a down is never a skill's gift
    // Random ups, one per living member.
    Slot(1, 1, T::EN23_RDM_BUFF, FIRE, 0);
    for (int i = 0; i < 4; ++i) {
        P(i).BuffAtk = P(i).BuffVit = 0.0f;
        P(i).BuffSpd = 1.0f;
    }
    m_script.PushInt(0).PushInt(1).PushInt(2).PushInt(1);
    Step(2.5);
    Fire(1, 1);
    EXPECT_FLOAT_EQ(P(0).BuffAtk, 0.5f);
    EXPECT_FLOAT_EQ(P(1).BuffVit, 0.5f);
    EXPECT_FLOAT_EQ(P(2).BuffSpd, 1.5f);
    EXPECT_FLOAT_EQ(P(3).BuffVit, 0.5f);
}

TEST_F(SkillCombat, RevivesAndTheMissPopup) {
    Script();
    Slot(0, 2, T::EN04_REBORN, FIRE, 0);
    Slot(1, 1, T::EN04_REBORN, FIRE, 0);
    Fire(1, 1);  // nobody down: nothing shows in slot 1
    EXPECT_EQ(Count("popup miss"), 0u);
    Fire(0, 2);
    EXPECT_EQ(Count("popup miss 0"), 1u);
    // A member revived by a skill while its death fade runs stays visible.
    P(2).MAXHP = 1001;
    m_mng->PUB_AbsDamege(5000, 2);
    Step(0.2);
    Slot(3, 1, T::EN04_REBORN, FIRE, 0);
    m_script.PushInt(0);
    Fire(3, 1);
    EXPECT_EQ(P(2).HP, 500);
    EXPECT_FLOAT_EQ(UI(2).HPGage->FillAmount(), 0.5f);
    Step(1.0);
    EXPECT_FLOAT_EQ(Alpha(2), 1.0f);
    EXPECT_TRUE(m_mng->m_CamTarget[2]);
    // The chance revive misses with 0.8.
    Slot(3, 2, T::EN05_S_REBORN, FIRE, 0);
    m_script.PushUnit(0.21f);
    Fire(3, 2);
    EXPECT_EQ(Count("popup miss 3"), 1u);
}

TEST_F(SkillCombat, DrainNeedsAnEngagedEnemy) {
    Script();
    Slot(0, 2, T::EN07_KYUKETU, WATER, 150);
    Fire(0, 2);
    EXPECT_EQ(Count("se 11"), 1u);                                // the sword sound and the effect still come
    EXPECT_EQ(Sec(0, 2), "");                                     // ... but the slot stays ready
    EXPECT_TRUE(UI(0).SkillUIImg->GetGameObject().ActiveSelf());  // slot 2 showed its banner first
    MonsterAI* m = Engage(0, 1000);
    P(0).HP = 500;
    m_script.PushUnit(0.9f);  // no critical
    Fire(0, 2);
    // Power 1.5 on ATK 100 over VIT 50: 2.5 x 2 x 30 = 150 dealt, healed back.
    EXPECT_EQ(m->m_HP, 850);
    EXPECT_EQ(P(0).HP, 650);
    EXPECT_EQ(Sec(0, 2), "2");
}

TEST_F(SkillCombat, StrikesHitTheFirstEngagedEnemyAtImpact) {
    Script();
    MonsterAI* m = Engage(0, 10000);
    // A warrior's element strike lands in melee a moment later.
    Slot(0, 1, T::EN01_ZOKUSEI_ATK, FIRE, 100);
    Fire(0, 1);
    EXPECT_EQ(Count("se 11"), 1u);
    m_script.PushUnit(0.9f);
    Step(0.4);
    EXPECT_EQ(m->m_HP, 10000 - 120);  // (1 + 1) x 2 x 30
    // Fixed damage of Max, whatever the elements.
    Slot(0, 2, T::EN19_ATK_ABS, WATER, 300);
    Fire(0, 2);
    Step(0.4);
    EXPECT_EQ(m->m_HP, 10000 - 120 - 300);
    // A wizard's critical strike never takes a target: it flies to its own sensor and hits whatever
    // the wizard has engaged when it lands.
    P(1).Job = 2;
    MonsterAI* far = Engage(1, 10000);
    Slot(1, 1, T::EN03_CLT, DARK, 40);
    Fire(1, 1);
    EXPECT_EQ(Count("se 11"), 2u);  // no sword for a ranged slot 1
    GameObject* effect = m_engine.Find("SkillRanged");
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->GetComponent<SkillDamegeAnim>()->m_TgtTra);
    m_script.PushUnit(0.9f);
    Step(1.1);
    EXPECT_FLOAT_EQ(effect->GetTransform().Position().x, UI(1).BtlSenserTra->GetTransform().Position().x);
    EXPECT_EQ(far->m_HP, 10000 - 240);  // power 1 + 3: 4 x 100 / 50 x 30
    EXPECT_EQ(Count("se 13"), 1u);      // the magic impact
    Step(0.5);
    EXPECT_EQ(m_engine.Find("SkillRanged"), nullptr);  // removed at the end of its animation
}

TEST_F(SkillCombat, FormChangeCycle) {
    CD(0).zokusei = P(0).Zokusei = FIRE;
    Slot(0, 1, T::EN24_VAJURA, FIRE, 0);
    Fire(0, 1);
    EXPECT_EQ(P(0).Zokusei, DARK);
    EXPECT_EQ(CD(0).zokusei, DARK);
    EXPECT_EQ(UI(0).Icon->SpriteKey(), m_mng->m_VajuraIcon[1]);
    EXPECT_EQ(UI(0).ZokuseiUIImg->SpriteKey(), "ui/element/dark");
    CD(1).zokusei = P(1).Zokusei = WATER;
    Slot(1, 1, T::EN24_VAJURA, WATER, 0);
    Fire(1, 1);
    EXPECT_EQ(P(1).Zokusei, WATER);
    EXPECT_EQ(Sec(1, 1), "2");  // the cooldown runs all the same
}

// The auto-skill weapon fires its slots by themselves; a fire that cannot go off now is tried again
// while the slot stays ready, so the skill is never lost for the rest of the run.
TEST_F(SkillCombat, AutoSkillRetriesARefusedFire) {
    Script();
    P(0).WpnSkill = static_cast<int>(EN_WPN_SKILL::EN208_AUTO_SKILL);
    Slot(0, 1, T::EN07_KYUKETU, FIRE, 100, 0, -1, 3);
    Fire(0, 1);  // the start's fire with nothing engaged
    EXPECT_EQ(Count("skill-drain-nothing 0"), 1u);
    Step(1.1);
    EXPECT_EQ(Count("skill-drain-nothing 0"), 3u);  // every 0.5 s
    MonsterAI* m = Engage(0, 10000);
    m_script.PushUnit(0.9f);
    Step(0.5);
    EXPECT_LT(m->m_HP, 10000);
    EXPECT_EQ(Sec(0, 1), "3");
    const std::size_t drains = Count("skill-drain-nothing 0");
    // Down when the cooldown's own fire comes (3.4 s later): it keeps trying, and fires once revived.
    Step(2.0);
    P(0).HP = 0;
    P(0).Death = true;
    Step(2.0);
    EXPECT_EQ(Count("skill 0 slot 1"), 1u);
    P(0).HP = 500;
    P(0).Death = false;
    m_script.PushUnit(0.9f);
    Step(0.6);
    EXPECT_EQ(Count("skill 0 slot 1"), 2u);
    EXPECT_EQ(Count("skill-drain-nothing 0"), drains);
}

}  // namespace
}  // namespace dg
