#include "core/ui/ShortMessage.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace dg {

void ShortMessage::Awake() {
    Hide();
}

void ShortMessage::Start() {
    if (!m_shown) {
        Hide();
    }
}

void ShortMessage::Hide() {
    if (CanvasGroup* group = m_Alp.Get()) {
        group->SetAlpha(0.0f);
    }
}

void ShortMessage::PUB_Mes(std::string mes, float delay) {
    Show(std::move(mes), delay, EN_SE::SHORT_MES);
}

void ShortMessage::PUB_GoodMes(std::string mes, float delay) {
    Show(std::move(mes), delay, EN_SE::GET_ITEM);
}

void ShortMessage::Show(std::string mes, float delay, EN_SE se) {
    m_shown = true;
    if (AudioManager* audio = m_AudioMng.Get()) {
        audio->PUB_PlaySE(se);
    }
    CanvasGroup* group = m_Alp.Get();
    if (group) {
        // The toast on screen stops where it stands; its fade-out must not cut the new one short.
        GetEngine().Tweens().KillAll(group);
        group->SetAlpha(0.0f);
    }
    if (Text* text = m_Mes.Get()) {
        text->SetText(std::move(mes));
    }
    if (!group) {
        return;
    }
    const double hold = delay >= 3.0f ? LONGEST_HOLD : static_cast<double>(delay);
    UITweens::Fade(*group, 1.0f, FADE_IN_SECONDS, Clock::Real);
    // Made second, so with a hold shorter than the fade-in this one wins from the moment it begins.
    UITweens::Fade(*group, 0.0f, FADE_OUT_SECONDS, Clock::Real).SetDelay(hold);
}

}  // namespace dg
