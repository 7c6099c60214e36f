// The fixed step's clock and rules: distance shown, the run's timers, the status timers, the passive
// heals and the stage's fields; and the tap effect of every frame.

#include "battle/controller/BattleClock.h"
#include "battle/controller/BattleMath.h"
#include "battle/controller/MainGameManager.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/party/BuffRules.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/stage/StageManager.h"
#include "core/DungeonData.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "core/records/WeponData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using WidgetCalls::SetText;

// Keeps a run's time and applies what time brings to the party. FixedUpdate calls FixedStepClock
// first, even while m_Exec is off, and goes on to FixedStepRules only if m_Exec is still set. A
// clock that runs out calls GameOver, which clears m_Exec, so no heal or field damage lands in
// that same step. Update stands apart from both and never looks at m_Exec.
constexpr const char* MES_LEVEL_UP = "モンスター出現数 増加";

// Tells only that a rule has a countdown, not how long it is: m_Time must already hold the limit
// when the clock starts.
bool TimedRule(int rule) {
    return rule == static_cast<int>(EN_DUNGEON_RULE::EN05_TIME_LIMIT_3MIN) ||
           rule == static_cast<int>(EN_DUNGEON_RULE::EN17_TIME_LIMIT_6MIN) ||
           rule == static_cast<int>(EN_DUNGEON_RULE::EN33_TIME_LIMIT_4MIN);
}

}  // namespace

void MainGameManager::Update() {
    const Input& input = GetEngine().GetInput();
    if (!m_tap || !input.PointerDownThisFrame() || !m_TapEF) {
        return;
    }
    const Vec2 at = input.PointerPosition();
    GetEngine().Instantiate(m_TapEF, m_SafeTra.Get(), Vec3{at.x, at.y + 30.0f, -1.0f});
}

void MainGameManager::FixedStepClock() {
    const float dt = GetEngine().GetTime().FixedDeltaTime();
    const GameObject* my = m_MyPos.Get();
    // A missing m_MyPos counts as x 0, so the distance texts are still written.
    const int x = my != nullptr ? BattleMath::Trunc(my->GetTransform().Position().x) : 0;
    if (BattleRules::IsEndless(m_run)) {
        SetText(m_MugenKmText, std::to_string(BattleClock::Distance(x, m_StartPosX)));
        // The distance above is refreshed even while the battle is halted; only the countdown
        // waits for m_Exec.
        if (!m_Exec) {
            return;
        }
        m_Time -= dt;
        SetText(m_TimerText, BattleClock::TimerText(m_Time));
        if (BattleClock::EndlessEvent(m_Time, m_TimeWaite)) {
            // The flag goes into the next step's EndlessEvent call, so its answer can depend on a
            // level-up already announced.
            m_TimeWaite = true;
            PUB_Mes(MES_LEVEL_UP);
            if (StageManager* stage = m_StgMng.Get()) {
                stage->PUB_LevelUp();
            }
        }
        if (m_Time <= 0.0f) {
            // Running out of time is the normal end of an endless run: these arguments take
            // GameOver down the branch that posts the distance. The timed rules below pass false
            // twice, which makes it a defeat that keeps gold and experience.
            GameOver(true, true);
        }
        return;
    }
    SetText(m_GoalKmText, std::to_string(BattleClock::Distance(BattleMath::Trunc(m_BossPos), x)));
    if (TimedRule(m_run.m_Rule) && m_Exec) {
        m_Time -= dt;
        SetText(m_TimerText, BattleClock::TimerText(m_Time));
        if (m_Time <= 0.0f) {
            GameOver(false, false);
        }
    }
}

