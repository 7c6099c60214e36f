/*
 * Moves a box's buttons and runs one delayed callback through the owner's scheduler. Close stores
 * the callback and its schedule id; then either the timer or Reopen clears the id and runs the
 * callback, so one Close runs it at most once.
 */
#include "collections/list/CloseReset.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenSystem.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {
namespace {

void SlideTo(GameObject* rect, float x) {
    if (rect == nullptr) {
        return;
    }
    // A slide still heading for -250 would otherwise compete with a new one heading for 0.
    rect->GetEngine().Tweens().KillAll(rect);
    TransformTweens::AnchorPosX(rect->GetTransform(), x, CloseReset::SLIDE_SECONDS, Clock::Real);
}

}  // namespace

void CloseReset::Slide(GameObject* left, GameObject* right, bool apart) {
    SlideTo(left, apart ? -SLIDE_X : 0.0f);
    SlideTo(right, apart ? SLIDE_X : 0.0f);
}

void CloseReset::Place(std::initializer_list<GameObject*> rects) {
    for (GameObject* rect : rects) {
        if (rect == nullptr) {
            continue;
        }
        rect->GetEngine().Tweens().KillAll(rect);
        rect->GetTransform().SetAnchoredPosition({0.0f, 0.0f});
    }
}

Scheduler* CloseReset::LiveScheduler() const {
    // Before the first Close there is no owner, so the result is null and Pending reports false.
    Component* owner = m_owner.Get();
    return owner != nullptr ? &owner->GetEngine().GetScheduler() : nullptr;
}

bool CloseReset::Pending() const {
    const Scheduler* scheduler = LiveScheduler();
    return scheduler != nullptr && !m_pending.IsNull() && scheduler->IsPending(m_pending);
}

void CloseReset::Close(Component& owner, std::initializer_list<GameObject*> rects,
                       std::function<void()> reset) {
    // The old call is cancelled through the previous owner's scheduler, so this must come before
    // m_owner is replaced.
    if (Scheduler* scheduler = LiveScheduler(); scheduler != nullptr && !m_pending.IsNull()) {
        scheduler->Cancel(m_pending);
    }
    Place(rects);
    m_owner = &owner;
    m_reset = std::move(reset);
    // Bound to the owner, which holds this object: the call never outlives it.
    m_pending = owner.GetEngine().GetScheduler().Schedule(&owner, RESET_SECONDS, Clock::Real, [this] {
        // Cleared before the reset runs: if the reset calls Close, the new id must not be wiped
        // afterwards.
        m_pending = {};
        RunReset();
    });
}

void CloseReset::Reopen() {
    if (!Pending()) {
        return;
    }
    // Pending has just found the scheduler, so it is not null here; cancelling first keeps the
    // timer from firing later.
    LiveScheduler()->Cancel(m_pending);
    m_pending = {};
    RunReset();
}

void CloseReset::RunReset() {
    // Taken out first: the reset may close the box again and leave a new one here.
    std::function<void()> reset;
    reset.swap(m_reset);
    if (reset) {
        reset();
    }
}

}  // namespace dg
