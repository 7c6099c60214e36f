// Buffs, heals and field effects: the single entry of status changes, their timers and the personal
// poison, heals, the stage's heat and poison fields and the heals some passives grant on every kill.

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/controller/BattleMath.h"
#include "battle/controller/MainGameManager.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/party/BuffChange.h"
#include "battle/party/BuffRules.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using WidgetCalls::On;

using BT = EN_BUFF_TYPE;

bool Valid(int id) {
    return id >= 0 && id < 4;
}

}  // namespace

// BuffRules::Apply changes the member's numbers, then ShowBuff brings the widgets in line with
// them. An ineffective change stops before any sound, effect or trace. PUB_BuffCheck calls this
// with end set when a timer runs out.
void MainGameManager::PUB_Buff(int id, int buff, bool end) {
    if (!Valid(id)) {
        return;
    }
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    const BuffChange change = BuffRules::Apply(p, m_CD[static_cast<std::size_t>(id)].PusibSkill, buff, end,
                                               m_run.m_Rule, m_PoisonDamege);
    if (!change.changed) {
        return;
    }
    ShowBuff(id, change);
    Trace("buff " + std::to_string(id) + " " + std::to_string(buff) + (end ? " end" : ""));
    char line[128];
    std::snprintf(line, sizeof line, "status %d atk %.2f vit %.2f spd %.2f poison %d", id,
                  static_cast<double>(p.BuffAtk), static_cast<double>(p.BuffVit),
                  static_cast<double>(p.BuffSpd), p.BuffPoizon);
    Trace(line);
}

// Draws a change that has already been applied, reading the new modifiers from m_PP, so it must
// follow Apply. Widgets the change does not mention are left as they are.
void MainGameManager::ShowBuff(int id, const BuffChange& c) {
    const ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(id)];
    if (c.healSound) {
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::HEAL));
    }
    switch (c.effect) {
        case BuffChange::Effect::Atk:
            On(ui.AtkEF);
            break;
        case BuffChange::Effect::Vit:
            On(ui.VitEF);
            break;
        case BuffChange::Effect::Spd:
            On(ui.SpdEF);
            break;
        case BuffChange::Effect::Heal:
            On(ui.HealEF);
            break;
        case BuffChange::Effect::None:
            break;
    }
    // An icon shows its modifier: off at the neutral value, else the picture of its sign.
    const auto icon = [this](const Ref<Image>& ref, int picture) {
        Image* image = ref.Get();
        if (image == nullptr) {
            return;
        }
        // Switched off first, so a negative picture number leaves it off. A number beyond the
        // sprite table still shows the icon, with the sprite it had before.
        image->SetEnabled(false);
        if (picture >= 0) {
            image->SetEnabled(true);
            if (m_PrmMng && picture < static_cast<int>(m_PrmMng->m_BuffSprite.size())) {
                image->SetSpriteKey(m_PrmMng->m_BuffSprite[static_cast<std::size_t>(picture)]);
            }
        }
    };
    if (c.atkIcon) {
        icon(ui.BuffAtkUIImg, BuffRules::AtkPicture(p.BuffAtk));
    }
    if (c.vitIcon) {
        icon(ui.BuffVitUIImg, BuffRules::VitPicture(p.BuffVit));
    }
    if (c.spdIcon) {
        icon(ui.BuffSpdUIImg, BuffRules::SpdPicture(p.BuffSpd));
    }
    // Three states are needed here: Keep lets an attack or speed change pass without touching a
    // poison icon that is still valid.
    if (c.poisonIcon != BuffChange::Toggle::Keep) {
        if (Image* image = ui.BuffPoizonUIImg.Get()) {
            image->SetEnabled(c.poisonIcon == BuffChange::Toggle::On);
        }
    }
    if (c.material != BuffChange::Material::Keep) {
        if (SpriteRenderer* spr = ui.Spr.Get()) {
            spr->SetMaterialKey(c.material == BuffChange::Material::Poison ? m_PoisonMat : m_NormalMat);
        }
    }
    if (c.spdAnimator) {
        if (Animator* a = ui.anim.Get()) {
            // The animation follows the product of base speed and modifier: SPD 1.2 with a
            // modifier of 1.5 plays at 1.8.
            a->SetFloat("SPD", p.SPD * p.BuffSpd);
        }
    }
}

