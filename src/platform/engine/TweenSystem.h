#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/tween/LoopType.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/tween/TweenId.h"
#include "platform/engine/tween/TweenTrack.h"
#include "platform/engine/tween/ValueTrack.h"

namespace dg {

// Every running tween of the engine, advanced once per frame at step 6 (after the delayed calls,
// before the animators).
//
// Timing. A tween measures its clock (stated by the caller, Scaled or Real, no default) from the
// moment it was created, exactly as a delayed call does: one created during frame N's updates takes
// its first sample in frame N's tween pass, with 0 s elapsed; one created during the tween pass itself
// (in a completion callback) takes its first in the next frame. It begins to play, reading its start
// value, in the first pass at which its delay has elapsed, and finishes in the pass at which
// elapsed >= delay + duration x loops: it then sits exactly on its final value (the end value, or the
// start after an even number of yoyo loops) and runs its completion callback. A duration of 0
// finishes in the first pass that sees it. Within one pass tweens are sampled, and completions run,
// in creation order, so of two tweens writing one property the later-started one wins.
//
// Life. A tween has a target (the object whose property it writes; may be null for a tween that
// writes nothing in the scene) and optionally an owner (Tween::BindTo). Destroying either drops the
// tween silently, without completion; deactivating them does not pause it. Several tweens may run on
// one target, and starting one never kills another: callers that want a fresh start kill first.
class TweenSystem {
public:
    explicit TweenSystem(const Time& time) : m_time(time) {}
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // A property behind a getter and a setter (float, int, Vec2, Vec3, Color), from its value when the
    // tween begins to `end` over `duration` seconds of `clock`.
    template <class T>
    Tween To(const EngineObject* target, std::function<T()> get, std::function<void(T)> set, T end,
             double duration, Clock clock) {
        return Start(target, std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), end), duration,
                     clock);
    }
    // Any track; the ready forms are built on this.
    Tween Start(const EngineObject* target, std::unique_ptr<TweenTrack> track, double duration, Clock clock);
    // A tween that animates nothing and only completes: `fn` runs `seconds` after now, in the tween
    // pass, ordered with the other tween completions of that pass by creation.
    Tween DelayedCall(const EngineObject* owner, double seconds, Clock clock, std::function<void()> fn);

    // Without completion the tween stops where it stands; with completion it jumps to its final value
    // and runs its callback at once (a tween that loops forever jumps to its end value). False when the
    // tween was not running.
    bool Kill(TweenId id, bool complete = false);
    // Every running tween whose target or owner is `object` (also those still in their delay), with
    // completions in creation order when asked. Returns how many were killed.
    int KillAll(const EngineObject* object, bool complete = false);
    // Created and not yet finished, killed or dropped with a destroyed target or owner (a tween still
    // in its delay is active).
    [[nodiscard]] bool IsActive(TweenId id) const;
    [[nodiscard]] std::size_t ActiveCount() const;

    // Engine only: frame step 6.
    void Advance(const Time& time);

    // Options, set through Tween.
    void SetDelay(TweenId id, double seconds);
    void SetEase(TweenId id, Ease ease);
    void SetLoops(TweenId id, int count, LoopType type);
    void SetRelative(TweenId id, bool relative);
    void SetOnComplete(TweenId id, std::function<void()> fn);
    void BindTo(TweenId id, const EngineObject* owner);

private:
    struct Entry {
        std::uint64_t id = 0;
        Handle target;
        Handle owner;
        Clock clock = Clock::Scaled;
        double start = 0.0;  // clock reading at creation
        double delay = 0.0;
        double duration = 0.0;
        int loops = 1;  // < 0: forever
        LoopType loopType = LoopType::Restart;
        Ease ease = DEFAULT_EASE;
        bool relative = false;
        bool begun = false;
        bool done = false;  // finished, killed or dropped; erased after the pass
        std::function<void()> onComplete;
        std::unique_ptr<TweenTrack> track;
    };

    [[nodiscard]] Entry* Find(std::uint64_t id);
    [[nodiscard]] const Entry* Find(std::uint64_t id) const;
    [[nodiscard]] static bool Alive(const Entry& e);
    static void Begin(Entry& e);
    static void Sample(Entry& e, double played);
    static void ApplyFinal(Entry& e);
    // Jumps the entry at `index` to its final value and runs its completion. The callback may add
    // tweens, so nothing may hold a reference into m_entries across this call.
    void Complete(std::size_t index);
    void EraseDone();

    const Time& m_time;
    std::vector<Entry> m_entries;  // creation (= id) order
    std::uint64_t m_nextId = 1;
    std::size_t m_killedSinceSweep = 0;
    bool m_advancing = false;
};

}  // namespace dg
