// Damage to the party: monster hits and fixed damage, the pooled HP, revivals, deaths and the wipe,
// and the pickers that choose members for monsters, heals and skills.

#include <algorithm>

#include "battle/controller/BattleFx.h"
#include "battle/controller/BattleLooks.h"
#include "battle/controller/BattleMath.h"
#include "battle/controller/MainGameManager.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/PartyDamage.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/NumberPopup.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using WidgetCalls::Collider;
using WidgetCalls::Fill;
using WidgetCalls::On;
using WidgetCalls::SetText;

using PS = EN_PUSIB_SKILL;
using BT = EN_BUFF_TYPE;

constexpr int P(PS s) {
    return static_cast<int>(s);
}

}  // namespace

float MainGameManager::PUB_WpnVitZokuseiCheck(int skill, int you) const {
    return PartyDamage::WpnVitZokuseiCheck(skill, you);
}

int MainGameManager::PUB_GetDamegeID() {
    return PartyDamage::PickTarget(m_PP, Random::Game());
}

int MainGameManager::PUB_GetRndmID() {
    return PartyDamage::RandomLiving(m_PP, Random::Game());
}

// no_tgt_id is a member to pass over. DeathHandling needs it because it marks the dying member as
// Death before calling, and it reads a negative result as nobody to raise.
int MainGameManager::PUB_GetRndmDeathID(int no_tgt_id) {
    return PartyDamage::RandomDead(m_PP, no_tgt_id, Random::Game());
}

int MainGameManager::PUB_GetPoisonID() {
    return PartyDamage::RandomPoisoned(m_PP, Random::Game());
}

void MainGameManager::Popup(const std::string& kind, int id, std::optional<int> number,
                            const GameObject* anchor) {
    // The damage numbers rise from the member's or the enemy's anchor; the trace keeps what they show.
    Trace("popup " + kind + " " + std::to_string(id) + (number ? " " + std::to_string(*number) : ""));
    // With no anchor, ids 0 to 3 are read as party slots and use that member's DamegeTra. The gold
    // popup passes -1, so it depends on the caller's anchor.
    if (anchor == nullptr && id >= 0 && id <= 3) {
        anchor = m_PartyUI[static_cast<std::size_t>(id)].DamegeTra.Get();
    }
    const std::optional<NumberPopup::Style> style = BattleLooks::PopupStyle(kind);
    if (anchor != nullptr && number && style) {
        NumberPopup::Show(GetEngine(), anchor->GetTransform().Position(), std::to_string(*number), *style);
    }
}

// The bar shows the share of MAXHP left, so 30 of 120 fills 0.25, and a MAXHP of 0 gives an empty
// bar instead of a division by zero.
void MainGameManager::ShowHP(int id) {
    const ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(id)];
    Fill(ui.HPGage, p.MAXHP > 0 ? static_cast<float>(p.HP) / static_cast<float>(p.MAXHP) : 0.0f);
    SetText(ui.HPText, std::to_string(p.HP));
}

void MainGameManager::HitFlash(int id) {
    SpriteRenderer* spr = m_PartyUI[static_cast<std::size_t>(id)].Spr.Get();
    if (spr == nullptr) {
        return;
    }
    Engine& engine = GetEngine();
    // A running fade is stopped and the colour reset first, since the yoyo returns to the alpha it
    // started from and a half-faded start would leave the sprite dim. Two loops of 0.2 s go down
    // to 0.5 and back.
    BattleFx::StopSprite(engine, *spr);
    spr->SetColor(Color::White());
    BattleFx::FadeSprite(engine, *spr, 0.5f, 0.2, Clock::Scaled).SetLoops(2, LoopType::Yoyo);
}

