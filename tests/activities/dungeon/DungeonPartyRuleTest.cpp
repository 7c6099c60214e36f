// The party tests of the launches: which rule tests what, in which order, with which toast.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/dungeon/DungeonPartyRule.h"

namespace dg {
namespace {

using Launch = DungeonPartyRule::Launch;
using Party = DungeonPartyRule::Party;

// Jobs: 1 warrior, 2 wizard, 3 monk, 4 thief. Elements: 0 fire, 1 leaf, 2 water, 3 dark, 4 light, 5 none.
constexpr int WAR = 1, MAG = 2, MON = 3, THI = 4;
// NONE is an element value of its own, not an unset field. The fire tests differ on it: Big rule
// 33 refuses a NONE member, while Labo rule 19 lets one through and still refuses water.
constexpr int FIRE = 0, LEAF = 1, WATER = 2, DARK = 3, LIGHT = 4, NONE = 5;

// Four members with the given jobs, one shared element and rarity 0. A case whose rule also wants
// an element has to pass that element, so that only the jobs can cause a refusal: the rule 27 row
// passes WATER and still expects SAME_JOB.
Party Jobs(int a, int b, int c, int d, int element = FIRE) {
    return {{{a, element, 0}, {b, element, 0}, {c, element, 0}, {d, element, 0}}};
}
// The counterpart of Jobs: four different jobs, so a rule that also tests jobs finds no repeat and
// the elements alone decide the answer.
Party Elements(int a, int b, int c, int d) {
    return {{{WAR, a, 0}, {MAG, b, 0}, {MON, c, 0}, {THI, d, 0}}};
}

// The toasts are compared as whole strings, line break included, so a change of wording in the
// rules has to be made here as well.
const std::string SAME_JOB = "パーティーに同一職業のキャラがいるため、\n挑戦できません！";
// Expected where fewer than three different jobs are present. Two warriors, a wizard and a thief
// make three and pass; two pairs, or three warriors and a thief, make two and are refused.
const std::string THREE_JOBS = "パーティーに異なる職業のキャラが\n3体以上いない為挑戦できません！";
const std::string NOT_FIRE = "パーティーに火属性以外のキャラがいるため、\n挑戦できません！";
const std::string NOT_WATER = "パーティーに水属性以外のキャラがいるため、\n挑戦できません！";
const std::string NOT_LEAF = "パーティーに草属性以外のキャラがいるため、\n挑戦できません！";
const std::string NOT_LIGHT = "パーティーに光属性以外のキャラがいるため、\n挑戦できません！";
const std::string NOT_DARK = "パーティーに闇属性以外のキャラがいるため、\n挑戦できません！";
// Rule 7 leaves warriors and thieves, rule 8 wizards and monks; a single member of the other group
// is enough for the refusal.
const std::string NO_MAGIC = "パーティーに僧侶または魔法使いが\nいる為挑戦できません！";
const std::string NO_MELEE = "パーティーに戦士または盗賊が\nいる為挑戦できません！";
const std::string NO_UR = "パーティーにURキャラがいる為\n挑戦できません！";

struct Case {
    const char* what;
    Launch launch;
    // The number has a meaning only together with the launch: 3 refuses a repeated job for Main
    // and Event but tests nothing for Endless and Labo, and dark is 30 for Event, 36 for Big and
    // 22 for Labo.
    int rule;
    Party party;
    std::string toast;  // empty: the party may go
};

TEST(DungeonPartyRuleTest, EachLaunchTestsItsRulesInOrder) {
    Party ur = Jobs(WAR, MAG, MON, THI);
    // One UR among four is enough for the refusal. The jobs all differ and the element is the
    // default fire, so rarity is the only thing that sets this party apart; it goes through rule
    // 14 twice, refused by Big and let through by Main.
    ur[2].rare = 3;
    const std::vector<Case> cases = {
        {"main rule 3, four jobs", Launch::Main, 3, Jobs(WAR, MAG, MON, THI), ""},
        {"main rule 3, a job twice", Launch::Main, 3, Jobs(WAR, MAG, MON, WAR), SAME_JOB},
        {"job 0 counts as a job", Launch::Main, 3, Jobs(0, 0, MON, THI), SAME_JOB},
        {"main rule 0 tests nothing", Launch::Main, 0, Jobs(WAR, WAR, WAR, WAR), ""},
        {"main has no three-jobs test", Launch::Main, 2, Jobs(WAR, WAR, WAR, WAR), ""},
        {"event rule 2, two warriors and two others", Launch::Event, 2, Jobs(WAR, WAR, MAG, THI), ""},
        {"event rule 2, two pairs", Launch::Event, 2, Jobs(WAR, WAR, MAG, MAG), THREE_JOBS},
        {"event rule 2, three warriors", Launch::Event, 2, Jobs(WAR, WAR, WAR, THI), THREE_JOBS},
        {"event rule 3", Launch::Event, 3, Jobs(THI, MAG, MON, THI), SAME_JOB},
        {"event rule 26, all fire", Launch::Event, 26, Jobs(WAR, MAG, MON, THI, FIRE), ""},
        {"event rule 27, one leaf", Launch::Event, 27, Elements(WATER, WATER, LEAF, WATER), NOT_WATER},
        {"event rule 28", Launch::Event, 28, Elements(LEAF, FIRE, LEAF, LEAF), NOT_LEAF},
        {"event rule 29", Launch::Event, 29, Elements(LIGHT, LIGHT, LIGHT, DARK), NOT_LIGHT},
        {"event rule 30", Launch::Event, 30, Elements(DARK, NONE, DARK, DARK), NOT_DARK},
        {"rules 26-30 test jobs before elements", Launch::Event, 26, Jobs(WAR, WAR, MON, THI, FIRE),
         SAME_JOB},
        {"event rule 6 tests nothing", Launch::Event, 6, Jobs(WAR, WAR, WAR, WAR), ""},
        {"undersea tests nothing at rule 4", Launch::Undersea, 4, Jobs(WAR, WAR, WAR, WAR, DARK), ""},
        {"undersea tests nothing at rule 12", Launch::Undersea, 12, Jobs(WAR, WAR, WAR, WAR, DARK), ""},
        {"endless wants fire whatever its rule", Launch::Endless, 0, Elements(FIRE, FIRE, NONE, FIRE),
         NOT_FIRE},
        {"endless ignores the job mix", Launch::Endless, 3, Jobs(WAR, WAR, WAR, WAR, FIRE), ""},
        {"big rule 2", Launch::Big, 2, Jobs(MON, MON, MON, THI), THREE_JOBS},
        {"big rule 38", Launch::Big, 38, Jobs(WAR, MAG, MAG, THI), SAME_JOB},
        {"big rule 27, jobs first", Launch::Big, 27, Jobs(WAR, WAR, MON, THI, WATER), SAME_JOB},
        {"big rule 33 refuses non-elemental", Launch::Big, 33, Elements(FIRE, NONE, FIRE, FIRE), NOT_FIRE},
        {"big rule 36 is dark", Launch::Big, 36, Elements(DARK, DARK, LIGHT, DARK), NOT_DARK},
        {"big rule 37 is light", Launch::Big, 37, Elements(LIGHT, LIGHT, LIGHT, LIGHT), ""},
        {"big rule 33 ignores jobs", Launch::Big, 33, Jobs(WAR, WAR, WAR, WAR, FIRE), ""},
        {"big rule 7, a wizard", Launch::Big, 7, Jobs(WAR, THI, MAG, WAR), NO_MAGIC},
        {"big rule 7, warriors and thieves", Launch::Big, 7, Jobs(WAR, THI, THI, WAR), ""},
        {"big rule 8, a thief", Launch::Big, 8, Jobs(MAG, MON, THI, MAG), NO_MELEE},
        {"big rule 14, a UR", Launch::Big, 14, ur, NO_UR},
        {"main has no UR test", Launch::Main, 14, ur, ""},
        {"labo rule 19 takes non-elemental", Launch::Labo, 19, Elements(FIRE, NONE, FIRE, NONE), ""},
        {"labo rule 19 refuses water", Launch::Labo, 19, Elements(FIRE, WATER, FIRE, NONE), NOT_FIRE},
        {"labo rule 22 is dark", Launch::Labo, 22, Elements(DARK, NONE, LIGHT, DARK), NOT_DARK},
        {"labo rule 23 is light", Launch::Labo, 23, Elements(LIGHT, NONE, LIGHT, LIGHT), ""},
        {"labo ignores rule 3", Launch::Labo, 3, Jobs(WAR, WAR, WAR, WAR, WATER), ""},
    };
    // EXPECT rather than ASSERT, so one wrong row doesn't hide the rows after it; the label in the
    // message tells which row failed.
    for (const Case& c : cases) {
        EXPECT_EQ(DungeonPartyRule::Refusal(c.launch, c.rule, c.party), c.toast) << c.what;
    }
}

}  // namespace
}  // namespace dg
