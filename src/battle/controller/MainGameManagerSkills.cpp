// The two active skills of every member: firing, the effect of each skill type, the strike effects and
// their hit, the banner and the cooldown; the auto-skill weapon's own firing.

#include <array>

#include "battle/controller/BattleFx.h"
#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/SkillDamegeAnim.h"
#include "battle/party/SkillRules.h"
#include "core/enums/EN_GAME_SE.h"
#include "core/enums/EN_JOB_TYPE.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using T = EN_SKILL_EF_TYPE;
using BT = EN_BUFF_TYPE;

// Kept as a plain int because WpnSkill is stored as one. It opens two paths: the retry after a
// refused fire, and the next fire that SkillReset schedules.
constexpr int AUTO_SKILL = static_cast<int>(EN_WPN_SKILL::EN208_AUTO_SKILL);
// How often an auto skill that could not fire tries again.
constexpr double AUTO_RETRY_SECONDS = 0.5;

// The fields of one slot of a member's master-row copy.
struct Slot {
    // Borrowed from the member's ST_CHAR_DETAIL, not copied, so a Slot must not outlive that
    // record. The numbers below are copies.
    const std::string& name;
    int type;
    // 0 to 5 selects a strike effect and a banner material. Any other value leaves the strike
    // without an effect and the banner with the material it had.
    int zok;
    int max;
    int min;
    // Read by the two skill types that name their own buff, and there checked with GivableBuff
    // before it is given.
    int buff;
};

// Slot 1 is the first skill and any other number reads as the second. SecText, Gage and Frame
// follow the same rule, so callers must pass 1 or 2.
Slot SlotOf(const ST_CHAR_DETAIL& cd, int slot) {
    if (slot == 1) {
        return {cd.Skill1Name, cd.Skill1Type, cd.Skill1Zokusei, cd.Skill1Max, cd.Skill1Min, cd.Skill1Buff};
    }
    return {cd.Skill2Name, cd.Skill2Type, cd.Skill2Zokusei, cd.Skill2Max, cd.Skill2Min, cd.Skill2Buff};
}

// This text is also the slot's state: while it holds anything, the slot is cooling and FireSkill
// refuses. A layout without the text therefore reads as ready.
Text* SecText(const ST_GAME_PARTY_UI& ui, int slot) {
    return (slot == 1 ? ui.Waza1SecText : ui.Waza2SecText).Get();
}

Image* Gage(const ST_GAME_PARTY_UI& ui, int slot) {
    return (slot == 1 ? ui.Skill1Gage : ui.Skill2Gage).Get();
}

// The button frame that pops when the slot is ready.
GameObject* Frame(const ST_GAME_PARTY_UI& ui, int slot) {
    // The frame is the button's own object, so scaling it scales the whole button.
    Button* b = (slot == 1 ? ui.Skill1BtnFunc : ui.Skill2BtnFunc).Get();
    return b != nullptr ? &b->GetGameObject() : nullptr;
}

bool Melee(int job) {
    return job == static_cast<int>(EN_JOB_TYPE::EN01_WARRIOR) ||
           job == static_cast<int>(EN_JOB_TYPE::EN04_THIEF);
}

// Drops the dead references from the member's own list before taking the front, so the list
// shrinks as a side effect. The pointer is borrowed: use it at once and keep a Ref for anything
// later.
template <class E>
E* FirstOf(std::vector<Ref<E>>& list) {
    std::erase_if(list, [](const Ref<E>& r) { return !r; });
    return list.empty() ? nullptr : list.front().Get();
}

// The member's first engaged enemy: an ordinary monster, else a middle boss, else a boss.
struct Engaged {
    MonsterAI* ma = nullptr;
    MidleBossMonsterAI* mba = nullptr;
    BossMonsterAI* ba = nullptr;
    // Gives the one object behind whichever kind is set, or null when nothing is engaged.
    [[nodiscard]] GameObject* Object() const {
        if (ma != nullptr) {
            return &ma->GetGameObject();
        }
        if (mba != nullptr) {
            return &mba->GetGameObject();
        }
        return ba != nullptr ? &ba->GetGameObject() : nullptr;
    }
    [[nodiscard]] bool Any() const { return ma != nullptr || mba != nullptr || ba != nullptr; }
};