// The damage comes off the shared pool (m_HPTotal) or the member's own HP. Survivors then get the
// flash, the status effect and AfterHitChecks, while a wipe, a death, a revival or a hit on an
// already dead member returns earlier. A tgt_id of -1 asks PUB_GetDamegeID for the target.
void MainGameManager::PUB_Damege(int dmg, int zokusei, int tgt_id, int buff) {
    if (tgt_id == -1) {
        tgt_id = PUB_GetDamegeID();
    }
    if (tgt_id < 0 || tgt_id > 3) {
        return;
    }
    const auto u = static_cast<std::size_t>(tgt_id);
    ST_PARTY_PRM& p = m_PP[u];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    PUB_PlayGSE(static_cast<int>(EN_GAME_SE::PL_DAMEGE));
    On(ui.DamegeEF);

    // Computed before the pool and death checks, so the sound, the effect and the number appear
    // even when the pool is already empty.
    const PartyHit hit =
        PartyDamage::Compute(p, m_CD[u].zokusei, m_CD[u].PusibSkill, dmg, zokusei, Random::Game());
    Popup(hit.critical ? "crit" : "damage", tgt_id, hit.damage);

    if (m_HPTotal) {
        if (m_TotalHP < 1) {
            return;
        }
        m_TotalHP = BattleMath::SubSat(m_TotalHP, hit.damage);
        Trace("party-hit " + std::to_string(tgt_id) + " power " + std::to_string(dmg) + " zokusei " +
              std::to_string(zokusei) + " dmg " + std::to_string(hit.damage) + (hit.critical ? " crit" : "") +
              " pool " + std::to_string(m_TotalHP));
        SetText(m_TotalHPText, std::to_string(m_TotalHP));
        Fill(m_TotalHPGage,
             m_TotalMAXHP > 0 ? static_cast<float>(m_TotalHP) / static_cast<float>(m_TotalMAXHP) : 0.0f);
        if (m_TotalHP < 1) {
            WipePool(tgt_id);
            return;
        }
    } else {
        p.HP = BattleMath::SubSat(p.HP, hit.damage);
        Trace("party-hit " + std::to_string(tgt_id) + " power " + std::to_string(dmg) + " zokusei " +
              std::to_string(zokusei) + " dmg " + std::to_string(hit.damage) + (hit.critical ? " crit" : "") +
              " hp " + std::to_string(p.HP));
        // Death still holds the state from before this hit: a member already dead stops here, so
        // DeathHandling does not spend another revival on the same death.
        if (p.Death) {
            return;
        }
        if (p.HP <= 0) {
            // True means the member is standing again, and the hit ends without flash, status
            // effect or defence count. False means Perish has run.
            if (DeathHandling(tgt_id, false)) {
                return;
            }
            AfterHitChecks(tgt_id, false);
            return;
        }
    }

    HitFlash(tgt_id);
    if (!m_HPNoneActive) {
        ShowHP(tgt_id);
    }

    // The hit's status effect; the vampire passive turns an ATK down into an ATK up.
    const auto atkDown = [this, tgt_id, u] {
        if (m_CD[u].PusibSkill == P(PS::EN64_VEPAL)) {
            PUB_Buff(tgt_id, static_cast<int>(BT::EN01_ATK_UP), false);
            // Written after PUB_Buff so that this duration stands, whatever the call stored.
            m_PP[u].BuffAtkSec = static_cast<float>(m_BuffTime + 30);
        } else {
            PUB_Buff(tgt_id, static_cast<int>(BT::EN02_ATK_DOWN), false);
        }
    };
    switch (static_cast<BT>(buff)) {
        case BT::EN02_ATK_DOWN:
            atkDown();
            break;
        case BT::EN08_RNDM:
            // Draws 0, 1 and 2 pick the ATK, VIT and SPD downs, the remaining one poison. The ATK
            // case goes through atkDown, so the vampire swap holds here as well.
            switch (Random::Game().Range(0, 4)) {
                case 0:
                    atkDown();
                    break;
                case 1:
                    PUB_Buff(tgt_id, static_cast<int>(BT::EN04_VIT_DOWN), false);
                    break;
                case 2:
                    PUB_Buff(tgt_id, static_cast<int>(BT::EN06_SPD_DOWN), false);
                    break;
                default:
                    PUB_Buff(tgt_id, static_cast<int>(BT::EN07_POISON), false);
                    break;
            }
            break;
        case BT::EN00_NONE:
            break;
        default:
            PUB_Buff(tgt_id, buff, false);
            break;
    }
    AfterHitChecks(tgt_id, true);
}