// Advances by one fixed time step per call, so it has to be called once per fixed step for the
// seconds to be true.
void MainGameManager::PUB_BuffCheck() {
    const float dt = GetEngine().GetTime().FixedDeltaTime();
    for (int i = 0; i < 4; ++i) {
        ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(i)];
        // The poison field takes over every member's poison while it lasts.
        if (p.BuffPoizon > 0 && !m_PoisonDamege) {
            p.BuffPoizonSec += dt;
            // The test is strict and the rest is thrown away: with a step of 0.5 s the count
            // stands at 2.0 after four steps without a hit, hits at 2.5 and starts again from
            // zero.
            if (p.BuffPoizonSec > 2.0f) {
                p.BuffPoizonSec = 0.0f;
                PUB_AbsDamege(p.BuffPoizon, i);
            }
        }
        // One countdown serves the three fields through a member pointer. A field at zero means no
        // timer is running, so a modifier without one is not ended here. The field is zeroed
        // before PUB_Buff, and the next step then finds nothing left to end.
        const auto timer = [this, i, dt](float ST_PARTY_PRM::*field, BT up) {
            float& sec = m_PP[static_cast<std::size_t>(i)].*field;
            if (sec > 0.0f) {
                sec -= dt;
                if (sec <= 0.0f) {
                    sec = 0.0f;
                    PUB_Buff(i, static_cast<int>(up), true);
                }
            }
        };
        // Each field is ended with the up type and end set, whichever change started the timer,
        // because there is one timer per stat.
        timer(&ST_PARTY_PRM::BuffAtkSec, BT::EN01_ATK_UP);
        timer(&ST_PARTY_PRM::BuffVitSec, BT::EN03_VIT_UP);
        timer(&ST_PARTY_PRM::BuffSpdSec, BT::EN05_SPD_UP);
    }
}

// Heals the shared pool or the member, depending on m_HPTotal. The maximum comes before the
// minimum in the parameters, and without Range the minimum is ignored and max_heal is the amount.
// The effect and the sound come first, so they play even if an empty pool then refuses the heal.
void MainGameManager::PUB_Heal(int id, int max_heal, int min_heal, bool Range) {
    if (!Valid(id)) {
        return;
    }
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    const ST_GAME_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(id)];
    On(ui.HealEF);
    PUB_PlayGSE(static_cast<int>(EN_GAME_SE::HEAL));
    // INT_MAX is passed unchanged because adding 1 to it would overflow the int.
    const int amount =
        Range ? Random::Game().Range(min_heal, max_heal == INT_MAX ? INT_MAX : max_heal + 1) : max_heal;

    // In pool mode the member's own HP is not touched, and a pool that has reached zero cannot be
    // healed back up.
    if (m_HPTotal) {
        if (m_TotalHP <= 0) {
            return;
        }
        // Taking away a negative amount adds it, and the maximum caps the result: 90 of 100 healed
        // by 30 gives min(100, 120) = 100.
        m_TotalHP = std::min(m_TotalMAXHP, BattleMath::SubSat(m_TotalHP, -amount));
        if (Text* t = m_TotalHPText.Get()) {
            t->SetText(std::to_string(m_TotalHP));
        }
        if (Image* g = m_TotalHPGage.Get()) {
            g->SetFillAmount(
                m_TotalMAXHP > 0 ? static_cast<float>(m_TotalHP) / static_cast<float>(m_TotalMAXHP) : 0.0f);
        }
        Popup("heal", id, amount);
        Trace("heal " + std::to_string(id) + " " + std::to_string(amount) + " pool " +
              std::to_string(m_TotalHP));
        return;
    }

    p.HP = std::min(p.MAXHP, BattleMath::SubSat(p.HP, -amount));
    if (!m_HPNoneActive) {
        ShowHP(id);
    }
    // The number healed is shown, not what the member actually gained.
    Popup("heal", id, amount);
    Trace("heal " + std::to_string(id) + " " + std::to_string(amount) + " hp " + std::to_string(p.HP));

    // A heal may end the automatic healing but cannot start it: the flag stays on while some
    // member marked in m_AutoHeal is below half. The float half matters for odd maxima: with MAXHP
    // 101 the limit is 50.5, so HP 50 is low and 51 is not. The pool branch returns before this.
    if (m_AutoHealExec) {
        bool anyLow = false;
        for (std::size_t i = 0; i < 4; ++i) {
            if (m_AutoHeal[i] && static_cast<float>(m_PP[i].MAXHP) * 0.5f > static_cast<float>(m_PP[i].HP)) {
                anyLow = true;
            }
        }
        m_AutoHealExec = anyLow;
    }
}

