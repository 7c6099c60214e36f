/*
 * Decides whether a party may start a dungeon and gives the message to show when it may not; an
 * empty string means it may. Refusal picks the check by launch kind first and rule number second,
 * because the same number can count in one kind and be ignored in another: rule 2 applies to event
 * and big dungeons but not to main ones. Where the rule is looked at, a number without a branch
 * lets the party through.
 */
#include "activities/dungeon/DungeonPartyRule.h"

namespace dg {
namespace {

using Party = DungeonPartyRule::Party;
using Launch = DungeonPartyRule::Launch;

constexpr int JOBS = 5;  // EN_JOB_TYPE 0 to 4
// The element tables further down list water before leaf, so their order is not the order of these
// values.
constexpr int FIRE = 0, LEAF = 1, WATER = 2, DARK = 3, LIGHT = 4, NON_ELEMENTAL = 5;
constexpr int WIZARD = 2, MONK = 3, WARRIOR = 1, THIEF = 4;
constexpr int UR = 3;

constexpr const char* SAME_JOB = "パーティーに同一職業のキャラがいるため、\n挑戦できません！";
constexpr const char* THREE_JOBS = "パーティーに異なる職業のキャラが\n3体以上いない為挑戦できません！";
constexpr const char* NO_MAGIC = "パーティーに僧侶または魔法使いが\nいる為挑戦できません！";
constexpr const char* NO_MELEE = "パーティーに戦士または盗賊が\nいる為挑戦できません！";
constexpr const char* NO_UR = "パーティーにURキャラがいる為\n挑戦できません！";

std::string ElementToast(int element) {
    switch (element) {
        case FIRE:
            return "パーティーに火属性以外のキャラがいるため、\n挑戦できません！";
        case WATER:
            return "パーティーに水属性以外のキャラがいるため、\n挑戦できません！";
        case LEAF:
            return "パーティーに草属性以外のキャラがいるため、\n挑戦できません！";
        case LIGHT:
            return "パーティーに光属性以外のキャラがいるため、\n挑戦できません！";
        case DARK:
            return "パーティーに闇属性以外のキャラがいるため、\n挑戦できません！";
        // An empty text would read as permission, so Element must be called with one of the five
        // elements above.
        default:
            return {};
    }
}

std::array<int, JOBS> JobCounts(const Party& party) {
    std::array<int, JOBS> count{};
    for (const auto& m : party) {
        if (m.job >= 0 && m.job < JOBS) {
            ++count[static_cast<std::size_t>(m.job)];
        }
    }
    return count;
}

std::string DistinctJobs(const Party& party) {
    for (int n : JobCounts(party)) {
        if (n > 1) {
            return SAME_JOB;
        }
    }
    return {};
}

// Finds too few different jobs from the counts alone: in a party of four, 3+1, 4 and 2+2 hold
// fewer than three jobs and are refused, while 2+1+1 passes.
std::string ThreeJobs(const Party& party) {
    int pairs = 0;
    for (int n : JobCounts(party)) {
        if (n >= 3) {
            return THREE_JOBS;
        }
        pairs += n == 2 ? 1 : 0;
    }
    return pairs >= 2 ? THREE_JOBS : std::string();
}

std::string Element(const Party& party, int element, bool orNone) {
    for (const auto& m : party) {
        // With orNone a non-elemental member passes as well; only Launch::Labo asks for that.
        if (m.zokusei != element && !(orNone && m.zokusei == NON_ELEMENTAL)) {
            return ElementToast(element);
        }
    }
    return {};
}

std::string JobsNot(const Party& party, int a, int b, const char* toast) {
    for (const auto& m : party) {
        if (m.job == a || m.job == b) {
            return toast;
        }
    }
    return {};
}

std::string NoUr(const Party& party) {
    for (const auto& m : party) {
        if (m.rare == UR) {
            return NO_UR;
        }
    }
    return {};
}

// Rules 26 to 30: four jobs, all of one element.
std::string JobAllElement(const Party& party, int rule) {
    // Indexed by rule - 26, with light before dark: rule 29 wants light, rule 30 dark.
    static constexpr int ELEMENT[] = {FIRE, WATER, LEAF, LIGHT, DARK};
    // The job check comes first, so a party that breaks both conditions gets the job message.
    std::string refusal = DistinctJobs(party);
    return refusal.empty() ? Element(party, ELEMENT[rule - 26], false) : refusal;
}

}  // namespace

std::string DungeonPartyRule::Refusal(Launch launch, int rule, const Party& party) {
    switch (launch) {
        case Launch::Main:
            return rule == 3 ? DistinctJobs(party) : std::string();
        case Launch::Event:
            if (rule == 3) {
                return DistinctJobs(party);
            }
            if (rule == 2) {
                return ThreeJobs(party);
            }
            return rule >= 26 && rule <= 30 ? JobAllElement(party, rule) : std::string();
        case Launch::Undersea:
            return {};
        case Launch::Endless:
            // Every endless run is for fire parties, whatever rule it carries.
            return Element(party, FIRE, false);
        case Launch::Big: {
            // Dark comes before light here, unlike the table in JobAllElement: rule 36 wants dark,
            // rule 37 light.
            static constexpr int ONLY2[] = {FIRE, WATER, LEAF, DARK, LIGHT};  // rules 33 to 37
            if (rule == 2) {
                return ThreeJobs(party);
            }
            if (rule == 3 || rule == 38) {
                return DistinctJobs(party);
            }
            if (rule >= 26 && rule <= 30) {
                return JobAllElement(party, rule);
            }
            if (rule >= 33 && rule <= 37) {
                return Element(party, ONLY2[rule - 33], false);
            }
            if (rule == 7) {
                return JobsNot(party, MONK, WIZARD, NO_MAGIC);
            }
            if (rule == 8) {
                return JobsNot(party, WARRIOR, THIEF, NO_MELEE);
            }
            return rule == 14 ? NoUr(party) : std::string();
        }
        case Launch::Labo: {
            static constexpr int ONLY[] = {FIRE, WATER, LEAF, DARK, LIGHT};  // rules 19 to 23
            return rule >= 19 && rule <= 23 ? Element(party, ONLY[rule - 19], true) : std::string();
        }
    }
    // Reached only by a launch value outside the enumerators handled above, which is not refused.
    return {};
}

}  // namespace dg
