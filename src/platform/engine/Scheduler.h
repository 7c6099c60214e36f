#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"

namespace dg {

class EngineObject;

// Delayed calls, repeating calls and named invocations, each bound to the life of an owner object and
// running on the clock its caller names. Due calls run once per frame, after the updates, in the order
// they fell due within the frame: on one clock by due time and then by the order they were scheduled;
// across the two clocks by how far into the frame's span of its own clock each fell due (a scaled call
// due a quarter into the frame runs before a real one due halfway, whatever the raw clock readings),
// ties by scheduling order. A repeating call runs once for every interval its clock covered since it
// last ran, each run in its turn among the others, so it never falls behind however short the interval
// or long the frame. A delay of 0 runs at the next such pass, never inside the call that scheduled it.
// Destroying the owner drops its calls without running them; deactivating it does not.
class Scheduler {
public:
    using Fn = std::function<void()>;

    struct Id {
        std::uint64_t value = 0;
        [[nodiscard]] bool IsNull() const { return value == 0; }
        friend bool operator==(Id, Id) = default;
    };

    explicit Scheduler(const Time& time) : m_time(time) {}

    Id Schedule(const EngineObject* owner, double seconds, Clock clock, Fn fn);
    // First call after `delay`, then every `interval`: a frame that covers several intervals runs it that
    // many times. An interval <= 0 (or too small to move the due time on) repeats once per pass.
    Id ScheduleRepeating(const EngineObject* owner, double delay, double interval, Clock clock, Fn fn);
    // A named invocation: another Invoke under the same owner and name runs too (as two calls);
    // CancelInvoke drops all of them.
    Id Invoke(const EngineObject* owner, std::string name, double seconds, Clock clock, Fn fn);
    void CancelInvoke(const EngineObject* owner, std::string_view name);
    void CancelAllOf(const EngineObject* owner);
    [[nodiscard]] bool IsInvoking(const EngineObject* owner, std::string_view name) const;
    bool Cancel(Id id);
    [[nodiscard]] bool IsPending(Id id) const;
    [[nodiscard]] std::size_t PendingCount() const;

    // Engine only: frame step 5.
    void RunDue();
    // Engine only: drops calls whose owners are gone.
    void DropDeadOwners();
    void Clear();

private:
    struct Entry {
        std::uint64_t id = 0;
        std::uint64_t order = 0;  // scheduling order, for FIFO at equal due times
        Handle owner;
        Clock clock = Clock::Scaled;
        double due = 0.0;
        double interval = 0.0;
        bool repeating = false;
        bool cancelled = false;
        std::string name;
        Fn fn;
    };

    Id Add(const EngineObject* owner, double delay, double interval, bool repeating, Clock clock,
           std::string name, Fn fn);
    [[nodiscard]] Entry* Find(Id id) const;
    [[nodiscard]] bool IsDue(const Entry& e) const;
    [[nodiscard]] double FramePosition(const Entry& e) const;

    const Time& m_time;
    std::vector<std::unique_ptr<Entry>> m_entries;
    std::uint64_t m_nextId = 1;
    std::uint64_t m_nextOrder = 1;
    bool m_running = false;
};

}  // namespace dg
