// What a party hit shows over the enemy it lands on - the damage numbers of an ordinary monster, a
// middle boss and the boss, through the popups the members' own numbers use - and the marker a kill
// leaves over the enemy for a dropped weapon or item.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/CombatFixture.h"
#include "battle/content/BattleContent.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "core/DropData.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {
namespace {

enum class Kind { Monster, Middle, Boss };
const char* Name(Kind k) {
    return k == Kind::Monster ? "monster" : (k == Kind::Middle ? "middle boss" : "boss");
}

class EnemyDamageNumbers : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        DropData::Reset();
        // The controller's rolls read this table: one weapon row and one item row.
        auto tables = std::make_shared<MasterTables>();
        ST_MONSTER_DETAIL row;
        row.Hp = 100000;
        row.Vit = 50;
        row.zokusei = 5;
        row.drop.WeponDropPer = 0.5f;
        row.drop.ItemDropPer = 0.5f;
        row.drop.drop_wepn = {{1.0f, 0, 0}};
        row.drop.drop_item = {{1.0f, 3}};
        tables->m_MonsterInfo.assign(3, row);
        m_mng->m_PrmMng = std::make_shared<ParameterManager>(tables);
    }
    void TearDown() override {
        DropData::Reset();
        CombatFixture::TearDown();
    }

    // An enemy of `kind` with `hp`, engaged with member 0, its damage anchor 2 units over it at x 14.
    struct Enemy {
        MonsterAI* ma = nullptr;
        MidleBossMonsterAI* mba = nullptr;
        BossMonsterAI* ba = nullptr;
        int HP() const { return ma ? ma->m_HP : (mba ? mba->m_HP : ba->m_HP); }
        void Hit(int id) { ma ? ma->PUB_Damege(id) : (mba ? mba->PUB_Damege(id) : ba->PUB_Damege(id)); }
        int Skill(int id) {
            return ma ? ma->PUB_SkillDamege(id, -1, 0, 0.5f, 0.0f)
                      : (mba ? mba->PUB_SkillDamege(id, -1, 0, 0.5f, 0.0f)
                             : ba->PUB_SkillDamege(id, -1, 0, 0.5f, 0.0f));
        }
        void Fixed(int id, int dm) {
            ma ? ma->PUB_ABSDamege(id, dm) : (mba ? mba->PUB_ABSDamege(id, dm) : ba->PUB_ABSDamege(id, dm));
        }
    };
    Enemy Make(Kind kind, int hp) {
        Enemy e;
        if (kind == Kind::Monster) {
            e.ma = Engage(0, hp);
            e.ma->m_DamageTra = m_engine.CreateObject("DamageTra", &e.ma->GetGameObject());
            e.ma->m_DamageTra->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
            e.ma->m_DropItemObj = BattleContent::DropMarker(BattleContent::ITEM_MARKER_SPRITE);
            e.ma->m_DropWeponObj = BattleContent::DropMarker(BattleContent::WEPON_MARKER_SPRITE);
            return e;
        }
        GameObject* o = m_engine.CreateObject(kind == Kind::Middle ? "Middle" : "Boss");
        o->GetTransform().SetPosition({14.0f, 0.0f, 0.0f});
        BossCommon* b = nullptr;
        if (kind == Kind::Middle) {
            b = e.mba = o->AddComponent<MidleBossMonsterAI>();
        } else {
            b = e.ba = o->AddComponent<BossMonsterAI>();
        }
        b->m_Mng = m_mng;
        b->m_PP = &m_mng->m_PP;
        b->m_MAXHP = b->m_HP = hp;
        b->m_VIT = 50;
        b->m_ZOKUSEI = 5;
        b->m_DamageTra = m_engine.CreateObject("DamageTra", o);
        b->m_DamageTra->GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
        b->m_DropItemObj = BattleContent::DropMarker(BattleContent::ITEM_MARKER_SPRITE);
        b->m_DropWeponObj = BattleContent::DropMarker(BattleContent::WEPON_MARKER_SPRITE);
        return e;
    }
    // The popup lines of the trace, in order.
    std::vector<std::string> Popups() const {
        std::vector<std::string> out;
        for (const std::string& line : m_mng->GetTrace().Lines()) {
            const std::string event = line.substr(line.find(' ') + 1);
            if (event.starts_with("popup ")) {
                out.push_back(event);
            }
        }
        return out;
    }
    // The drop markers standing in the scene.
    std::vector<GameObject*> Markers() const {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < m_engine.RootCount(); ++i) {
            GameObject* o = m_engine.Root(i);
            const SpriteRenderer* s = o->GetComponent<SpriteRenderer>();
            if (s != nullptr && s->SpriteKey().starts_with("drop/")) {
                out.push_back(o);
            }
        }
        return out;
    }
};