// living is false when the hit has killed the member; then only the defence count runs.
// PUB_AbsDamege does not call this, so fixed damage leaves the count alone.
void MainGameManager::AfterHitChecks(int id, bool living) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    if (living) {
        // Strictly below half: with MAXHP 100, HP 50 asks for nothing and 49 sets the flag.
        if (m_AutoHeal[u] && static_cast<float>(p.MAXHP) * 0.5f > static_cast<float>(p.HP)) {
            m_AutoHealExec = true;
        }
        // Each chance is drawn only for its holder.
        if (p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN218_PRIDE_DAMEGE) &&
            Random::Game().Chance(0.006f)) {
            PUB_Buff(id, static_cast<int>(BT::EN01_ATK_UP), false);
            p.BuffAtkSec = static_cast<float>(m_BuffTime + 30);
        }
        if (p.PushibSkill == P(PS::EN67_CLTUP30_DMGVIT) && Random::Game().Chance(0.006f)) {
            PUB_Buff(id, static_cast<int>(BT::EN03_VIT_UP), false);
            p.BuffVitSec = static_cast<float>(m_BuffTime + 30);
        }
    }
    // The defence count; the killing hit counts too.
    if (!p.ModeAtk) {
        // A count of 16 drops to 15 and shows MVIT_COLOR, 7 drops to 6 and shows SVIT_COLOR, and 1
        // drops to 0 and calls BTN_ATK instead of colouring.
        --p.DFE_CNT;
        if (p.DFE_CNT <= 0) {
            BTN_ATK(id);
        } else if (SpriteRenderer* c = m_PartyUI[u].VITEFColor.Get()) {
            c->SetColor(p.DFE_CNT <= 6 ? SVIT_COLOR : (p.DFE_CNT <= 15 ? MVIT_COLOR : LVIT_COLOR));
        }
    }
}

// Fixed damage bypasses PartyDamage::Compute, so element and critical play no part, and no status
// effect follows. Here -1 is simply out of range and returns.
void MainGameManager::PUB_AbsDamege(int abs_dmg, int id) {
    if (id < 0 || id > 3) {
        return;
    }
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    // EN76_ADAM halves with integer division, so 25 becomes 12 and 1 becomes 0. It is read from
    // p.PushibSkill, a separate field from the m_CD PusibSkill that DeathHandling clears.
    const bool adam = p.PushibSkill == P(PS::EN76_ADAM);
    const int dmg = adam ? abs_dmg / 2 : abs_dmg;
    if (m_HPTotal) {
        if (m_TotalHP < 1) {
            return;
        }
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::PL_DAMEGE));
        m_TotalHP = BattleMath::SubSat(m_TotalHP, dmg);
        Popup("damage", id, dmg);
        Trace("party-abs-hit " + std::to_string(id) + " dmg " + std::to_string(dmg) + " pool " +
              std::to_string(m_TotalHP));
        SetText(m_TotalHPText, std::to_string(m_TotalHP));
        Fill(m_TotalHPGage,
             m_TotalMAXHP > 0 ? static_cast<float>(m_TotalHP) / static_cast<float>(m_TotalMAXHP) : 0.0f);
        if (m_TotalHP < 1) {
            WipePool(-1);
        }
        return;
    }
    if (p.HP < 1 || p.Death) {
        return;
    }
    PUB_PlayGSE(static_cast<int>(EN_GAME_SE::PL_DAMEGE));
    p.HP = BattleMath::SubSat(p.HP, dmg);
    Trace("party-abs-hit " + std::to_string(id) + " dmg " + std::to_string(dmg) + " hp " +
          std::to_string(p.HP));
    if (p.HP > 0) {
        HitFlash(id);
        if (!m_HPNoneActive) {
            ShowHP(id);
        }
        if (m_AutoHeal[u] && static_cast<float>(p.MAXHP) * 0.5f > static_cast<float>(p.HP)) {
            m_AutoHealExec = true;
        }
    } else if (DeathHandling(id, true)) {
        return;
    }
    // Reached by survivors and by members who have just died; a revived member returned above
    // without a number.
    Popup("damage", id, dmg);
}