// Starts or stops the heat field. Each start sets m_HeatTime back to 2.0. Immune members are
// skipped in both directions, so neither their icon nor their material is changed by the field.
void MainGameManager::PUB_HeatGimic(bool mode) {
    m_HeatDamege = mode;
    if (mode) {
        m_HeatTime = 2.0f;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (BuffRules::HeatImmune(m_CD[i].PusibSkill)) {
            continue;
        }
        const ST_GAME_PARTY_UI& ui = m_PartyUI[i];
        if (Image* image = ui.BuffHeatUIImg.Get()) {
            image->SetEnabled(mode);
        }
        if (SpriteRenderer* spr = ui.Spr.Get()) {
            spr->SetMaterialKey(mode ? m_HeatMat : m_NormalMat);
        }
    }
    Trace(std::string("heat-field ") + (mode ? "on" : "off"));
}

// Starts or stops the poison field. While m_PoisonDamege is set, PUB_BuffCheck leaves the personal
// poison ticks alone, so a poisoned member is not hurt twice.
void MainGameManager::PUB_PoisonGimic(bool mode) {
    m_PoisonDamege = mode;
    if (mode) {
        m_PoisonTime = 1.5f;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        ST_PARTY_PRM& p = m_PP[i];
        // Stands before the immunity test so that the field's end clears the poison of all four
        // members, including any that they carried before it began.
        if (!mode) {
            p.BuffPoizon = 0;
        }
        if (BuffRules::PoisonImmune(m_CD[i].PusibSkill)) {
            continue;
        }
        const ST_GAME_PARTY_UI& ui = m_PartyUI[i];
        if (Image* image = ui.BuffPoizonUIImg.Get()) {
            image->SetEnabled(mode);
        }
        if (SpriteRenderer* spr = ui.Spr.Get()) {
            spr->SetMaterialKey(mode ? m_PoisonMat : m_NormalMat);
        }
        if (mode) {
            // Replaces the member's earlier poison amount instead of adding to it; the weapon
            // skill sets how much.
            p.BuffPoizon = BuffRules::PoisonAmount(p.WpnSkill);
        }
    }
    Trace(std::string("poison-field ") + (mode ? "on" : "off"));
}

// Runs the on-kill heals of the members still standing. The fallen are skipped here because
// PUB_Heal does not test a single member's HP, so the heal would lift them above zero.
void MainGameManager::PUB_KillSkill() {
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (m_PP[u].HP <= 0) {
            continue;
        }
        if (m_CD[u].PusibSkill == static_cast<int>(EN_PUSIB_SKILL::EN01_SOUL_CACTH)) {
            // Maximum first, then minimum. PUB_Heal adds 1 to the maximum itself, so the roll is
            // made with 50 and 82.
            PUB_Heal(i, 81, 50, true);
        } else if (m_CD[u].PusibSkill == static_cast<int>(EN_PUSIB_SKILL::EN09_FOX_KAGO)) {
            PUB_Heal(i, 501, 200, true);
        }
    }
}

}  // namespace dg