void MainGameManager::FixedStepRules() {
    const float dt = GetEngine().GetTime().FixedDeltaTime();
    constexpr int HEAL_UP = static_cast<int>(EN_WPN_SKILL::EN202_HEAL_UP);

    PUB_BuffCheck();

    // Auto heal, while a holder is below half its HP.
    if (m_AutoHealExec) {
        for (int i = 0; i < 4; ++i) {
            ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(i)];
            if (!m_AutoHeal[static_cast<std::size_t>(i)] || p.Death) {
                continue;
            }
            p.AutoHealSec += dt;
            if (p.AutoHealSec > 1.0f) {
                // The timer restarts whether or not a heal follows, so HP is tested about once a
                // second. With MAXHP 1000, 499 HP is healed and 500 is not.
                p.AutoHealSec = 0.0f;
                if (static_cast<float>(p.MAXHP) * 0.5f > static_cast<float>(p.HP)) {
                    const bool up = p.WpnSkill == HEAL_UP;
                    PUB_Heal(i, up ? 60 : 50, up ? 12 : 10, true);
                }
            }
        }
    }

    // The two random heals share one timer each across their living holders.
    for (int i = 0; i < 4; ++i) {
        const ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(i)];
        if (!m_RdmAutoHeal[static_cast<std::size_t>(i)] || p.Death) {
            continue;
        }
        // Each living holder adds its own dt, so two holders fill the 3 seconds in about 1.5.
        m_RdmAutoHealSec += dt;
        if (m_RdmAutoHealSec > 3.0f) {
            m_RdmAutoHealSec = 0.0f;
            // The strength comes from the holder whose turn passed the limit, while PUB_GetRndmID
            // picks the target separately.
            const bool up = p.WpnSkill == HEAL_UP;
            PUB_Heal(PUB_GetRndmID(), up ? 240 : 200, up ? 120 : 100, true);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(i)];
        if (!m_RdmAutoHeal2[static_cast<std::size_t>(i)] || p.Death) {
            continue;
        }
        m_RdmAutoHealSec2 += dt;
        if (m_RdmAutoHealSec2 > 3.0f) {
            m_RdmAutoHealSec2 = 0.0f;
            int amount = 100;
            if (p.WpnSkill == HEAL_UP) {
                amount = 120;
            } else if (p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN221_STAR_POWER)) {
                const WeponData* w = DungeonData::m_WeponData[static_cast<std::size_t>(i)].get();
                // A level 30 weapon gives 30 * 2 + 100 = 160; without a weapon record it stays at
                // 100.
                amount = BattleMath::MulSat(w != nullptr ? w->m_LV : 0, 2) + 100;
            }
            PUB_Heal(PUB_GetRndmID(), amount, 0, false);
        }
    }

    if (m_HeatDamege) {
        m_HeatTime -= dt;
        if (m_HeatTime <= 0.0f) {
            // The timer is reloaded rather than topped up, so any overshoot of the last step is
            // dropped.
            m_HeatTime = 2.0f;
            for (int i = 0; i < 4; ++i) {
                const auto u = static_cast<std::size_t>(i);
                // The passive is read from the m_CD copy, which CharSetUp sets to 0 under
                // EN19_NOT_PUSIB_SKILL.
                if (!BuffRules::HeatImmune(m_CD[u].PusibSkill)) {
                    // One percent of MAXHP, cut to a whole number: 1250 gives 12, and anything
                    // under 100 gives 0.
                    PUB_AbsDamege(BattleMath::Trunc(static_cast<float>(m_PP[u].MAXHP) * 0.01f), i);
                }
            }
        }
    }
    if (m_PoisonDamege) {
        m_PoisonTime -= dt;
        if (m_PoisonTime <= 0.0f) {
            m_PoisonTime = 1.5f;
            for (int i = 0; i < 4; ++i) {
                const auto u = static_cast<std::size_t>(i);
                if (!BuffRules::PoisonImmune(m_CD[u].PusibSkill)) {
                    // The amount is each member's own BuffPoizon, which CharSetUp starts at 0, not
                    // a share of MAXHP as with heat.
                    PUB_AbsDamege(m_PP[u].BuffPoizon, i);
                }
            }
        }
    }
}

}  // namespace dg
