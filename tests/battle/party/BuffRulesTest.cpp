/*
 * Checks the buff arithmetic on a bare ST_PARTY_PRM, with no engine or controller. The table test
 * plays a list of steps through BuffRules::Apply on a new record and compares the modifiers left
 * at the end. The next test follows one record through a chain of changes and reads the BuffChange
 * each call returns, which says what has to be redrawn or played; its steps build on each other,
 * so their order matters. The last test covers the plain lookups for pictures, immunities and
 * poison amounts.
 */
#include "battle/party/BuffRules.h"

#include <gtest/gtest.h>

#include "battle/party/BuffChange.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"

namespace dg {
namespace {

using BT = EN_BUFF_TYPE;

constexpr int B(BT b) {
    return static_cast<int>(b);
}
constexpr int P(EN_PUSIB_SKILL s) {
    return static_cast<int>(s);
}

constexpr int ATK_UP = B(BT::EN01_ATK_UP), ATK_DOWN = B(BT::EN02_ATK_DOWN), VIT_UP = B(BT::EN03_VIT_UP),
              VIT_DOWN = B(BT::EN04_VIT_DOWN), SPD_UP = B(BT::EN05_SPD_UP), SPD_DOWN = B(BT::EN06_SPD_DOWN),
              POISON = B(BT::EN07_POISON), ALL = B(BT::EN99_ALL);

// One call to Apply: end is false to put the buff on and true to take it off.
struct Step {
    int buff;
    bool end;
};

// Rows fill this by position, so a new field in the middle would shift every value after it. The
// defaults describe a neutral member, 0 for ATK and VIT but 1 for speed, which is a factor, so a
// row that expects no effect can stop early.
struct Case {
    const char* name;
    std::vector<Step> steps;
    // In the rows below, rule 9 brings back a speed down, 11 an ATK down, 12 a VIT down and 13 all
    // three, whenever an up ends or everything is cleared.
    int rule = 0;
    int passive = 0;
    int wpn = 0;
    bool field = false;
    float atk = 0.0f, vit = 0.0f, spd = 1.0f;
    int poison = 0;
};

TEST(BuffRules, ModifierTable) {
    const int allNone = P(EN_PUSIB_SKILL::EN34_DEBUFF_ALLNONE);
    // This passive makes a difference under rule 11 only when everything is cleared: ATK then ends
    // at 0, while ending a single ATK up still falls to -0.5.
    const int vepal = P(EN_PUSIB_SKILL::EN64_VEPAL);
    // The weapon keeps VIT at 0 against a plain VIT down and when clearing under rule 12, but
    // under rule 13 VIT still goes to -0.5.
    const int vitSafe = static_cast<int>(EN_WPN_SKILL::EN219_VIT_DEBUFF_NONE);
    const Case cases[] = {
        {"two ups stay at +0.5", {{ATK_UP, false}, {ATK_UP, false}}, 0, 0, 0, false, 0.5f},
        {"up then down is 0", {{ATK_UP, false}, {ATK_DOWN, false}}},
        {"the up's end resets a down too", {{ATK_DOWN, false}, {ATK_UP, false}, {ATK_UP, true}}},
        {"downs stop at -0.5", {{ATK_DOWN, false}, {ATK_DOWN, false}}, 0, 0, 0, false, -0.5f},
        {"rule ATK down comes back", {{ATK_UP, false}, {ATK_UP, true}}, 11, vepal, 0, false, -0.5f},
        {"immune to downs", {{ATK_DOWN, false}, {VIT_DOWN, false}, {SPD_DOWN, false}}, 0, allNone},
        {"vit weapon keeps VIT", {{VIT_DOWN, false}}, 0, 0, vitSafe},
        {"vit up and rule VIT down", {{VIT_UP, false}, {VIT_UP, true}}, 12, 0, 0, false, 0.0f, -0.5f},
        {"speed bounds", {{SPD_UP, false}, {SPD_UP, false}}, 0, 0, 0, false, 0.0f, 0.0f, 1.5f},
        {"speed down", {{SPD_DOWN, false}, {SPD_DOWN, false}}, 0, 0, 0, false, 0.0f, 0.0f, 0.5f},
        {"rule speed comes back", {{SPD_UP, true}}, 9, 0, 0, false, 0.0f, 0.0f, 0.5f},
        {"poison", {{POISON, false}}, 0, 0, 0, false, 0.0f, 0.0f, 1.0f, 66},
        {"half poison",
         {{POISON, false}},
         0,
         0,
         static_cast<int>(EN_WPN_SKILL::EN216_FLOG_ROD),
         false,
         0.0f,
         0.0f,
         1.0f,
         33},
        {"all-debuff immunity is no poison immunity",
         {{POISON, false}},
         0,
         allNone,
         0,
         false,
         0.0f,
         0.0f,
         1.0f,
         66},
        {"poison immune", {{POISON, false}}, 0, P(EN_PUSIB_SKILL::EN58_BASTETO)},
        {"cure", {{POISON, false}, {POISON, true}}},
        {"the field holds poison and cures off",
         {{POISON, true}, {POISON, false}},
         0,
         0,
         0,
         true,
         0.0f,
         0.0f,
         1.0f,
         7},
        {"clear all", {{ATK_UP, false}, {VIT_DOWN, false}, {SPD_UP, false}, {POISON, false}, {ALL, true}}},
        {"clear all keeps the field's poison", {{ALL, true}}, 0, 0, 0, true, 0.0f, 0.0f, 1.0f, 7},
        {"clear all under rule 9", {{ALL, true}}, 9, 0, 0, false, 0.0f, 0.0f, 0.5f},
        {"clear all under rule 11", {{ALL, true}}, 11, 0, 0, false, -0.5f},
        {"clear all under rule 11, vepal", {{ALL, true}}, 11, vepal},
        {"clear all under rule 12, vit weapon", {{ALL, true}}, 12, 0, vitSafe},
        {"clear all under rule 13", {{ALL, true}}, 13, 0, vitSafe, false, -0.5f, -0.5f, 0.5f},
        {"clear all under rule 13, immune", {{ALL, true}}, 13, allNone},
        {"random and unknown types do nothing",
         {{B(BT::EN08_RNDM), false}, {-1, false}, {9, false}, {42, true}}},
    };
    for (const auto& c : cases) {
        ST_PARTY_PRM p;
        p.WpnSkill = c.wpn;
        if (c.field) {
            // 7 is an amount the rules never write themselves (they give 66, 33 or 0), so finding
            // it afterwards proves the field's poison was left alone.
            p.BuffPoizon = 7;
        }
        for (const Step& s : c.steps) {
            // The same record goes through every step, so each result depends on those before it:
            // ATK down then up gives -0.5 + 0.5 = 0, and ending the up leaves 0 rather than
            // returning to -0.5.
            BuffRules::Apply(p, c.passive, s.buff, s.end, c.rule, c.field);
        }
        EXPECT_FLOAT_EQ(p.BuffAtk, c.atk) << c.name;
        EXPECT_FLOAT_EQ(p.BuffVit, c.vit) << c.name;
        EXPECT_FLOAT_EQ(p.BuffSpd, c.spd) << c.name;
        EXPECT_EQ(p.BuffPoizon, c.poison) << c.name;
    }
}

TEST(BuffRules, WhatEachChangeShows) {
    ST_PARTY_PRM p;
    // No ATK up was ever put on, yet ending one still counts as a change.
    BuffChange c = BuffRules::Apply(p, 0, ATK_UP, true, 0, false);
    EXPECT_TRUE(c.changed);
    EXPECT_TRUE(c.healSound);  // ending an up plays the heal sound and shows its effect
    EXPECT_EQ(c.effect, BuffChange::Effect::Atk);
    EXPECT_TRUE(c.atkIcon);

    c = BuffRules::Apply(p, 0, VIT_DOWN, false, 0, false);
    EXPECT_FALSE(c.healSound);
    EXPECT_EQ(c.effect, BuffChange::Effect::None);
    EXPECT_TRUE(c.vitIcon);
    EXPECT_EQ(BuffRules::VitPicture(p.BuffVit), 3);

    c = BuffRules::Apply(p, 0, SPD_DOWN, false, 0, false);
    EXPECT_TRUE(c.spdAnimator);
    EXPECT_EQ(BuffRules::SpdPicture(p.BuffSpd), 5);

    c = BuffRules::Apply(p, 0, POISON, false, 0, false);
    EXPECT_EQ(c.poisonIcon, BuffChange::Toggle::On);
    EXPECT_EQ(c.material, BuffChange::Material::Poison);
    // Set by hand to something other than zero, so that the cure can be seen to reset the timer as
    // well as the amount.
    p.BuffPoizonSec = 1.5f;
    c = BuffRules::Apply(p, 0, POISON, true, 0, false);
    EXPECT_EQ(c.effect, BuffChange::Effect::Heal);
    EXPECT_EQ(c.poisonIcon, BuffChange::Toggle::Off);
    EXPECT_EQ(c.material, BuffChange::Material::Normal);
    EXPECT_FLOAT_EQ(p.BuffPoizonSec, 0.0f);

    c = BuffRules::Apply(p, P(EN_PUSIB_SKILL::EN34_DEBUFF_ALLNONE), ATK_DOWN, false, 0, false);
    EXPECT_FALSE(c.changed);
    c = BuffRules::Apply(p, 0, POISON, false, 0, true);
    EXPECT_FALSE(c.changed);

    // Clearing touches the animator only under the rules that slow the party.
    p.BuffSpd = 1.5f;
    c = BuffRules::Apply(p, 0, ALL, true, 0, false);
    EXPECT_FALSE(c.spdAnimator);
    EXPECT_TRUE(c.atkIcon && c.vitIcon && c.spdIcon);
    EXPECT_EQ(c.poisonIcon, BuffChange::Toggle::Off);
    // With the field active the poison icon is kept, although the material still goes back to
    // normal.
    c = BuffRules::Apply(p, 0, ALL, true, 13, true);
    EXPECT_TRUE(c.spdAnimator);
    EXPECT_EQ(c.poisonIcon, BuffChange::Toggle::Keep);
    EXPECT_EQ(c.material, BuffChange::Material::Normal);
}

TEST(BuffRules, PicturesAndImmunities) {
    // Pictures are numbered in pairs, up before down: 0 and 1 for ATK, 2 and 3 for VIT, 4 and 5
    // for speed. A neutral value gives -1, meaning no picture.
    EXPECT_EQ(BuffRules::AtkPicture(0.0f), -1);
    EXPECT_EQ(BuffRules::AtkPicture(0.5f), 0);
    EXPECT_EQ(BuffRules::AtkPicture(-0.5f), 1);
    EXPECT_EQ(BuffRules::VitPicture(0.5f), 2);
    EXPECT_EQ(BuffRules::SpdPicture(1.0f), -1);
    EXPECT_EQ(BuffRules::SpdPicture(1.5f), 4);
    for (int p : {20, 30, 55, 59, 60, 71}) {
        EXPECT_TRUE(BuffRules::PoisonImmune(p)) << p;
    }
    // 58 is not immune here although EN58_BASTETO is in the table above, so the digits in an
    // enumerator's name cannot be relied on as its value.
    for (int p : {0, 34, 54, 58, 61}) {
        EXPECT_FALSE(BuffRules::PoisonImmune(p)) << p;
    }
    for (int p : {20, 55, 71}) {
        EXPECT_TRUE(BuffRules::HeatImmune(p)) << p;
    }
    // These three are spared poison but not heat, so the two immunity lists must not be merged.
    for (int p : {30, 59, 60}) {
        EXPECT_FALSE(BuffRules::HeatImmune(p)) << p;
    }
    EXPECT_EQ(BuffRules::PoisonAmount(static_cast<int>(EN_WPN_SKILL::EN209_POISON_50)), 33);
    EXPECT_EQ(BuffRules::PoisonAmount(0), 66);
}

}  // namespace
}  // namespace dg