// Stops at the first kind found, so at most one pointer is set and the lists after it are not
// pruned on that call. The parameter is not const because of that pruning.
Engaged FirstEngaged(ST_PARTY_PRM& p) {
    Engaged e;
    if ((e.ma = FirstOf(p.ma)) != nullptr) {
        return e;
    }
    if ((e.mba = FirstOf(p.mba)) != nullptr) {
        return e;
    }
    e.ba = FirstOf(p.ba);
    return e;
}

}  // namespace

void MainGameManager::BTN_SKIL1(int id) {
    SkillSlot(id, 1);
}

void MainGameManager::BTN_SKIL2(int id) {
    SkillSlot(id, 2);
}

// The common way in for the buttons, the auto skill's next fire and its retry. The range check
// here protects FireSkill and RetryAutoSkill, which index the four-member arrays without checking
// again.
void MainGameManager::SkillSlot(int id, int slot) {
    if (id < 0 || id > 3) {
        return;
    }
    // FireSkill runs first for every member; the retry follows a refusal, and then just for the
    // auto-skill weapon.
    if (!FireSkill(id, slot) && m_PP[static_cast<std::size_t>(id)].WpnSkill == AUTO_SKILL) {
        RetryAutoSkill(id, slot);
    }
}

void MainGameManager::RetryAutoSkill(int id, int slot) {
    // The auto skill's next fire is otherwise scheduled only by a fire that went off: a slot refused
    // while its member was down, the pool empty or nothing engaged would stay silent for the rest of
    // the run. It keeps trying while the slot stays ready and the run goes on.
    const auto u = static_cast<std::size_t>(id);
    // One mark for each member and slot keeps a single retry waiting, however many refusals arrive
    // meanwhile. Member 2 with slot 2 uses m_autoRetry[2][1].
    bool& pending = m_autoRetry[u][static_cast<std::size_t>(slot - 1)];
    const Text* sec = SecText(m_PartyUI[u], slot);
    // A filled counter means that SkillReset has already scheduled the next auto fire, so a retry
    // beside it would double the attempts.
    if (pending || m_runEnded || (sec != nullptr && !sec->GetText().empty())) {
        return;
    }
    pending = true;
    GetEngine().GetScheduler().Schedule(this, AUTO_RETRY_SECONDS, Clock::Scaled, [this, id, slot] {
        // Cleared before the new attempt. If it were still set, a second refusal would return
        // early above and the retries would end.
        m_autoRetry[static_cast<std::size_t>(id)][static_cast<std::size_t>(slot - 1)] = false;
        SkillSlot(id, slot);
    });
}

