/*
 * Loads the master tables and the encounter plan once, then simulates fights to check which
 * parties win which dungeons. Read turns a plan entry into an Encounter, while Party looks up
 * character and weapon rows and has Build turn them into Members. Fight steps both sides through
 * time and reports only a win or a loss. There is no randomness, so a changed result comes from
 * changed data or formulas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/master/MasterLoader.h"
#include "core/master/MasterStore.h"

// The content's curve, held by a rough fight estimate: the battle's damage formulas (normal hits,
// the first skill, element terms, the boss's triple strike every 20 s), whole waves at once, no
// stances, no second skills and no passives, so every estimate errs on the hard side. It plays the
// encounter plan (data/master/encounters.json), the list of monsters each dungeon is meant to field.
// tools/master/balance.py prints the same estimate for the whole ladder of parties.

namespace dg {
namespace {

using nlohmann::json;

// A party member with final stats, plus the running state of a fight. The default element 5 lies
// outside the table in Zok and is therefore neutral, and vit starts at 1 because it is used as a
// divisor.
struct Member {
    int job = 0;
    int element = 5;
    double hp = 0;
    double maxHp = 0;
    double atk = 0;
    double vit = 1;
    double spd = 0;
    int skillType = 0;
    double skillMax = 0;
    double skillMin = 0;
    double skillSec = 0;
    // Fraction of the next normal hit already earned; cool below is the seconds left until the
    // skill fires. Fight resets both at its start.
    double acc = 0;
    double cool = 0;
};

// One dungeon run as monster ids. An encounter without a boss ends with its last queued group, and
// s only selects the number and size of the waves.
struct Encounter {
    std::vector<int> waves;
    std::vector<int> middle;
    std::optional<int> boss;
    double s = 0;
};

// Gives the bonus to add to 1 for damage taken by element me from element you, so the defender
// comes first. Fire (0) hit by water (2) gives 1.0, which doubles the damage; fire hit by leaf (1)
// gives -0.5, which halves it. Elements outside 0 to 4 give 0.
double Zok(int me, int you) {
    // Water beats fire, fire beats leaf, leaf beats water; dark and light beat each other.
    static const double table[5][5] = {{0, -0.5, 1.0, 0, 0},
                                       {1.0, 0, -0.5, 0, 0},
                                       {-0.5, 1.0, 0, 0, 0},
                                       {0, 0, 0, 0, 1.0},
                                       {0, 0, 0, 1.0, 0}};
    return me >= 0 && me < 5 && you >= 0 && you < 5 ? table[me][you] : 0.0;
}

// Adds level growth and the optional weapon to the base stats; a null w counts as a weapon of
// zeros. Growth is cut to a whole number before it is added, and the caps apply to the sum with
// the weapon included.
Member Build(const ST_CHAR_DETAIL& c, int level, const ST_WEPON_DETAIL* w, int wlevel) {
    int whp = 0, watk = 0, wvit = 0, wspd = 0;
    if (w) {
        whp = static_cast<int>(w->BaseHp + static_cast<int>(w->BiasHp * wlevel));
        watk = static_cast<int>(w->BaseAtk + static_cast<int>(w->BiasAtk * wlevel));
        wvit = static_cast<int>(w->BaseVit + static_cast<int>(w->BiasVit * wlevel));
        wspd = static_cast<int>(w->BaseAtkSpd + w->BiasAtkSpd * wlevel);
    }
    Member m;
    m.job = c.Job;
    m.element = c.zokusei;
    m.maxHp = m.hp = std::min(9999, whp + c.BaseHp + static_cast<int>(c.BiasHp * level));
    m.atk = std::min(1000, c.BaseAtk + watk + static_cast<int>(c.BiasAtk * level));
    m.vit = std::min(500, c.BaseVit + wvit + static_cast<int>(c.BiasVit * level));
    const double s = wspd + c.BaseAtkSpd + c.BiasAtkSpd * level;
    // Speed above 1 counts half and stops at 1.5: a raw 1.6 becomes 1.3, and 2 or more becomes
    // 1.5.
    m.spd = s <= 1 ? s : (s - 1 < 1 ? 1 + (s - 1) * 0.5 : 1.5);
    m.skillType = c.Skill1Type;
    m.skillMax = c.Skill1Max;
    m.skillMin = c.Skill1Min;
    m.skillSec = c.Skill1Sec;
    return m;
}

// True when the party beats the whole encounter: the waves (a middle boss half way), then the boss.
bool Fight(std::vector<Member> party, const std::vector<ST_MONSTER_DETAIL>& mons, const Encounter& e) {
    // An s below 0.3 means 8 waves of 2 monsters, otherwise 10 waves of 3.
    const int waves = e.s < 0.3 ? 8 : 10;
    const int size = e.s < 0.3 ? 2 : 3;
    for (auto& p : party) {
        p.acc = 0;
        // The first skill comes only after a full cooldown. The party was passed by value, so
        // these resets and all damage leave the caller's copy alone.
        p.cool = p.skillSec;
    }
    std::vector<std::vector<int>> queue;
    for (int w = 0; w < waves; ++w) {
        std::vector<int> group;
        for (int k = 0; k < size; ++k) {
            // The id list is repeated until the waves are full: with 3 ids and waves of 2, the
            // second wave takes ids 2 and 0 of the list. The list must not be empty, since its
            // size is the divisor.
            group.push_back(e.waves[static_cast<size_t>(w * size + k) % e.waves.size()]);
        }
        queue.push_back(group);
        // Puts the middle boss after wave 4 of 8 or wave 5 of 10. Only the first middle id is
        // fought.
        if (w == waves / 2 - 1 && !e.middle.empty()) {
            queue.push_back({e.middle[0]});
        }
    }
    if (e.boss) {
        queue.push_back({*e.boss});
    }
    const double dt = 0.05;
    struct Foe {
        double hp, atk, vit, acc;
        int z;
    };
    // Groups are fought one after another. Party health, hit fractions and cooldowns carry over,
    // while the clock and the target rotation restart.
    for (const auto& group : queue) {
        std::vector<Foe> foes;
        for (int id : group) {
            const auto& m = mons[static_cast<size_t>(id)];
            foes.push_back(Foe{static_cast<double>(m.Hp), static_cast<double>(m.Atk),
                               static_cast<double>(m.Vit), 0.0, m.zokusei});
        }
        const bool isBoss = e.boss && group.size() == 1 && group[0] == *e.boss;
        double t = 0;
        size_t rr = 0;
        auto anyFoe = [&] {
            return std::any_of(foes.begin(), foes.end(), [](const Foe& f) { return f.hp > 0; });
        };
        auto anyAlive = [&] {
            return std::any_of(party.begin(), party.end(), [](const Member& p) { return p.hp > 0; });
        };
        while (anyFoe()) {
            if (!anyAlive()) {
                return false;
            }
            // The target is chosen once per step. If it falls, later members keep their earned
            // hits for the next step, and surplus damage does not pass to another foe.
            Foe& target = *std::find_if(foes.begin(), foes.end(), [](const Foe& f) { return f.hp > 0; });
            for (auto& p : party) {
                if (p.hp <= 0) {
                    continue;
                }
                // At speed 1.5 a member gains 0.075 per step, so the first hit lands on step 14,
                // and the remainder is kept so that the average rate stays exact.
                p.acc += p.spd * dt;
                while (p.acc >= 1.0 && target.hp > 0) {
                    p.acc -= 1.0;
                    const double e2 = Zok(target.z, p.element) + 1;
                    // With atk 100, vit 50 and a doubling element, this is 2 * 60 = 120, cut to a
                    // whole number and then raised to 144. The 1.2 equals the skill's crit factor
                    // without a bonus, 1 + 2 * 0.1.
                    target.hp -= static_cast<int>(e2 * (p.atk / target.vit * 30)) * 1.2;
                }
                p.cool -= dt;
                // The skillSec test keeps a member with no real cooldown from casting on each
                // step. The cooldown restarts even when the target is already down, so that cast
                // is spent.
                if (p.cool <= 0 && p.skillSec >= 1) {
                    p.cool = p.skillSec;
                    // Type 2 heals each living member by the mean of its two values, up to maxHp;
                    // the fallen are not revived.
                    if (p.skillType == 2) {
                        for (auto& q : party) {
                            if (q.hp > 0) {
                                q.hp = std::min(q.maxHp, q.hp + (p.skillMax + p.skillMin) / 2);
                            }
                        }
                    } else if ((p.skillType == 1 || p.skillType == 3) && target.hp > 0) {
                        const double e2 = Zok(target.z, p.element) + 1;
                        // Type 1 adds skillMax percent to the attack, so 150 hits for 2.5 times.
                        // Type 3 always hits for 4 times and uses skillMax as extra crit chance:
                        // 20 gives 1 + 2 * 0.3 = 1.6.
                        const double bias = p.skillType == 1 ? p.skillMax / 100 : 3.0;
                        const double crit = 1 + 2 * (0.1 + (p.skillType == 3 ? p.skillMax / 100 : 0));
                        target.hp -= static_cast<int>(e2 * ((1 + bias) * p.atk / target.vit * 30)) * crit;
                    }
                }
            }
            for (auto& f : foes) {
                if (f.hp <= 0) {
                    continue;
                }
                f.acc += dt;
                // Foes strike once a second. A step is far shorter than that, so one check per
                // step is enough.
                if (f.acc >= 1.0) {
                    f.acc -= 1.0;
                    // Members with job 1 or 4 shield the others: foes hit only them while one of
                    // them lives, and then whoever is left.
                    std::vector<Member*> row;
                    for (auto& p : party) {
                        if (p.hp > 0 && (p.job == 1 || p.job == 4)) {
                            row.push_back(&p);
                        }
                    }
                    if (row.empty()) {
                        for (auto& p : party) {
                            if (p.hp > 0) {
                                row.push_back(&p);
                            }
                        }
                    }
                    if (row.empty()) {
                        return false;
                    }
                    // The counter is shared by the group's foes, so successive hits go round the
                    // row: with two members, first, second, first. The row is rebuilt for each
                    // hit, so a death changes whose turn it is.
                    Member& p = *row[rr++ % row.size()];
                    double fac = 1 + Zok(p.element, f.z);
                    fac = fac <= 0 ? 0.2 : fac;
                    p.hp -= static_cast<int>(fac * (f.atk / p.vit) * 30) * 1.2;
                }
            }
            // True on the step in which the group's clock crosses a multiple of 20 seconds, so the
            // strike comes once per interval. It uses triple attack on all living members and
            // ignores the shielding row.
            if (isBoss && static_cast<int>((t + dt) / 20.0) > static_cast<int>(t / 20.0)) {
                for (auto& p : party) {
                    if (p.hp > 0) {
                        double fac = 1 + Zok(p.element, foes[0].z);
                        fac = fac <= 0 ? 0.2 : fac;
                        p.hp -= static_cast<int>(fac * (3 * foes[0].atk / p.vit) * 30) * 1.2;
                    }
                }
            }
            t += dt;
            // The 600 second limit applies to each group separately and also ends fights in which
            // neither side can win.
            if (t > 600) {
                return false;
            }
        }
    }
    // The last foe and the last member can fall in the same step, so an empty queue alone is not a
    // win.
    return std::any_of(party.begin(), party.end(), [](const Member& p) { return p.hp > 0; });
}

// Shares one loaded copy of the tables and the plan between the tests, which only read them.
class ContentCheckBalanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_result = new MasterLoadResult(MasterLoader::Load(MasterStore::MasterDir()));
        std::ifstream in(MasterStore::MasterDir() / "encounters.json");
        // With exceptions turned off, an unreadable plan becomes a discarded value instead of a
        // throw during setup; the plan test asserts against that.
        s_plan = new json(json::parse(in, nullptr, false));
    }
    static void TearDownTestSuite() {
        delete s_result;
        delete s_plan;
    }

    static const MasterTables& T() { return s_result->tables; }

    // The keys waves and s are required, and at() throws without them. A missing middle gives an
    // empty list, and a missing boss leaves the optional unset.
    static Encounter Read(const json& j) {
        Encounter e;
        e.waves = j.at("waves").get<std::vector<int>>();
        e.middle = j.value("middle", std::vector<int>{});
        if (j.contains("boss")) {
            e.boss = j.at("boss").get<int>();
        }
        e.s = j.at("s").get<double>();
        return e;
    }
    static Encounter Main(int index) { return Read(s_plan->at("main").at(static_cast<size_t>(index))); }

    // A party of the given rows at one level, each with the weapon row of the same place.
    static std::vector<Member> Party(const std::vector<std::pair<int, int>>& rows, int level,
                                     int weaponRare = -1, const std::vector<int>& weapons = {},
                                     int weaponLevel = 0) {
        std::vector<Member> party;
        for (size_t k = 0; k < rows.size(); ++k) {
            // The first number of a pair selects the table in m_CharInfo, the second the row
            // inside it.
            const auto& c =
                T().m_CharInfo[static_cast<size_t>(rows[k].first)].get[static_cast<size_t>(rows[k].second)];
            // A negative weaponRare leaves the whole party unarmed. Otherwise weapons needs an
            // entry for each member, since it is indexed by the same k.
            const ST_WEPON_DETAIL* w =
                weaponRare >= 0
                    ? &T().m_WeponInfo[static_cast<size_t>(weaponRare)].get[static_cast<size_t>(weapons[k])]
                    : nullptr;
            party.push_back(Build(c, level, w, weaponLevel));
        }
        return party;
    }
    static std::vector<Member> Starters(int level) { return Party({{0, 4}, {0, 5}, {0, 6}}, level); }
    static std::vector<Member> TopUr() {
        return Party({{3, 0}, {3, 5}, {3, 2}, {3, 15}}, 100, 3, {5, 6, 9, 7}, 100);
    }
    static std::vector<Member> MidSr() {
        return Party({{2, 3}, {2, 0}, {2, 1}, {2, 2}}, 50, 2, {0, 1, 3, 2}, 50);
    }

    static inline MasterLoadResult* s_result = nullptr;
    static inline json* s_plan = nullptr;
};

// Every id the plan fields is a monster, every dungeon of every mode has its entry, and each
// encounter has wave monsters and (but the endless tower) a boss whose table gives a bonus.
TEST_F(ContentCheckBalanceTest, EncounterPlanCoversEveryDungeonWithMonstersThatExist) {
    ASSERT_TRUE(s_result->Ok());
    ASSERT_FALSE(s_plan->is_discarded());
    const size_t monsters = T().m_MonsterInfo.size();
    const std::pair<const char*, size_t> modes[] = {
        {"main", 63}, {"event", 31}, {"big", 40}, {"labo", 5}, {"endless", 1}};
    for (const auto& [mode, count] : modes) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(s_plan->at(mode).size(), count);
        for (const json& entry : s_plan->at(mode)) {
            // An entry may hold several alternative encounters under sets. A plain entry is
            // wrapped in a one-element array so that the same loop handles both.
            const json sets = entry.contains("sets") ? entry.at("sets") : json::array({entry});
            for (const json& set : sets) {
                const Encounter e = Read(set);
                EXPECT_FALSE(e.waves.empty());
                std::vector<int> ids = e.waves;
                ids.insert(ids.end(), e.middle.begin(), e.middle.end());
                if (e.boss) {
                    ids.push_back(*e.boss);
                    // A member with luck 99 always gets a boss bonus when the boss has item rows.
                    EXPECT_FALSE(T().m_MonsterInfo[static_cast<size_t>(*e.boss)].drop.drop_item.empty());
                } else {
                    EXPECT_STREQ(mode, "endless");
                }
                for (int id : ids) {
                    EXPECT_TRUE(id >= 0 && static_cast<size_t>(id) < monsters) << id;
                }
            }
        }
    }
    EXPECT_EQ(s_plan->at("event").at(22).at("sets").size(), 9u);  // one set per undersea depth
}

// Brackets the early curve from both sides: the losses guard against the later dungeons becoming
// too easy, just as the wins guard against the first ones becoming too hard.
TEST_F(ContentCheckBalanceTest, TheStartersWinTheFirstDungeonsAndNeedGrowthForTheEndOfTheirWorld) {
    ASSERT_TRUE(s_result->Ok());
    const auto& mons = T().m_MonsterInfo;
    EXPECT_TRUE(Fight(Starters(1), mons, Main(0)));
    EXPECT_TRUE(Fight(Starters(1), mons, Main(1)));
    EXPECT_TRUE(Fight(Starters(3), mons, Main(4)));
    EXPECT_FALSE(Fight(Starters(1), mons, Main(5)));
    EXPECT_FALSE(Fight(Starters(1), mons, Main(11)));
}

TEST_F(ContentCheckBalanceTest, ALevelledUrPartyClearsTheHardestContentThatAMidPartyCannot) {
    ASSERT_TRUE(s_result->Ok());
    const auto& mons = T().m_MonsterInfo;
    // The endless mode is left out, as it has no boss to finish on. Each set of an entry must be
    // won separately by a fresh party.
    for (const char* mode : {"main", "event", "big", "labo"}) {
        for (const json& entry : s_plan->at(mode)) {
            const json sets = entry.contains("sets") ? entry.at("sets") : json::array({entry});
            for (const json& set : sets) {
                SCOPED_TRACE(std::string(mode) + " " + std::to_string(entry.at("index").get<int>()));
                EXPECT_TRUE(Fight(TopUr(), mons, Read(set)));
            }
        }
    }
    // The middle party marks the slope between the extremes: it must win main dungeon 20 but lose
    // 50 and 62, the last of the 63.
    EXPECT_TRUE(Fight(MidSr(), mons, Main(20)));
    EXPECT_FALSE(Fight(MidSr(), mons, Main(50)));
    EXPECT_FALSE(Fight(MidSr(), mons, Main(62)));
}

}  // namespace
}  // namespace dg
