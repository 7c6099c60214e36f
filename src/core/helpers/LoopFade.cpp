/*
 * Starts one endless yoyo tween on the group's alpha, or does nothing when no group is set.
 */
#include "core/helpers/LoopFade.h"

#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace dg {

void LoopFade::Start() {
    if (CanvasGroup* group = m_Can.Get()) {
        UITweens::Fade(*group, m_Alpa, m_Speed, Clock::Scaled).SetLoops(-1, LoopType::Yoyo);
    }
}

}  // namespace dg
