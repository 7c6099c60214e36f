// Buffs, heals, fields and the passive set-up through the controller: what each change shows.

#include <gtest/gtest.h>

#include "battle/CombatFixture.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"

namespace dg {
namespace {

constexpr int PS(EN_PUSIB_SKILL s) {
    return static_cast<int>(s);
}
constexpr int B(EN_BUFF_TYPE b) {
    return static_cast<int>(b);
}

using BuffCombat = CombatFixture;

TEST_F(BuffCombat, HealsShowTheAmountAndStopAtTheMaximum) {
    Script();
    P(0).HP = 950;
    // The recorded amount is the 100 asked for, though only 50 of it fits: 950 + 100 stops at the
    // maximum of 1000.
    m_mng->PUB_Heal(0, 100, 0, false);
    EXPECT_EQ(P(0).HP, 1000);
    EXPECT_EQ(UI(0).HPText->GetText(), "1000");
    EXPECT_EQ(Count("popup heal 0 100"), 1u);
    EXPECT_TRUE(UI(0).HealEF->ActiveSelf());
    EXPECT_EQ(Count("se 14"), 1u);  // HEAL
    // A range heal draws a whole number, both ends included.
    P(1).HP = 100;
    // The draw has to be queued before the call, because a range heal takes its amount from the
    // script: 100 + 81 = 181.
    m_script.PushInt(81);
    m_mng->PUB_Heal(1, 81, 50, true);
    EXPECT_EQ(P(1).HP, 181);
    // The hidden-HP rule keeps the number off the bar.
    m_mng->m_HPNoneActive = true;
    // A marker text is set by hand, so finding it unchanged proves the heal left the label alone
    // while HP still went from 10 to 15.
    UI(2).HPText->SetText("????");
    P(2).HP = 10;
    m_mng->PUB_Heal(2, 5, 0, false);
    EXPECT_EQ(P(2).HP, 15);
    EXPECT_EQ(UI(2).HPText->GetText(), "????");
    // An id of no member (a random pick that found nobody) heals nobody.
    m_mng->PUB_Heal(-1, 5, 0, false);
    // Four heals were asked for and three are recorded, so the call for -1 stops before it leaves
    // a trace.
    EXPECT_EQ(Count("heal "), 3u);
}

TEST_F(BuffCombat, AutoHealRunsWhileAHolderIsBelowHalf) {
    m_mng->m_AutoHeal[0] = m_mng->m_AutoHeal[1] = true;
    // Raised by hand, so the two heals below are what has to lower it; it stays up while either
    // holder is under half.
    m_mng->m_AutoHealExec = true;
    P(0).HP = 100;
    P(1).HP = 100;
    m_mng->PUB_Heal(0, 900, 0, false);
    EXPECT_TRUE(m_mng->m_AutoHealExec);  // member 1 is still low
    m_mng->PUB_Heal(1, 400, 0, false);
    EXPECT_FALSE(m_mng->m_AutoHealExec);  // 500 of 1000 is not below half
}

TEST_F(BuffCombat, PooledHeals) {
    m_mng->m_HPTotal = true;
    m_mng->m_HPNoneActive = true;
    m_mng->m_TotalMAXHP = 4000;
    m_mng->m_TotalHP = 3950;
    // The pool stops at its own maximum, 3950 + 100 giving 4000 and not 4050, and the member's own
    // HP takes no part.
    m_mng->PUB_Heal(0, 100, 0, false);
    EXPECT_EQ(m_mng->m_TotalHP, 4000);
    EXPECT_EQ(P(0).HP, 1000);
    m_mng->m_TotalHP = 0;
    m_mng->PUB_Heal(0, 100, 0, false);
    EXPECT_EQ(m_mng->m_TotalHP, 0);  // an emptied pool is not filled again
}

TEST_F(BuffCombat, KillHealsOfTheLiving) {
    Script();
    CD(0).PusibSkill = PS(EN_PUSIB_SKILL::EN01_SOUL_CACTH);
    CD(1).PusibSkill = PS(EN_PUSIB_SKILL::EN09_FOX_KAGO);
    CD(2).PusibSkill = PS(EN_PUSIB_SKILL::EN09_FOX_KAGO);
    P(2).HP = 0;
    for (int i = 0; i < 2; ++i) {
        P(i).HP = 10;
    }
    // Draws are used in member order: 50 turns member 0's 10 into 60, and 501 turns member 1's 10
    // into 511. Member 2 holds the passive too, but being down it takes no draw, so two values are
    // enough.
    m_script.PushInt(50).PushInt(501);
    m_mng->PUB_KillSkill();
    EXPECT_EQ(P(0).HP, 60);
    EXPECT_EQ(P(1).HP, 511);
    EXPECT_EQ(P(2).HP, 0);
}

TEST_F(BuffCombat, IconsAndTheSpeedOfTheAnimator) {
    m_mng->PUB_Buff(0, B(EN_BUFF_TYPE::EN04_VIT_DOWN), false);
    EXPECT_TRUE(UI(0).BuffVitUIImg->Enabled());
    EXPECT_EQ(UI(0).BuffVitUIImg->SpriteKey(), "vit_down");
    m_mng->PUB_Buff(0, B(EN_BUFF_TYPE::EN03_VIT_UP), false);
    EXPECT_FALSE(UI(0).BuffVitUIImg->Enabled());  // -0.5 + 0.5: neutral again
    EXPECT_TRUE(UI(0).VitEF->ActiveSelf());
    P(1).SPD = 1.2f;
    m_mng->PUB_Buff(1, B(EN_BUFF_TYPE::EN05_SPD_UP), false);
    // The animator gets the product of the member's own speed and the buff factor, 1.2 x 1.5 =
    // 1.8.
    EXPECT_FLOAT_EQ(UI(1).anim->GetFloat("SPD"), 1.2f * 1.5f);
    EXPECT_EQ(UI(1).BuffSpdUIImg->SpriteKey(), "spd_up");
    m_mng->PUB_Buff(1, B(EN_BUFF_TYPE::EN99_ALL), true);
    EXPECT_FALSE(UI(1).BuffSpdUIImg->Enabled());
    EXPECT_FLOAT_EQ(UI(1).anim->GetFloat("SPD"), 1.2f * 1.5f);  // clearing leaves the animator alone
    m_mng->PUB_Buff(7, B(EN_BUFF_TYPE::EN01_ATK_UP), false);    // no such member
    // Five calls were made; the one for member 7 leaves no record.
    EXPECT_EQ(Count("buff "), 4u);
}

TEST_F(BuffCombat, PoisonFieldOwnsThePoison) {
    CD(1).PusibSkill = PS(EN_PUSIB_SKILL::EN58_BASTETO);
    P(2).WpnSkill = static_cast<int>(EN_WPN_SKILL::EN209_POISON_50);
    // Member 3 is poisoned before the field opens, which lets the last loop show that closing the
    // field removes older poison as well.
    m_mng->PUB_Buff(3, B(EN_BUFF_TYPE::EN07_POISON), false);
    m_mng->PUB_PoisonGimic(true);
    EXPECT_EQ(P(0).BuffPoizon, 66);
    EXPECT_EQ(P(1).BuffPoizon, 0);
    EXPECT_EQ(P(2).BuffPoizon, 33);
    EXPECT_TRUE(UI(0).BuffPoizonUIImg->Enabled());
    EXPECT_FALSE(UI(1).BuffPoizonUIImg->Enabled());
    EXPECT_EQ(UI(1).Spr->MaterialKey(), "");
    EXPECT_FLOAT_EQ(m_mng->m_PoisonTime, 1.5f);
    // Neither poison nor cure while it lasts, and a death keeps the amount.
    m_mng->PUB_Buff(0, B(EN_BUFF_TYPE::EN07_POISON), true);
    EXPECT_EQ(P(0).BuffPoizon, 66);
    m_mng->PUB_AbsDamege(5000, 0);
    EXPECT_EQ(P(0).BuffPoizon, 66);
    m_mng->PUB_PoisonGimic(false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(P(i).BuffPoizon, 0) << i;
    }
    EXPECT_EQ(UI(2).Spr->MaterialKey(), m_mng->m_NormalMat);
}

TEST_F(BuffCombat, HeatFieldSparesItsImmune) {
    CD(0).PusibSkill = PS(EN_PUSIB_SKILL::EN20_DEBUFF_NO);
    CD(1).PusibSkill = PS(EN_PUSIB_SKILL::EN58_BASTETO);  // spared poison, not heat
    m_mng->PUB_HeatGimic(true);
    EXPECT_FLOAT_EQ(m_mng->m_HeatTime, 2.0f);
    EXPECT_FALSE(UI(0).BuffHeatUIImg->Enabled());
    EXPECT_TRUE(UI(1).BuffHeatUIImg->Enabled());
    EXPECT_EQ(UI(1).Spr->MaterialKey(), m_mng->m_HeatMat);
    m_mng->PUB_HeatGimic(false);
    EXPECT_FALSE(UI(1).BuffHeatUIImg->Enabled());
    EXPECT_FALSE(m_mng->m_HeatDamege);
}

TEST_F(BuffCombat, PassiveSetUpShowsItsResults) {
    CD(0).PusibSkill = PS(EN_PUSIB_SKILL::EN31_SYNDROM);
    CD(1).PusibSkill = PS(EN_PUSIB_SKILL::EN77_EVE);
    P(2).SPD = 1.4f;
    // Emptied first, so the four flags checked at the end can only have been set by the set-up
    // itself.
    m_mng->m_CamTarget = {};
    m_mng->SetPusibSkill();
    // Members 0 and 1 hold the passives, yet member 3 gains. The bonuses are summed before
    // multiplying: 1000 x (1.2 + 0.25) = 1450, where multiplying them in turn would give 1000 x
    // 1.2 x 1.25 = 1500.
    EXPECT_EQ(P(3).MAXHP, 1450);  // 1.2 + 0.25
    EXPECT_EQ(UI(3).MAXHPText->GetText(), "/1450");
    EXPECT_EQ(UI(3).HPText->GetText(), "1450");
    EXPECT_FLOAT_EQ(UI(2).anim->GetFloat("SPD"), 1.5f);
    // PushibSkill on the member and PusibSkill on its character row are separate fields; the
    // set-up carries the value from the second to the first.
    EXPECT_EQ(P(1).PushibSkill, PS(EN_PUSIB_SKILL::EN77_EVE));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(m_mng->m_CamTarget[static_cast<std::size_t>(i)]) << i;
    }
}

}  // namespace
}  // namespace dg
