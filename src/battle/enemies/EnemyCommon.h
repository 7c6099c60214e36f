#pragma once

#include "battle/ending/DropRoll.h"
#include "core/ParameterManager.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class Component;
class GameObject;
class MainGameManager;
class Rigidbody2D;

// What an ordinary monster and the bosses do the same way. The enemies keep their own fields; the
// templates read and write them by their common names (m_ID, m_MAXHP, m_BodyCol, ...).
struct EnemyCommon {
    // The enemy's master row into its stats. Without a table, or with an id off it, the stats keep
    // their template values.
    template <class Enemy>
    static void ReadMasterRow(Enemy& e) {
        if (e.m_PrmMng && e.m_ID >= 0 && e.m_ID < static_cast<int>(e.m_PrmMng->m_MonsterInfo.size())) {
            const auto& row = e.m_PrmMng->m_MonsterInfo[static_cast<std::size_t>(e.m_ID)];
            e.m_MAXHP = e.m_HP = row.Hp;
            e.m_ATK = row.Atk;
            e.m_VIT = row.Vit;
            e.m_GOLD = row.DropGold;
            e.m_EXP = row.DropExp;
            e.m_ZOKUSEI = row.zokusei;
        }
    }

    // Its body, attack and battle sensors on or off together.
    template <class Enemy>
    static void SetColliders(Enemy& e, bool on) {
        for (const Ref<BoxCollider2D>* c : {&e.m_BodyCol, &e.m_AtkCol, &e.m_BattleCol}) {
            if (BoxCollider2D* col = c->Get()) {
                col->SetEnabled(on);
            }
        }
    }

    // `buff` at the chance `per` from the game's random stream, else -1 (no buff). No buff draws nothing.
    static int RollBuff(int buff, float per);
    // The animator's "ST" state (1 walk, 2 attack).
    static void SetState(const Ref<Animator>& anim, int st);
    // One step of the walk: leftwards, toward the party, at `speed`.
    static void WalkLeft(const Ref<Rigidbody2D>& rb, float speed);
    static void Stop(const Ref<Rigidbody2D>& rb);
    // A projectile from `magic` at the member the battle controller picks, released at `from` (its own
    // position without one). No shot (null object) without a controller, a projectile or a target.
    struct Shot {
        int target = -1;
        GameObject* object = nullptr;
    };
    static Shot SpawnShot(MainGameManager* mng, const Component& self, const Prefab& magic,
                          const Ref<GameObject>& from);
    // The marker of what a kill dropped (`item` or `wepon`), at the damage anchor `at` (the enemy's own
    // place without one), unrotated and free of the enemy, so it stays while the body fades. Nothing
    // for a character, an empty roll or a template the enemy lacks.
    static GameObject* DropMarker(DropRoll::Marker marker, const Prefab& item, const Prefab& wepon,
                                  const Component& self, const Ref<GameObject>& at);
};

}  // namespace dg