// Returns true once the effect has run and the cooldown has started, false when the skill was
// refused or the drain found no enemy. On false no cooldown starts, which is what lets SkillSlot
// try again.
bool MainGameManager::FireSkill(int id, int slot) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    const ST_CHAR_DETAIL& cd = m_CD[u];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    // Under the shared HP pool an empty pool refuses everyone, even a member whose own HP is still
    // above zero. The member's own HP is checked in either mode.
    if ((m_HPTotal && m_TotalHP < 1) || p.HP < 1) {
        return false;
    }
    if (const Text* sec = SecText(ui, slot); sec != nullptr && !sec->GetText().empty()) {
        return false;
    }
    const Slot s = SlotOf(cd, slot);
    const int k = p.WpnSkill;
    // With this passive, two skills also cure poison: the party heal in slot 2 and the VIT buff in
    // slot 1.
    const bool cures = cd.PusibSkill == static_cast<int>(EN_PUSIB_SKILL::EN20_DEBUFF_NO);
    const float p100 = SkillRules::Power(s.max);
    // Visits members 0 to 3 in order and tests HP just before each call, so the fallen get neither
    // heals nor buffs from party skills.
    const auto living = [this](auto&& fn) {
        for (int m = 0; m < 4; ++m) {
            if (m_PP[static_cast<std::size_t>(m)].HP > 0) {
                fn(m);
            }
        }
    };
    // The last argument true ends the buff; GiveBuff passes false to start one.
    const auto cure = [this](int m) { PUB_Buff(m, static_cast<int>(BT::EN07_POISON), true); };

    // Slot 2 announces itself before its effect and slot 1 after it. A drain that finds no enemy
    // returns in between, so its banner shows for slot 2 but not for slot 1.
    if (slot == 2) {
        SkillBanner(id, 2);
    }
    switch (static_cast<T>(s.type)) {
        case T::EN01_ZOKUSEI_ATK:
        case T::EN03_CLT:
        case T::EN19_ATK_ABS:
        case T::EN22_ATK_DEATH:
            // No damage is dealt at this point. StrikeEffect hands the power to the effect it
            // creates, and the hit comes through that.
            StrikeEffect(id, slot, s.type, s.zok,
                         SkillRules::StrikePower(s.type, slot, s.max, p, cd.PusibSkill));
            break;
        case T::EN18_ATK_AND_BUFF:
            StrikeEffect(id, slot, s.type, s.zok,
                         SkillRules::StrikePower(s.type, slot, s.max, p, cd.PusibSkill));
            // The one-in-five roll comes first, so a random number is drawn even when the buff
            // turns out not to be givable.
            if (Random::Game().Chance(0.2f) && SkillRules::GivableBuff(s.buff)) {
                GiveBuff(id, s.buff);
            }
            break;
        case T::EN02_HEAL:
            living([&](int m) {
                PUB_Heal(m, SkillRules::HealAmount(k, s.max), SkillRules::HealAmount(k, s.min), true);
                if (slot == 2 && cures) {
                    cure(m);
                }
            });
            break;
        case T::EN04_REBORN:
            ReviveBySkill(id, slot);
            break;
        case T::EN05_S_REBORN:
            // Revives one time in five. A miss still leaves the switch normally, so the cooldown
            // starts either way.
            if (Random::Game().Chance(0.2f)) {
                ReviveBySkill(id, slot);
            } else {
                Popup("miss", id, 0);
            }
            break;
        case T::EN07_KYUKETU: {
            PUB_PlayGSE(static_cast<int>(EN_GAME_SE::SWORD_SKILL));
            // Slot 0 tells StrikeEffect to show the melee effect without a hit. The damage is
            // dealt below instead, because the heal needs the amount returned by the enemy.
            StrikeEffect(id, 0, s.type, s.zok, p100);
            const Engaged e = FirstEngaged(p);
            if (!e.Any()) {
                Trace("skill-drain-nothing " + std::to_string(id));
                return false;
            }
            int dealt = 0;
            if (e.ma != nullptr) {
                dealt = e.ma->PUB_SkillDamege(id, s.zok, cd.PusibSkill, p100, 0.0f);
            } else if (e.mba != nullptr) {
                dealt = e.mba->PUB_SkillDamege(id, s.zok, cd.PusibSkill, p100, 0.0f);
            } else {
                dealt = e.ba->PUB_SkillDamege(id, s.zok, cd.PusibSkill, p100, 0.0f);
            }
            // The heal is worked out from the damage dealt, not from the skill's own maximum, and
            // goes to the caster alone.
            PUB_Heal(id, SkillRules::HealAmount(k, dealt), 0, false);
            break;
        }
        case T::EN08_HEAL_ME:
            PUB_Heal(id, SkillRules::HealAmount(k, s.max), SkillRules::HealAmount(k, s.min), true);
            break;
        case T::EN09_VIT_BUFF:
            living([&](int m) {
                GiveBuff(m, static_cast<int>(BT::EN03_VIT_UP));
                if (slot == 1 && cures) {
                    cure(m);
                }
            });
            break;
        case T::EN10_ATK_BUFF:
            living([&](int m) { GiveBuff(m, static_cast<int>(BT::EN01_ATK_UP)); });
            break;
        case T::EN11_SPD_BUFF:
            living([&](int m) { GiveBuff(m, static_cast<int>(BT::EN05_SPD_UP)); });
            break;
        case T::EN12_RDM_HEAL_MAX:
            // A negative id means that nobody could be picked. The skill then does nothing but
            // still goes on cooldown.
            if (const int m = PUB_GetRndmID(); m >= 0) {
                PUB_Heal(m, m_PP[static_cast<std::size_t>(m)].MAXHP, 0, false);
            }
            break;
        case T::EN13_ALL_BUFF_ME:
            GiveBuff(id, static_cast<int>(BT::EN01_ATK_UP));
            GiveBuff(id, static_cast<int>(BT::EN03_VIT_UP));
            GiveBuff(id, static_cast<int>(BT::EN05_SPD_UP));
            break;
        case T::EN14_ATK_VIT_BUFF:
            living([&](int m) {
                GiveBuff(m, static_cast<int>(BT::EN01_ATK_UP));
                GiveBuff(m, static_cast<int>(BT::EN03_VIT_UP));
            });
            break;
        case T::EN15_HPMIN_HEAL_MAX:
            PUB_Heal(SkillRules::LowestHp(m_PP), SkillRules::HealAmount(k, s.max), 0, false);
            break;
        case T::EN16_POISON_HEAL:
            if (const int m = PUB_GetPoisonID(); m >= 0) {
                cure(m);
            }
            // Slot 2 heals the caster whatever its maximum, while slot 1 with a maximum of 0 just
            // cures. The heal goes to the caster even when the cured member is another.
            if (slot == 2 || s.max >= 1) {
                PUB_Heal(id, SkillRules::HealAmount(k, s.max), 0, false);
            }
            break;
        case T::EN17_POISON_RESET:
            living(cure);
            break;
        case T::EN20_BUFF_ME:
            if (SkillRules::GivableBuff(s.buff)) {
                GiveBuff(id, s.buff);
            }
            break;
        case T::EN21_ALL_POISON_HP_HEAL:
            living([&](int m) {
                cure(m);
                PUB_Heal(m, SkillRules::HealAmount(k, s.max), 0, false);
            });
            break;
        case T::EN23_RDM_BUFF: {
            static constexpr std::array<BT, 3> UPS = {BT::EN01_ATK_UP, BT::EN03_VIT_UP, BT::EN05_SPD_UP};
            living([&](int m) {
                // The draw is inside the loop, so each living member gets its own buff and one
                // cast can hand out different ones.
                GiveBuff(m, static_cast<int>(UPS[static_cast<std::size_t>(Random::Game().Range(0, 3))]));
            });
            break;
        }
        case T::EN24_VAJURA:
            FormChange(id, slot);
            break;
        // Types without an effect still count as fired: the banner, the cooldown and the true
        // result follow as for any other.
        case T::EN00_NONE:
        case T::EN06_M_REBORN:
        default:
            break;
    }
    if (slot == 1) {
        SkillBanner(id, 1);
    }
    Trace("skill " + std::to_string(id) + " slot " + std::to_string(slot) + " type " +
          std::to_string(s.type));
    // Puts the button back to its resting size and fills the gauge before SkillReset, whose tweens
    // start from these values. Without the full gauge there would be nothing to drain after the
    // first use.
    if (GameObject* frame = Frame(ui, slot)) {
        frame->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (Image* gage = Gage(ui, slot)) {
        gage->SetFillAmount(1.0f);
    }
    SkillReset(id, slot);
    return true;
}

