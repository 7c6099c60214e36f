#pragma once

#include <functional>

#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/LoopType.h"
#include "platform/engine/tween/TweenId.h"

namespace dg {

class EngineObject;
class TweenSystem;

// A started tween, as its creator sees it: options are set in the statement that starts it,
//   TransformTweens::LocalMoveX(tr, 10.0f, 1.0, Clock::Scaled).SetRelative().SetEase(Ease::Linear);
// and the id can be kept to kill it or ask whether it still runs. Nothing advances before the next
// tween pass of the frame, so options chained onto the start all apply from the first sample. An
// option set on a tween that has finished (or was never started) does nothing.
class Tween {
public:
    Tween() = default;
    Tween(TweenSystem* system, TweenId id) : m_system(system), m_id(id) {}

    // Seconds on the tween's clock before it begins to play; counted once, not per loop.
    Tween& SetDelay(double seconds);
    Tween& SetEase(Ease ease);
    // count loops in all (1 plays once); -1 (any negative) loops until killed. 0 reads as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the value the property holds when the tween begins to play.
    Tween& SetRelative(bool relative = true);
    // Runs once, in the tween pass in which the tween finishes (or when it is killed with completion).
    Tween& OnComplete(std::function<void()> fn);
    // Binds the tween to the life of another object as well as its target: destroying either drops
    // it without completion. KillAll on that object kills it too.
    Tween& BindTo(const EngineObject* owner);

    [[nodiscard]] TweenId Id() const { return m_id; }
    [[nodiscard]] bool IsActive() const;
    // Without completion it stops where it stands; with completion it jumps to where it would end
    // and runs its callback. False when it was no longer running.
    bool Kill(bool complete = false);

private:
    TweenSystem* m_system = nullptr;
    TweenId m_id;
};

}  // namespace dg
