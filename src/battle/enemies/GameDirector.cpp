/*
 * Feeds a falling health value to a Healthbar from one repeating timer.
 */
#include "battle/enemies/GameDirector.h"

#include <algorithm>

#include "battle/enemies/Healthbar.h"
#include "platform/engine/Engine.h"

namespace dg {

void GameDirector::Start() {
    m_fHealth = 1.0f;
    GetEngine().GetScheduler().ScheduleRepeating(this, 0.1, 0.1, Clock::Scaled, [this] {
        // After about 100 ticks the value stays at 0 while the timer goes on.
        m_fHealth = std::max(m_fHealth - 0.01f, 0.0f);
        if (Healthbar* bar = m_healthbar.Get()) {
            bar->SetSize(m_fHealth);
        }
    });
}

}  // namespace dg