// Starts the buff and then sets its timer on the same member. The time is the party's bonus plus
// 30, so an m_BuffTime of 10 gives 40.
void MainGameManager::GiveBuff(int id, int buff) {
    PUB_Buff(id, buff, false);
    SkillRules::SetBuffTimer(m_PP[static_cast<std::size_t>(id)], buff, static_cast<float>(m_BuffTime + 30));
}

// Plays the sound, places the effect and passes the hit to it. Each early return below also drops
// the hit, since the effect carries it.
void MainGameManager::StrikeEffect(int id, int slot, int type, int zok, float power) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    // The drain (slot 0 here) always strikes in melee and carries no hit of its own.
    const bool drain = slot == 0;
    const bool melee = drain || Melee(p.Job);
    if (!drain) {
        // For the first two types slot 2 plays the sword sound with any job, and slot 1 just with
        // a melee job. The other types go by the job alone.
        const bool sword =
            type == static_cast<int>(T::EN01_ZOKUSEI_ATK) || type == static_cast<int>(T::EN03_CLT)
                ? (slot == 2 || melee)
                : melee;
        if (sword) {
            PUB_PlayGSE(static_cast<int>(EN_GAME_SE::SWORD_SKILL));
        }
    }
    // Checked after the sound, so a strike with an element off the table is heard but shows
    // nothing and does no damage.
    if (zok < 0 || zok > 5) {
        Trace("strike-without-effect " + std::to_string(id) + " zokusei " + std::to_string(zok));
        return;
    }
    // The table holds six melee effects followed by six ranged ones. Element 3 takes entry 3 for a
    // warrior or thief and entry 9 for the other jobs.
    const Prefab& effect = m_SkillEffects[static_cast<std::size_t>(melee ? zok : 6 + zok)];
    const GameObject* body = p.CharTra.Get();
    // The effect stands at the member's place across the field, but its height is fixed below and
    // the body's own is discarded.
    Vec3 at = body != nullptr ? body->GetTransform().Position() : Vec3{};
    at.y = melee ? 1.6f : 7.0f;
    GameObject* target = nullptr;
    // Melee strikes and EN03_CLT pass a null target. For the others it may be null as well, when
    // nothing is engaged.
    if (!melee && type != static_cast<int>(T::EN03_CLT)) {
        target = FirstEngaged(p).Object();
    }
    GameObject* shown = effect ? GetEngine().Instantiate(effect, nullptr, at) : nullptr;
    if (drain || shown == nullptr) {
        return;
    }
    // The relay receives everything the later hit needs, this manager included. An effect prefab
    // without the component is just a picture and deals no damage from here.
    if (auto* relay = shown->GetComponent<SkillDamegeAnim>()) {
        relay->PUB_Init(this, id, power, type, zok, m_PartyUI[u].BtlSenserTra.Get(), target);
    }
}

