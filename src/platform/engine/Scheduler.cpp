#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace dg {
namespace {

// Clock totals are sums of frame deltas; a call due "at 0.5 s" must not slip a frame because thirty
// sixtieths summed to 0.49999999999999994.
constexpr double DUE_EPSILON = 1e-9;

}  // namespace

Scheduler::Id Scheduler::Add(const EngineObject* owner, double delay, double interval, bool repeating,
                             Clock clock, std::string name, Fn fn) {
    auto e = std::make_unique<Entry>();
    e->id = m_nextId++;
    e->order = m_nextOrder++;
    e->owner = owner ? owner->GetHandle() : Handle{};
    e->clock = clock;
    e->due = m_time.Now(clock) + std::max(0.0, delay);
    e->interval = interval;
    e->repeating = repeating;
    e->name = std::move(name);
    e->fn = std::move(fn);
    Id id{e->id};
    m_entries.push_back(std::move(e));
    return id;
}

Scheduler::Id Scheduler::Schedule(const EngineObject* owner, double seconds, Clock clock, Fn fn) {
    return Add(owner, seconds, 0.0, false, clock, {}, std::move(fn));
}

Scheduler::Id Scheduler::ScheduleRepeating(const EngineObject* owner, double delay, double interval,
                                           Clock clock, Fn fn) {
    return Add(owner, delay, interval, true, clock, {}, std::move(fn));
}

Scheduler::Id Scheduler::Invoke(const EngineObject* owner, std::string name, double seconds, Clock clock,
                                Fn fn) {
    return Add(owner, seconds, 0.0, false, clock, std::move(name), std::move(fn));
}

void Scheduler::CancelInvoke(const EngineObject* owner, std::string_view name) {
    if (!owner) {
        return;
    }
    Handle h = owner->GetHandle();
    for (auto& e : m_entries) {
        if (e->owner == h && e->name == name) {
            e->cancelled = true;
        }
    }
}

void Scheduler::CancelAllOf(const EngineObject* owner) {
    if (!owner) {
        return;
    }
    Handle h = owner->GetHandle();
    for (auto& e : m_entries) {
        if (e->owner == h) {
            e->cancelled = true;
        }
    }
}

bool Scheduler::IsInvoking(const EngineObject* owner, std::string_view name) const {
    if (!owner) {
        return false;
    }
    Handle h = owner->GetHandle();
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == h && e->name == name; });
}

Scheduler::Entry* Scheduler::Find(Id id) const {
    // Entries are added in id order and only ever erased, so they stay sorted by id.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id.value,
                               [](const std::unique_ptr<Entry>& e, std::uint64_t v) { return e->id < v; });
    return it != m_entries.end() && (*it)->id == id.value && !(*it)->cancelled ? it->get() : nullptr;
}

bool Scheduler::Cancel(Id id) {
    Entry* e = Find(id);
    if (!e) {
        return false;
    }
    e->cancelled = true;
    return true;
}

bool Scheduler::IsPending(Id id) const {
    return Find(id) != nullptr;
}

std::size_t Scheduler::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->cancelled; }));
}

bool Scheduler::IsDue(const Entry& e) const {
    return e.due <= m_time.Now(e.clock) + DUE_EPSILON;
}

double Scheduler::FramePosition(const Entry& e) const {
    // How far into this frame's span of its clock the call fell due (0 at the start, 1 at the end, below
    // 0 when it was already due before the frame), rounded so that two calls meant for the same moment
    // on both clocks are not told apart by rounding in the clock sums. A stopped clock's calls stand at
    // the start of the frame.
    const double span = m_time.Delta(e.clock);
    if (!(span > 0.0)) {
        return 0.0;
    }
    const double start = m_time.Now(e.clock) - span;
    return std::round((e.due - start) / span * 1e6);
}

void Scheduler::RunDue() {
    DropDeadOwners();
    const std::uint64_t orderLimit = m_nextOrder;  // calls scheduled during this pass wait for the next one
    // One queue per clock, each by due time and then scheduling order; the two are merged by where in
    // the frame their calls fall due, since raw times of different clocks say nothing about each other.
    auto later = [](const Entry* a, const Entry* b) {
        return a->due != b->due ? a->due > b->due : a->order > b->order;
    };
    std::vector<Entry*> queues[2];
    for (auto& e : m_entries) {
        if (!e->cancelled && e->order < orderLimit && IsDue(*e)) {
            queues[e->clock == Clock::Scaled ? 0 : 1].push_back(e.get());
        }
    }
    for (auto& q : queues) {
        std::make_heap(q.begin(), q.end(), later);
    }
    m_running = true;
    while (!queues[0].empty() || !queues[1].empty()) {
        std::size_t pick = queues[0].empty() ? 1 : 0;
        if (!queues[0].empty() && !queues[1].empty()) {
            const Entry* scaled = queues[0].front();
            const Entry* real = queues[1].front();
            const double ps = FramePosition(*scaled);
            const double pr = FramePosition(*real);
            pick = (pr < ps || (pr == ps && real->order < scaled->order)) ? 1 : 0;
        }
        auto& q = queues[pick];
        std::pop_heap(q.begin(), q.end(), later);
        Entry* e = q.back();
        q.pop_back();
        // An earlier call of this pass may have cancelled this one or destroyed its owner's tree (the
        // destroy itself is deferred, so the owner is still alive and the call still runs, as it would
        // for any other code this frame).
        if (e->cancelled || (!e->owner.IsNull() && HandleRegistry::Resolve(e->owner) == nullptr)) {
            continue;
        }
        if (!e->repeating) {
            e->cancelled = true;
            Fn fn = std::move(e->fn);
            fn();
            continue;
        }
        // A repeating call runs once for every interval its clock covered, each in its turn; one whose
        // interval is 0 or too small to move its due time on runs once per pass.
        const double next = e->due + e->interval;
        const bool catchesUp = e->interval > 0.0 && next > e->due;
        if (catchesUp) {
            e->due = next;
        }
        e->order = m_nextOrder++;
        Fn fn = e->fn;  // the call may cancel its own entry
        fn();
        if (catchesUp && !e->cancelled && IsDue(*e)) {
            q.push_back(e);
            std::push_heap(q.begin(), q.end(), later);
        }
    }
    m_running = false;
    std::erase_if(m_entries, [](const auto& e) { return e->cancelled; });
}

void Scheduler::DropDeadOwners() {
    for (auto& e : m_entries) {
        if (!e->owner.IsNull() && HandleRegistry::Resolve(e->owner) == nullptr) {
            e->cancelled = true;
        }
    }
    if (!m_running) {
        std::erase_if(m_entries, [](const auto& e) { return e->cancelled; });
    }
}

void Scheduler::Clear() {
    for (auto& e : m_entries) {
        e->cancelled = true;
    }
    if (!m_running) {
        m_entries.clear();
    }
}

}  // namespace dg
