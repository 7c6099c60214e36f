#include "platform/engine/TweenSystem.h"

#include <algorithm>
#include <cmath>

namespace dg {
namespace {

// Clock totals are sums of frame deltas; a tween of 0.5 s must finish on the thirtieth sixtieth even
// though those sum to 0.49999999999999994. The same tolerance as the delayed calls, so a tween and a
// delayed call of equal length started together fall due in the same frame.
constexpr double DUE_EPSILON = 1e-9;

}  // namespace

// ---------------------------------------------------------------------------------------------- start

Tween TweenSystem::Start(const EngineObject* target, std::unique_ptr<TweenTrack> track, double duration,
                         Clock clock) {
    Entry e;
    e.id = m_nextId++;
    e.target = target ? target->GetHandle() : Handle{};
    e.clock = clock;
    e.start = m_time.Now(clock);
    e.duration = std::isfinite(duration) ? std::max(0.0, duration) : 0.0;
    e.track = std::move(track);
    const TweenId id{e.id};
    m_entries.push_back(std::move(e));
    return Tween(this, id);
}

Tween TweenSystem::DelayedCall(const EngineObject* owner, double seconds, Clock clock,
                               std::function<void()> fn) {
    Tween t = Start(owner, nullptr, seconds, clock);
    t.OnComplete(std::move(fn));
    return t;
}

// -------------------------------------------------------------------------------------------- options

void TweenSystem::SetDelay(TweenId id, double seconds) {
    if (Entry* e = Find(id.value)) {
        e->delay = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    }
}

void TweenSystem::SetEase(TweenId id, Ease ease) {
    if (Entry* e = Find(id.value)) {
        e->ease = ease;
    }
}

void TweenSystem::SetLoops(TweenId id, int count, LoopType type) {
    if (Entry* e = Find(id.value)) {
        e->loops = count < 0 ? -1 : std::max(1, count);
        e->loopType = type;
    }
}

void TweenSystem::SetRelative(TweenId id, bool relative) {
    if (Entry* e = Find(id.value)) {
        e->relative = relative;
    }
}

void TweenSystem::SetOnComplete(TweenId id, std::function<void()> fn) {
    if (Entry* e = Find(id.value)) {
        e->onComplete = std::move(fn);
    }
}

void TweenSystem::BindTo(TweenId id, const EngineObject* owner) {
    if (Entry* e = Find(id.value)) {
        e->owner = owner ? owner->GetHandle() : Handle{};
    }
}

// ------------------------------------------------------------------------------------------- queries

TweenSystem::Entry* TweenSystem::Find(std::uint64_t id) {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const Entry& e, std::uint64_t v) { return e.id < v; });
    return it != m_entries.end() && it->id == id && !it->done ? &*it : nullptr;
}

const TweenSystem::Entry* TweenSystem::Find(std::uint64_t id) const {
    return const_cast<TweenSystem*>(this)->Find(id);
}

bool TweenSystem::Alive(const Entry& e) {
    return (e.target.IsNull() || HandleRegistry::Resolve(e.target) != nullptr) &&
           (e.owner.IsNull() || HandleRegistry::Resolve(e.owner) != nullptr);
}

bool TweenSystem::IsActive(TweenId id) const {
    const Entry* e = Find(id.value);
    return e && Alive(*e);
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                                  [](const Entry& e) { return !e.done && Alive(e); }));
}

// ---------------------------------------------------------------------------------------------- kill

bool TweenSystem::Kill(TweenId id, bool complete) {
    Entry* e = Find(id.value);
    if (!e) {
        return false;
    }
    const bool alive = Alive(*e);
    if (alive && complete) {
        Complete(static_cast<std::size_t>(e - m_entries.data()));
    } else {
        // Stops where it stands (or its target is gone: nothing to write, nobody to tell).
        e->done = true;
    }
    // Swept once half the list is dead, not at every kill: killing a thousand tweens one by one stays
    // linear.
    if (!m_advancing && ++m_killedSinceSweep > m_entries.size() / 2) {
        EraseDone();
    }
    return alive;
}

int TweenSystem::KillAll(const EngineObject* object, bool complete) {
    if (!object) {
        return 0;
    }
    const Handle h = object->GetHandle();
    // Ids first: completions may start or kill other tweens while we go.
    std::vector<std::uint64_t> ids;
    for (const Entry& e : m_entries) {
        if (!e.done && (e.target == h || e.owner == h)) {
            ids.push_back(e.id);
        }
    }
    int killed = 0;
    for (std::uint64_t id : ids) {
        if (Kill(TweenId{id}, complete)) {
            ++killed;
        }
    }
    return killed;
}

// ------------------------------------------------------------------------------------------- advance

void TweenSystem::Begin(Entry& e) {
    e.begun = true;
    if (e.track) {
        e.track->Begin(e.relative);
    }
}

void TweenSystem::Sample(Entry& e, double played) {
    if (!e.track) {
        return;
    }
    if (e.duration <= 0.0) {
        e.track->Apply(1.0f);  // only a zero-length tween that loops forever gets here
        return;
    }
    const double loop = std::floor(played / e.duration);
    const float t = static_cast<float>((played - loop * e.duration) / e.duration);
    const bool backward = e.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    // A yoyo's way back is its way out played in reverse, ease included.
    e.track->Apply(EvaluateEase(e.ease, backward ? 1.0f - t : t));
}

void TweenSystem::ApplyFinal(Entry& e) {
    if (!e.track) {
        return;
    }
    // A yoyo that ends on a backward loop (an even count) comes home to its start.
    const bool endsAtStart = e.loops > 0 && e.loopType == LoopType::Yoyo && e.loops % 2 == 0;
    e.track->Apply(endsAtStart ? 0.0f : 1.0f);
}

void TweenSystem::Complete(std::size_t index) {
    Entry& e = m_entries[index];
    if (!e.begun) {
        Begin(e);  // killed with completion while still in its delay: a relative end needs the start
    }
    ApplyFinal(e);
    e.done = true;
    std::function<void()> fn = std::move(e.onComplete);
    // `e` may dangle from here on: the callback may start tweens.
    if (fn) {
        fn();
    }
}

void TweenSystem::Advance(const Time& time) {
    m_advancing = true;
    // Tweens started by completions in this pass wait for the next frame.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = m_entries[i];
        if (e.done) {
            continue;
        }
        if (!Alive(e)) {
            e.done = true;  // its target or owner was destroyed: dropped, no completion
            continue;
        }
        const double elapsed = time.Now(e.clock) - e.start;
        if (elapsed + DUE_EPSILON < e.delay) {
            continue;
        }
        const double played = std::max(0.0, elapsed - e.delay);
        if (!e.begun) {
            Begin(e);
        }
        if (e.loops > 0 && played + DUE_EPSILON >= e.duration * e.loops) {
            Complete(i);
            continue;
        }
        Sample(e, played);
    }
    m_advancing = false;
    EraseDone();
}

void TweenSystem::EraseDone() {
    std::erase_if(m_entries, [](const Entry& e) { return e.done; });
    m_killedSinceSweep = 0;
}

}  // namespace dg