// Looks up the engaged enemy at the moment of the hit. It can be another one than the target
// chosen when the effect was created, and it may be gone altogether.
void MainGameManager::PUB_SkillDamege(int id, float skillPer, int zok, int skill) {
    if (id < 0 || id > 3) {
        return;
    }
    const auto u = static_cast<std::size_t>(id);
    const Engaged e = FirstEngaged(m_PP[u]);
    if (!e.Any()) {
        Trace("skill-hit-nothing " + std::to_string(id));
        return;
    }
    // Tests the kinds in the same order as FirstEngaged, so the kind given to Dispatch matches the
    // pointer used below.
    const EnemyKind kind =
        e.ma != nullptr ? EnemyKind::Monster : (e.mba != nullptr ? EnemyKind::MiddleBoss : EnemyKind::Boss);
    const SkillHitCall call = SkillRules::Dispatch(skill, skillPer, kind);
    const int pSkill = m_CD[u].PusibSkill;
    switch (call.op) {
        case SkillHitCall::Op::AbsDamege:
            if (e.ma != nullptr) {
                e.ma->PUB_ABSDamege(id, call.dm);
            } else if (e.mba != nullptr) {
                e.mba->PUB_ABSDamege(id, call.dm);
            } else {
                e.ba->PUB_ABSDamege(id, call.dm);
            }
            break;
        case SkillHitCall::Op::SkillDeath:
            // Uses the ordinary monster without a null check, so Dispatch must give this operation
            // for EnemyKind::Monster alone.
            e.ma->PUB_SkillDeath(call.per);
            break;
        case SkillHitCall::Op::SkillDamege:
            if (e.ma != nullptr) {
                e.ma->PUB_SkillDamege(id, zok, pSkill, call.skillBias, call.cltBias);
            } else if (e.mba != nullptr) {
                e.mba->PUB_SkillDamege(id, zok, pSkill, call.skillBias, call.cltBias);
            } else {
                e.ba->PUB_SkillDamege(id, zok, pSkill, call.skillBias, call.cltBias);
            }
            break;
    }
}

// Revives one random fallen member at half its maximum HP, rounded down: 125 gives 62. With nobody
// fallen only slot 2 shows a miss, and the caller starts the cooldown regardless.
void MainGameManager::ReviveBySkill(int id, int slot) {
    PUB_PlayGSE(static_cast<int>(EN_GAME_SE::REBORN));
    const int fallen = PUB_GetRndmDeathID(-1);
    if (fallen < 0) {
        if (slot == 2) {
            Popup("miss", id, 0);
        }
        return;
    }
    Revive(fallen, m_PP[static_cast<std::size_t>(fallen)].MAXHP / 2, false);
}