// Each hit of each kind on each enemy shows one number over the enemy, equal to the HP it took.
TEST_F(EnemyDamageNumbers, EveryPartyHitShowsItsNumberOverTheEnemy) {
    struct Case {
        const char* what;
        float critical;  // the critical draw (chance 0.1)
        const char* popup;
        std::function<void(Enemy&)> hit;
        int draws;
    };
    const Case cases[] = {
        {"a normal hit", 0.5f, "damage", [](Enemy& e) { e.Hit(0); }, 1},
        {"a critical hit", 0.05f, "crit", [](Enemy& e) { e.Hit(0); }, 1},
        {"a skill hit", 0.5f, "skill", [](Enemy& e) { e.Skill(0); }, 1},
        {"a critical skill hit", 0.05f, "skill-crit", [](Enemy& e) { e.Skill(0); }, 1},
        {"fixed damage", 0.0f, "skill", [](Enemy& e) { e.Fixed(0, 77); }, 0},
    };
    Script();
    for (Kind kind : {Kind::Monster, Kind::Middle, Kind::Boss}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(kind)) + ", " + c.what);
            Enemy e = Make(kind, 100000);
            if (c.draws > 0) {
                m_script.PushUnit(c.critical);
            }
            const std::size_t before = Popups().size();
            const int hp = e.HP();
            c.hit(e);
            const auto popups = Popups();
            ASSERT_EQ(popups.size(), before + 1);
            EXPECT_EQ(popups.back(), std::string("popup ") + c.popup + " -1 " + std::to_string(hp - e.HP()));
            EXPECT_GT(hp - e.HP(), 0);
            P(0).ma.clear();
            P(0).MonsterTra.clear();
        }
    }
}

TEST_F(EnemyDamageNumbers, InstantDeathShowsNoNumberAndAMissedOneShowsZero) {
    Script();
    Enemy e = Make(Kind::Monster, 500);
    P(0).WpnSkill = static_cast<int>(EN_WPN_SKILL::EN200_DEATH);
    m_mng->m_DeathPer = 0.5f;
    m_script.PushUnit(0.1f);                 // the weapon's instant death
    m_script.PushUnit(1.0f).PushUnit(1.0f);  // the drop roll: no weapon, no item
    e.Hit(0);
    EXPECT_EQ(e.HP(), 0);
    Enemy other = Make(Kind::Monster, 500);
    m_script.PushUnit(0.9f);  // the skill's instant death misses
    other.ma->PUB_SkillDeath(0.3f);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 3u);  // the gold of the kill in between
    EXPECT_EQ(popups[0], "popup death -1");
    EXPECT_EQ(popups[1], "popup gold -1 0");
    EXPECT_EQ(popups[2], "popup damage -1 0");
    EXPECT_EQ(other.HP(), 500);
}

// A kill that drops a weapon or an item shows its marker at the enemy's damage anchor; the marker
// rises, fades and is gone after a second and a half. A kill that drops nothing shows none.
struct MarkerCase {
    Kind kind;
    std::vector<float> roll;  // the unit draws of the drop roll
    const char* sprite;       // null: no marker
};

// The boss's per-member luck draws come first, all failed here.
std::vector<float> BossRoll(std::vector<float> own) {
    std::vector<float> all(4, 1.0f);
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

class DropMarkers : public EnemyDamageNumbers, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(DropMarkers, AKillShowsTheMarkerOfWhatDropped) {
    const MarkerCase& c = GetParam();
    Script();
    Enemy e = Make(c.kind, 10);
    for (float u : c.roll) {
        m_script.PushUnit(u);
    }
    e.Fixed(0, 10);
    EXPECT_EQ(m_script.Remaining(), 0u);
    const auto markers = Markers();
    if (c.sprite == nullptr) {
        EXPECT_TRUE(markers.empty());
        return;
    }
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->GetComponent<SpriteRenderer>()->SpriteKey(), c.sprite);
    const Vec3 at = markers[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 14.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_EQ(markers[0]->GetTransform().LocalRotation(), 0.0f);
    Step(0.5);
    EXPECT_GT(markers[0]->GetTransform().Position().y, 2.0f);  // it rises
    Step(1.1);
    EXPECT_TRUE(Markers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, DropMarkers,
    ::testing::Values(MarkerCase{Kind::Monster, {0.0f}, BattleContent::WEPON_MARKER_SPRITE},
                      MarkerCase{Kind::Monster, {1.0f, 0.0f}, BattleContent::ITEM_MARKER_SPRITE},
                      MarkerCase{Kind::Monster, {1.0f, 1.0f}, nullptr},
                      MarkerCase{Kind::Middle, {0.0f}, BattleContent::WEPON_MARKER_SPRITE},
                      MarkerCase{Kind::Middle, {1.0f, 0.0f}, BattleContent::ITEM_MARKER_SPRITE},
                      MarkerCase{Kind::Boss, BossRoll({0.0f}), BattleContent::WEPON_MARKER_SPRITE},
                      MarkerCase{Kind::Boss, BossRoll({1.0f, 0.0f}), BattleContent::ITEM_MARKER_SPRITE},
                      MarkerCase{Kind::Boss, BossRoll({1.0f, 1.0f}), nullptr}));

}  // namespace
}  // namespace dg