// Tries the rescues in a fixed order: revive weapon, the member's own passive, a living ally's
// EN33_REBORN_20, and only then Perish. True means the member is up again. It runs only when
// members use their own HP; an empty pool goes to WipePool. fixedDamage matters only to
// EN60_FREIA.
bool MainGameManager::DeathHandling(int id, bool fixedDamage) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    ST_CHAR_DETAIL& cd = m_CD[u];
    p.Death = true;

    // The revive weapon: used up, back at half HP without the revive effect.
    if (p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN205_REBORN)) {
        // Zeroing the skill makes the weapon work once. Perish has not run yet, so the camera
        // target, colliders and sprite are still in place and need no restoring.
        p.WpnSkill = 0;
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::REBORN));
        p.HP = p.MAXHP / 2;
        if (!m_HPNoneActive) {
            Fill(m_PartyUI[u].HPGage, 0.5f);
            SetText(m_PartyUI[u].HPText, std::to_string(p.HP));
        }
        p.Death = false;
        Trace("reborn-wepon " + std::to_string(id) + " hp " + std::to_string(p.HP));
        return true;
    }

    if (cd.PusibSkill == P(PS::EN03_IYSHI_OSONAE) || cd.PusibSkill == P(PS::EN14_FOX_FIRE)) {
        // Used up: another fallen member rises; the holder itself goes on to the party's last chance.
        const bool full = cd.PusibSkill == P(PS::EN14_FOX_FIRE);
        // Cleared before the search, so the passive is spent even when nobody else is down. full
        // is read first because it depends on this field.
        cd.PusibSkill = 0;
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::REBORN));
        const int other = PUB_GetRndmDeathID(id);
        if (other >= 0) {
            const ST_PARTY_PRM& o = m_PP[static_cast<std::size_t>(other)];
            Revive(other, full ? o.MAXHP : o.MAXHP / 2, full);
        }
    } else if (cd.PusibSkill == P(PS::EN60_FREIA)) {
        cd.PusibSkill = 0;
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::REBORN));
        // After fixed damage the member returns with full HP, after a monster hit with half: a
        // MAXHP of 300 gives 300 or 150.
        Revive(id, fixedDamage ? p.MAXHP : p.MAXHP / 2, fixedDamage);
        const float sec = static_cast<float>(m_BuffTime + 30);
        PUB_Buff(id, static_cast<int>(BT::EN01_ATK_UP), false);
        PUB_Buff(id, static_cast<int>(BT::EN03_VIT_UP), false);
        PUB_Buff(id, static_cast<int>(BT::EN05_SPD_UP), false);
        p.BuffVitSec = sec;
        p.BuffAtkSec = sec;
        p.BuffSpdSec = sec;
        return true;
    } else if (cd.PusibSkill == P(PS::EN73_JYANU) && Random::Game().Chance(0.4f)) {
        // Unlike the passives above, this one is not cleared, so a later death draws again. A
        // failed draw goes on to the ally check below.
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::REBORN));
        Revive(id, p.MAXHP / 2, false);
        return true;
    }
    if (m_Reborn20) {
        // The dying member and fallen holders are passed over. With living holders in slots 1 and
        // 3 only slot 1 draws, so a second holder does not raise the 20%.
        for (std::size_t i = 0; i < 4; ++i) {
            if (static_cast<int>(i) == id || m_CD[i].PusibSkill != P(PS::EN33_REBORN_20) || m_PP[i].Death ||
                m_PP[i].HP <= 0) {
                continue;
            }
            // Only the first living holder is tried.
            if (Random::Game().Chance(0.2f)) {
                Revive(id, p.MAXHP / 2, false);
                return true;
            }
            break;
        }
    }
    Perish(id);
    return false;
}