// SkillRules decides the next element and form from the present element. When it refuses, nothing
// on the member or its widgets changes.
void MainGameManager::FormChange(int id, int slot) {
    const auto u = static_cast<std::size_t>(id);
    int zokusei = 0;
    int form = 0;
    if (!SkillRules::FormChange(m_CD[u].zokusei, zokusei, form)) {
        return;
    }
    ST_PARTY_PRM& p = m_PP[u];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    // The element lives in two records and both must change together. The next form change starts
    // from this one.
    m_CD[u].zokusei = zokusei;
    p.Zokusei = zokusei;
    const auto f = static_cast<std::size_t>(form);
    if (Image* icon = ui.Icon.Get()) {
        icon->SetSpriteKey(m_VajuraIcon[f]);
    }
    if (Image* z = ui.ZokuseiUIImg.Get()) {
        z->SetSpriteKey(m_VajuraZokuseiIcon[f]);
    }
    if (Animator* a = ui.anim.Get()) {
        if (!a->SetController(m_VajuraAnim[f])) {
            Trace("form-animator-missing " + m_VajuraAnim[f]);
        }
        // Set after the controller is swapped, so the new controller takes up the member's present
        // state.
        a->SetInteger("ST", p.ST);
        if (slot == 1) {
            a->SetFloat("SPD", p.SPD * p.BuffSpd);
        }
    }
    Trace("form " + std::to_string(id) + " zokusei " + std::to_string(zokusei));
}

void MainGameManager::SkillBanner(int id, int slot) {
    const auto u = static_cast<std::size_t>(id);
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    const Slot s = SlotOf(m_CD[u], slot);
    if (Text* t = ui.SkillUIText.Get()) {
        t->SetText(s.name);
    }
    Image* banner = ui.SkillUIImg.Get();
    if (banner == nullptr) {
        return;
    }
    // An element off the table keeps the material of the banner shown before.
    if (s.zok >= 0 && s.zok < 6) {
        banner->SetMaterialKey(m_SkillUIMats[static_cast<std::size_t>(s.zok)]);
    }
    banner->GetGameObject().SetActive(true);
    // Held as a Ref because the object may be gone when the callback runs a second later.
    Ref<GameObject> shown = &banner->GetGameObject();
    GetEngine().GetScheduler().Schedule(this, 1.0, Clock::Scaled, [shown] {
        if (GameObject* g = shown.Get()) {
            g->SetActive(false);
        }
    });
}

void MainGameManager::SkillReset(int id, int type) {
    if (id < 0 || id > 3 || (type != 1 && type != 2)) {
        return;
    }
    const auto u = static_cast<std::size_t>(id);
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    const int sec = type == 1 ? m_PP[u].Skill1Sec : m_PP[u].Skill2Sec;
    const double s = static_cast<double>(static_cast<float>(sec));
    Engine& engine = GetEngine();

    if (Image* gage = Gage(ui, type)) {
        Tween fill = BattleFx::Fill(engine, *gage, 0.0f, s, Clock::Scaled);
        if (type == 1) {
            fill.SetEase(Ease::Linear);
        }
    }
    engine.GetScheduler().Schedule(this, s, Clock::Scaled,
                                   [this] { PUB_PlayGSE(static_cast<int>(EN_GAME_SE::SKILL_OK)); });
    if (GameObject* frame = Frame(ui, type)) {
        TransformTweens::Scale(frame->GetTransform(), 1.1f, 0.1, Clock::Scaled)
            .SetDelay(s)
            .SetEase(Ease::Linear);
        // Waits until the 0.1-second growth has ended, so the two scale tweens on the same frame
        // do not overlap.
        TransformTweens::Scale(frame->GetTransform(), 1.0f, 0.1, Clock::Scaled)
            .SetDelay(s + 0.1)
            .SetEase(Ease::Linear);
    }
    if (Text* text = SecText(ui, type)) {
        // The counter's first number, at once: the slot reads as cooling from the moment it fired.
        text->SetText(std::to_string(sec));
        BattleFx::Count(engine, *text, sec, 0, s + 0.2, Clock::Scaled).SetEase(Ease::Linear);
        // Ordered after the counter's last number in the same tween pass, so the slot reads ready.
        Ref<Text> ready = text;
        // Emptying the text is what opens the slot again, so it can be fired 0.2 seconds after the
        // ready sound rather than with it.
        engine.Tweens().DelayedCall(this, s + 0.2, Clock::Scaled, [ready] {
            if (Text* t = ready.Get()) {
                t->SetText("");
            }
        });
    }
    // The 0.4 leaves a gap after the counter is emptied at 0.2; fired earlier, the skill would be
    // refused as still cooling. A refusal for another reason goes to the retry in SkillSlot.
    if (m_PP[u].WpnSkill == AUTO_SKILL) {
        engine.GetScheduler().Schedule(this, s + 0.4, Clock::Scaled,
                                       [this, id, type] { SkillSlot(id, type); });
    }
}

}  // namespace dg
