// Stamina: one point back every 90 s up to the maximum, worked out from the instant of the last spend
// and the server's clock, and counted down with real frame time while the hub stays open.

#include <algorithm>
#include <string>

#include "core/Common.h"
#include "core/ui/ImageFilled.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

using CommonLib::Common;

}  // namespace

void RadyManager::ShowStaminaText() {
    WriteTexts(m_StaminaText, std::to_string(PUB_GetStamina()) + " / " + std::to_string(m_MAXStamina));
}

void RadyManager::ShowStaminaFull() {
    m_StaminaCntExec = false;
    m_Stamina = m_MAXStamina;
    WriteTexts(m_StaminaTimeText, "");
    for (const Ref<ImageFilled>& gauge : m_StaminaGage) {
        if (ImageFilled* g = gauge.Get()) {
            g->SetFillAmount(1.0f);
        }
    }
    ShowStaminaText();
}

void RadyManager::StaminaCheck(DateTime now) {
    SaveFile& save = Platform::Save();
    // Never spent (or an instant that no longer reads back): full, without reading the saved stamina.
    const std::optional<DateTime> past =
        DateTime::ParseTicksText(save.GetString(Common::KEY_ST_TIME, Common::STR_NULL));
    if (!past) {
        ShowStaminaFull();
        return;
    }
    m_Stamina = save.GetInt(Common::KEY_STAMINA, Common::PRM_BASE_STAMINA);
    const double elapsed = (now - *past).TotalSeconds();
    // A stamina above the maximum (a rank-up saved by the battle) needs less than nothing: full.
    const std::int64_t need = (static_cast<std::int64_t>(m_MAXStamina) - m_Stamina) * Common::PRM_STAMINA_SEC;
    if (elapsed >= static_cast<double>(need)) {
        ShowStaminaFull();
        m_AddStamina = 0;
        m_StaminaTotalSec = 0.0f;
        return;
    }
    // The elapsed time counts in whole seconds, and a point counts as back as soon as less than a whole
    // step is left for it: with 800 s to go, 8 points are missing, not 9.
    m_StaminaTotalSec = static_cast<float>(need - TextUtil::TruncToInt(elapsed));
    m_AddStamina = TextUtil::TruncToInt(m_StaminaTotalSec) / Common::PRM_STAMINA_SEC;
    m_StaminaCntExec = true;
}

void RadyManager::StaminaUpdate() {
    const float total = m_StaminaTotalSec;
    if (total <= 0.0f) {
        m_StaminaCntExec = false;
        m_Stamina = m_MAXStamina;
        m_AddStamina = 0;
        WriteTexts(m_StaminaTimeText, "");
        for (const Ref<ImageFilled>& gauge : m_StaminaGage) {
            if (ImageFilled* g = gauge.Get()) {
                g->SetFillAmount(1.0f);
            }
        }
        Platform::Save().SetInt(Common::KEY_STAMINA, m_MAXStamina);
    } else {
        const int whole = TextUtil::TruncToInt(total);
        m_AddStamina = whole / Common::PRM_STAMINA_SEC;
        // The time until full, not until the next point.
        const int hours = TextUtil::TruncToInt(total / 60.0f / 60.0f);
        const std::string clock = TextUtil::TwoDigits(hours) + ":" + TextUtil::TwoDigits(whole / 60 % 60) +
                                  ":" + TextUtil::TwoDigits(whole % 60);
        float fill = static_cast<float>(m_MAXStamina - m_AddStamina) / static_cast<float>(m_MAXStamina);
        fill = std::clamp(fill, 0.0f, 1.0f);
        WriteTexts(m_StaminaTimeText, clock);
        for (const Ref<ImageFilled>& gauge : m_StaminaGage) {
            if (ImageFilled* g = gauge.Get()) {
                g->SetFillAmount(fill);
            }
        }
    }
    ShowStaminaText();
}

void RadyManager::PUB_StaminaEmpty() {
    if (UIWindow* empty = m_StaminaEmptyWind.Get()) {
        empty->TurnOn();
    }
}

void RadyManager::StaminaFullMax() {
    m_StaminaTotalSec = 0.0f;
    m_AddStamina = 0;
    // The saved instant stays: with the saved stamina at the maximum, any later check finds it full.
    ShowStaminaFull();
    if (UIWindow* done = m_StaminaMaxWind.Get()) {
        done->TurnOn();
    }
    Platform::Save().SetInt(Common::KEY_STAMINA, m_MAXStamina);
}

void RadyManager::BTN_StaminaJem() {
    if (m_JemCoin < 1) {
        PUB_ShowMes("ジェムコインが足りません！");
        return;
    }
    PUB_UpdateJemCoin(-1);
    StaminaFullMax();
    for (const Ref<UIWindow>& window : {m_StaminaJemCheckWind, m_StaminaEmptyWind}) {
        if (UIWindow* w = window.Get()) {
            w->TurnOff();
        }
    }
}

void RadyManager::PUB_StaminaMax() {
    if (IQuestWindow* quests = m_QuestWind.Get()) {
        quests->PUB_DayliUpdate();
    }
    StaminaFullMax();
    if (UIWindow* empty = m_StaminaEmptyWind.Get()) {
        empty->TurnOff();
    }
}

void RadyManager::PUB_FreeGatayStart() {
    if (IQuestWindow* quests = m_QuestWind.Get()) {
        quests->PUB_DayliUpdate();
    }
    if (IGatyaWindow* gatya = m_GatyaWind.Get()) {
        gatya->PUB_FreeGatayStart();
    }
}

void RadyManager::PUB_RenkinBoost() {
    if (IQuestWindow* quests = m_QuestWind.Get()) {
        quests->PUB_DayliUpdate();
    }
    if (IRenkinWindow* renkin = m_RenkinWind.Get()) {
        renkin->PUB_RenkinBoostExec();
    }
}

}  // namespace dg