// full only sets the bar, to 1.0 or 0.5, and does not change hp, so callers must pass a matching
// pair. The camera target, body collider and sprite are restored because Perish may have taken
// them away.
void MainGameManager::Revive(int id, int hp, bool full) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    On(ui.RebornEF);
    p.HP = hp;
    if (!m_HPNoneActive) {
        Fill(ui.HPGage, full ? 1.0f : 0.5f);
        SetText(ui.HPText, std::to_string(p.HP));
    }
    m_CamTarget[u] = p.CharTra;
    if (BoxCollider2D* body = ui.BodyCol.Get()) {
        body->SetEnabled(true);
    }
    if (SpriteRenderer* spr = ui.Spr.Get()) {
        // A death fade still running would finish after this fade-in and leave the member invisible
        // and out of the camera group: it stops here, without its completion.
        BattleFx::StopSprite(GetEngine(), *spr);
        BattleFx::FadeSprite(GetEngine(), *spr, 1.0f, 0.2, Clock::Scaled);
    }
    p.Death = false;
    Trace("revive " + std::to_string(id) + " hp " + std::to_string(p.HP));
}

void MainGameManager::Perish(int id) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[u];
    PUB_PlayGSE(static_cast<int>(EN_GAME_SE::PL_DEATH));
    p.HP = 0;
    if (!m_HPNoneActive) {
        Fill(ui.HPGage, 0.0f);
        SetText(ui.HPText, "0");
    }
    PUB_Buff(id, static_cast<int>(BT::EN99_ALL), true);
    if (GameObject* vit = ui.VITEF.Get()) {
        TransformTweens::Scale(vit->GetTransform(), 0.0f, 0.1, Clock::Scaled).BindTo(vit);
    }
    m_CamTarget[u] = {};
    Collider(ui.BodyCol, false);
    Collider(ui.AtkCol, false);
    On(ui.DeathEF);
    Trace("death " + std::to_string(id));
    // Judged when the fade ends, not at the moment of death, and by HP, not Death: a member
    // revived within that half second keeps the battle going.
    const auto faded = [this, u] {
        m_CamTarget[u] = {};
        if (std::all_of(m_PP.begin(), m_PP.end(), [](const ST_PARTY_PRM& m) { return m.HP <= 0; })) {
            const bool endless = BattleRules::IsEndless(m_run);
            GameOver(endless, endless);
        }
    };
    if (SpriteRenderer* spr = ui.Spr.Get()) {
        BattleFx::FadeSprite(GetEngine(), *spr, 0.0f, 0.5, Clock::Scaled).OnComplete(faded);
    } else {
        // Without a sprite there is no fade to complete, so a timer of the same length runs the
        // same check and the last death can still end the battle.
        GetEngine().GetScheduler().Schedule(this, 0.5, Clock::Scaled, faded);
    }
}

// The members' own HP and Death stay as they are. Both damage paths return early once the pool is
// below 1, so further hits do not queue a second GameOver. id is the member hit last, or -1 for
// fixed damage, which clears no camera target.
void MainGameManager::WipePool(int id) {
    SetText(m_TotalHPText, "0");
    Fill(m_TotalHPGage, 0.0f);
    for (const ST_GAME_PARTY_UI& ui : m_PartyUI) {
        On(ui.DeathEF);
        if (SpriteRenderer* spr = ui.Spr.Get()) {
            BattleFx::FadeSprite(GetEngine(), *spr, 0.0f, 0.5, Clock::Scaled);
        }
    }
    Trace("pool-wiped");
    // Real time, unlike the fades: GameOver does not wait for scaled time if that is slowed or
    // stopped.
    GetEngine().GetScheduler().Schedule(this, 0.5, Clock::Real, [this, id] {
        if (id >= 0) {
            m_CamTarget[static_cast<std::size_t>(id)] = {};
        }
        const bool endless = BattleRules::IsEndless(m_run);
        GameOver(endless, endless);
    });
}

}  // namespace dg
