#include "platform/engine/Scheduler.h"

#include <algorithm>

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

bool Scheduler::Cancel(Id id) {
    for (auto& e : m_entries) {
        if (e->id == id.value && !e->cancelled) {
            e->cancelled = true;
            return true;
        }
    }
    return false;
}

bool Scheduler::IsPending(Id id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const auto& e) { return e->id == id.value && !e->cancelled; });
}

std::size_t Scheduler::PendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->cancelled; }));
}

void Scheduler::RunDue() {
    DropDeadOwners();
    const std::uint64_t orderLimit = m_nextOrder;  // calls scheduled during this pass wait for the next one
    std::vector<Entry*> due;
    for (auto& e : m_entries) {
        if (!e->cancelled && e->order < orderLimit && e->due <= m_time.Now(e->clock) + DUE_EPSILON) {
            due.push_back(e.get());
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        if (a->due != b->due) {
            return a->due < b->due;
        }
        return a->order < b->order;
    });
    m_running = true;
    for (Entry* e : due) {
        // An earlier call of this pass may have cancelled this one or destroyed its owner's tree (the
        // destroy itself is deferred, so the owner is still alive and the call still runs, as it would
        // for any other code this frame).
        if (e->cancelled || (!e->owner.IsNull() && HandleRegistry::Resolve(e->owner) == nullptr)) {
            continue;
        }
        if (e->repeating) {
            e->due += e->interval > 0.0 ? e->interval : 0.0;
            e->order = m_nextOrder++;
            Fn fn = e->fn;  // the call may cancel its own entry
            fn();
        } else {
            e->cancelled = true;
            Fn fn = std::move(e->fn);
            fn();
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
