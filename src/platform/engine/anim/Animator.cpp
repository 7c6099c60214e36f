/*
 * Runs a state machine over a shared, read-only controller: Advance moves the current state's
 * playhead, delivers the events it crosses to the object's components and changes state when a
 * transition's conditions hold. The setters only store into m_values, which runs parallel to the
 * controller's parameters and is read later by ConditionsHold and Rate. Entering a state or
 * dropping the controller bumps m_serial, and Advance compares it after a delivery to notice that
 * a handler changed the state. Stored indices are used without bounds checks, so SetController
 * insists on a controller that passed Resolve().
 */
#include "platform/engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

using Type = AnimatorController::ParameterType;

// Frame deltas are sums of binary fractions that rarely land exactly on an event's time; an event due
// at exactly the playhead must not wait a frame because of rounding in that sum.
constexpr double EPS = 1e-9;
// Both caps are part of the animator's contract, stated in Animator.h.
constexpr int MAX_TRANSITIONS_PER_ADVANCE = 8;
constexpr double MAX_LOOPS_PER_ADVANCE = 65536.0;

// Maps a parameter name to its index in both controller->parameters and m_values. A parameter of
// another type counts as absent, so SetFloat on an Int parameter fails instead of writing a field
// that no condition on it reads.
int Slot(const AnimatorController* controller, std::string_view name, Type type) {
    if (!controller) {
        return -1;
    }
    const int index = controller->FindParameter(name);
    if (index < 0 || controller->parameters[static_cast<std::size_t>(index)].type != type) {
        return -1;
    }
    return index;
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// ------------------------------------------------------------------------------------------ controller

bool Animator::SetController(std::shared_ptr<const AnimatorController> controller,
                             std::string_view startState, float normalizedTime) {
    // Dropping the controller also discards the parameter values, so a controller set afterwards
    // starts from its own defaults.
    if (!controller) {
        m_controller.reset();
        m_values.clear();
        m_state = -1;
        m_phase = 0.0;
        m_loops = 0;
        m_pendingEntry = false;
        // Enter is not called on this path, so the bump has to happen here for a running Advance
        // to stop when a handler clears the controller.
        ++m_serial;
        return true;
    }
    if (!controller->IsResolved()) {
        return false;
    }
    // Both refusals come before the first member is written, which is what keeps a failed call
    // free of side effects.
    const int start =
        startState.empty() ? controller->DefaultStateIndex() : controller->FindState(startState);
    if (start < 0) {
        return false;
    }
    // The new values are built aside because Slot still needs the old controller to tell where
    // each old value sits. If "ST" was an Int at index 3 holding 2 and is an Int at index 0 now,
    // values[0] becomes 2; if it is a Float now, it starts at its default.
    std::vector<Value> values(controller->parameters.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const AnimatorController::Parameter& p = controller->parameters[i];
        const int old = Slot(m_controller.get(), p.name, p.type);
        if (old >= 0) {
            values[i] = m_values[static_cast<std::size_t>(old)];
        } else {
            // The type test keeps a trigger unset even if its data carries a true defaultBool.
            values[i] = Value{p.defaultInt, p.defaultFloat, p.type == Type::Bool && p.defaultBool};
        }
    }
    // Values and controller are replaced together, before Enter, which looks the start state up in
    // m_controller and would otherwise index the old state list.
    m_values = std::move(values);
    m_controller = std::move(controller);
    Enter(start, normalizedTime);
    return true;
}

bool Animator::SetController(std::string_view key) {
    std::shared_ptr<const AnimatorController> controller = GetEngine().Animators().Controllers().Find(key);
    // A null pointer passed on to the other overload would clear the current controller and report
    // success, so an unknown key has to stop here.
    if (!controller) {
        return false;
    }
    return SetController(std::move(controller));
}

// ------------------------------------------------------------------------------------------ parameters

bool Animator::SetInteger(std::string_view name, int value) {
    const int i = Slot(m_controller.get(), name, Type::Int);
    if (i < 0) {
        return false;
    }
    m_values[static_cast<std::size_t>(i)].intValue = value;
    return true;
}

bool Animator::SetFloat(std::string_view name, float value) {
    const int i = Slot(m_controller.get(), name, Type::Float);
    if (i < 0) {
        return false;
    }
    m_values[static_cast<std::size_t>(i)].floatValue = value;
    return true;
}

bool Animator::SetBool(std::string_view name, bool value) {
    const int i = Slot(m_controller.get(), name, Type::Bool);
    if (i < 0) {
        return false;
    }
    m_values[static_cast<std::size_t>(i)].boolValue = value;
    return true;
}

bool Animator::SetTrigger(std::string_view name) {
    const int i = Slot(m_controller.get(), name, Type::Trigger);
    if (i < 0) {
        return false;
    }
    m_values[static_cast<std::size_t>(i)].boolValue = true;
    return true;
}

bool Animator::ResetTrigger(std::string_view name) {
    const int i = Slot(m_controller.get(), name, Type::Trigger);
    if (i < 0) {
        return false;
    }
    m_values[static_cast<std::size_t>(i)].boolValue = false;
    return true;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Slot(m_controller.get(), name, Type::Int);
    return i < 0 ? 0 : m_values[static_cast<std::size_t>(i)].intValue;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = Slot(m_controller.get(), name, Type::Float);
    return i < 0 ? 0.0f : m_values[static_cast<std::size_t>(i)].floatValue;
}

bool Animator::GetBool(std::string_view name) const {
    // Names are unique in a resolved controller, so at most one of the two lookups can succeed and
    // their order does not affect the result.
    int i = Slot(m_controller.get(), name, Type::Bool);
    if (i < 0) {
        i = Slot(m_controller.get(), name, Type::Trigger);
    }
    return i >= 0 && m_values[static_cast<std::size_t>(i)].boolValue;
}

// --------------------------------------------------------------------------------------------- states

bool Animator::Play(std::string_view state, float normalizedTime) {
    const int index = m_controller ? m_controller->FindState(state) : -1;
    if (index < 0) {
        return false;
    }
    Enter(index, normalizedTime);
    return true;
}

// The one way into a state, with a valid index as precondition. Restarting the current state bumps
// m_serial as well, so Advance notices a Play of the state it is already in.
void Animator::Enter(int state, float normalizedTime) {
    const AnimatorController::State& s = m_controller->states[static_cast<std::size_t>(state)];
    // NaN is caught first because std::clamp would let it through. Infinities are clamped like
    // other values: positive infinity becomes 1, which the next test turns into 0 on a looping
    // state.
    double t = std::isnan(normalizedTime) ? 0.0 : std::clamp(static_cast<double>(normalizedTime), 0.0, 1.0);
    if (s.loop && t >= 1.0) {
        t = 0.0;
    }
    m_state = state;
    m_phase = t;
    m_loops = 0;
    m_pendingEntry = true;
    // A state chosen while the animator is disabled survives the next OnEnable, because the
    // request to restart is withdrawn here.
    m_restartOnEnable = false;
    ++m_serial;
}

std::string_view Animator::CurrentStateName() const {
    if (!m_controller || m_state < 0) {
        return {};
    }
    return m_controller->states[static_cast<std::size_t>(m_state)].name;
}

void Animator::SetSpeed(float speed) {
    m_speed = speed > 0.0f ? speed : 0.0f;  // NaN fails the test too
}

// -------------------------------------------------------------------------------------------- enabling

void Animator::OnEnable() {
    // The flag is false until the first OnDisable, so the first enable leaves a state set up
    // beforehand alone. The default index needs no check, since a controller with a failed default
    // state never gets past SetController.
    if (m_restartOnEnable && m_controller) {
        Enter(m_controller->DefaultStateIndex(), 0.0f);
    }
    m_restartOnEnable = false;
    GetEngine().Animators().Register(this);
}

void Animator::OnDisable() {
    GetEngine().Animators().Unregister(this);
    m_restartOnEnable = true;
}

// ----------------------------------------------------------------------------------------------- events

int Animator::FireEvent(std::string_view function, const MessageArg& arg) {
    // Neither the playhead nor the pending entry is touched by the delivery itself, so the same
    // event still fires when the playhead crosses it.
    return Deliver(function, arg);
}

int Animator::Deliver(std::string_view function, const MessageArg& arg) {
    // The handle is taken before the first call because this animator, and with it
    // GetGameObject(), may be gone afterwards.
    const Handle objectHandle = GetGameObject().GetHandle();
    const std::size_t count = GetGameObject().ComponentCount();  // components added by a handler wait
    int called = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A handler may tear the whole scene down; look the object up again before every call, and touch
        // nothing of this animator after the first one.
        auto* object = static_cast<GameObject*>(HandleRegistry::Resolve(objectHandle));
        // The index is tested again because a handler may have removed components, leaving fewer
        // than were counted at the start.
        if (!object || i >= object->ComponentCount()) {
            break;
        }
        Component* c = object->ComponentAt(i);
        if (c->IsActiveAndEnabled() && c->CallHandler(function, arg)) {
            ++called;
        }
    }
    return called;
}

// ---------------------------------------------------------------------------------------------- advance

bool Animator::ConditionsHold(int transition) const {
    using Mode = AnimatorController::ConditionMode;
    const AnimatorController::Transition& t = m_controller->transitions[static_cast<std::size_t>(transition)];
    for (const AnimatorController::Condition& c : t.conditions) {
        const Value& v = m_values[static_cast<std::size_t>(c.parameterIndex)];
        const Type type = m_controller->parameters[static_cast<std::size_t>(c.parameterIndex)].type;
        bool holds = false;
        switch (c.mode) {
            case Mode::Equals:
                holds = v.intValue == c.intValue;
                break;
            case Mode::NotEquals:
                holds = v.intValue != c.intValue;
                break;
            case Mode::Greater:
                holds = type == Type::Int ? v.intValue > c.intValue : v.floatValue > c.floatValue;
                break;
            case Mode::Less:
                holds = type == Type::Int ? v.intValue < c.intValue : v.floatValue < c.floatValue;
                break;
            case Mode::True:
                holds = v.boolValue;
                break;
            case Mode::False:
                holds = !v.boolValue;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Picks the transition to take before the playhead moves, or -1. Any-state transitions come first,
// and one that leads to the current state is skipped, since it would otherwise restart that state
// on each check while its conditions hold.
int Animator::TransitionAtStateStart() const {
    for (int index : m_controller->AnyStateTransitions()) {
        if (m_controller->transitions[static_cast<std::size_t>(index)].toIndex != m_state &&
            ConditionsHold(index)) {
            return index;
        }
    }
    const AnimatorController::State& s = m_controller->states[static_cast<std::size_t>(m_state)];
    for (int index : s.transitions) {
        const AnimatorController::Transition& t = m_controller->transitions[static_cast<std::size_t>(index)];
        // For a non-looping state parked at 0.8, an exit time of 0.75 has been reached, so the
        // transition is taken once its conditions come true. A pending entry holds it back, so
        // that Play at 1 on such a state still fires the events at 1 before it leaves.
        if (t.hasExitTime && (s.loop || m_pendingEntry || m_phase + EPS < t.exitTime)) {
            continue;  // looping states meet their exit times only while crossing them
        }
        if (ConditionsHold(index)) {
            return index;
        }
    }
    return -1;
}

// Clears just the triggers this transition tests; others stay set for later transitions. The
// clearing happens on taking and not in ConditionsHold, so a failed check never uses a trigger up.
void Animator::TakeTransition(int transition) {
    const AnimatorController::Transition& t = m_controller->transitions[static_cast<std::size_t>(transition)];
    for (const AnimatorController::Condition& c : t.conditions) {
        if (m_controller->parameters[static_cast<std::size_t>(c.parameterIndex)].type == Type::Trigger) {
            m_values[static_cast<std::size_t>(c.parameterIndex)].boolValue = false;
        }
    }
    Enter(t.toIndex, 0.0f);
}

double Animator::Rate() const {
    const AnimatorController::State& s = m_controller->states[static_cast<std::size_t>(m_state)];
    double multiplier = 1.0;
    if (s.speedParameterIndex >= 0) {
        multiplier = m_values[static_cast<std::size_t>(s.speedParameterIndex)].floatValue;
    }
    const double rate = static_cast<double>(s.speed) * multiplier / static_cast<double>(s.length);
    return rate > 0.0 && std::isfinite(rate) ? rate : 0.0;
}

// Stores where the playhead stopped and ends the pending entry. Positions count from the start of
// the loop the advance began in, so 2.25 on a looping state leaves phase 0.25 and adds 2 loops.
void Animator::Park(double position) {
    const AnimatorController::State& s = m_controller->states[static_cast<std::size_t>(m_state)];
    m_pendingEntry = false;
    if (!s.loop) {
        m_phase = std::min(position, 1.0);
        return;
    }
    const double whole = std::floor(position);
    m_phase = position - whole;
    m_loops += static_cast<std::int64_t>(whole);
}

void Animator::Advance(double seconds) {
    if (!m_controller || m_state < 0) {
        return;
    }
    // A handler may swap the controller away; the events being walked must stay alive until we stop.
    const std::shared_ptr<const AnimatorController> hold = m_controller;
    const AnimatorController& controller = *hold;
    const Handle self = GetHandle();
    // Time left to spend in this frame, with the animator's speed applied but not the state's own,
    // so it can be carried over into a state with another rate.
    double remaining = seconds * static_cast<double>(m_speed);

    for (int transitions = 0;;) {
        // Once the limit is reached no transition is looked for and exitCount becomes 0, so the
        // walk below ends in Park and the loop is sure to finish.
        const bool mayTransition = transitions < MAX_TRANSITIONS_PER_ADVANCE;
        if (mayTransition) {
            const int now = TransitionAtStateStart();
            if (now >= 0) {
                TakeTransition(now);
                ++transitions;
                continue;
            }
        }

        const AnimatorController::State& s = controller.states[static_cast<std::size_t>(m_state)];
        const double rate = Rate();
        const double start = m_phase;
        // Not wrapped: from 0.5 with 1.75 loops to play, end is 2.25. An event at 0.25 is then due
        // at 1.25 and 2.25, while its 0.25 lies before the start.
        double end = start + remaining * rate;
        if (!s.loop) {
            end = std::min(end, 1.0);
        } else if (end - start > MAX_LOOPS_PER_ADVANCE) {
            end = start + MAX_LOOPS_PER_ADVANCE;
        }
        // Events fire on (start, end]; right after an entry the start itself is included.
        const double eventFrom = m_pendingEntry ? start - EPS : start + EPS;
        const double until = end + EPS;
        const std::uint64_t serial = m_serial;
        const std::size_t eventCount = s.events.size();
        const std::size_t exitCount = mayTransition ? s.exitTransitions.size() : 0;
        // Taken from eventFrom and not from start: a playhead parked a hair below 1 has already
        // fired the next loop's events at 0, and the walk must not fire them again.
        const auto firstLoop = static_cast<std::int64_t>(std::max(0.0, std::floor(eventFrom)));
        const auto lastLoop = s.loop ? static_cast<std::int64_t>(std::floor(until)) : 0;

        int exitTaken = -1;
        double exitAt = 0.0;
        for (std::int64_t loop = firstLoop; loop <= lastLoop && exitTaken < 0; ++loop) {
            const auto base = static_cast<double>(loop);
            std::size_t e = 0;
            std::size_t x = 0;
            // Events and exit times of this loop in time order; at equal times the events go first, so
            // a clip's last event fires before the transition that leaves it.
            while (e < eventCount || x < exitCount) {
                const double eventAt = e < eventCount ? base + static_cast<double>(s.events[e].time)
                                                      : std::numeric_limits<double>::infinity();
                const int exitIndex = x < exitCount ? s.exitTransitions[x] : -1;
                const double exitTime =
                    x < exitCount
                        ? base + static_cast<double>(
                                     controller.transitions[static_cast<std::size_t>(exitIndex)].exitTime)
                        : std::numeric_limits<double>::infinity();
                // A finished list stands at infinity, so the other one is drained. The exit branch
                // therefore runs only with a valid exitIndex.
                if (eventAt <= exitTime) {
                    const AnimatorController::Event& event = s.events[e++];
                    // Events are sorted by time, so the remaining ones of this loop are later
                    // still and can be dropped at once.
                    if (eventAt > until) {
                        e = eventCount;
                        continue;
                    }
                    if (eventAt <= eventFrom) {
                        continue;
                    }
                    Deliver(event.function, event.arg);
                    // Must come before m_serial or another member is read, since the handler may
                    // have destroyed this animator.
                    if (HandleRegistry::Resolve(self) == nullptr) {
                        return;  // the handler tore the scene down with us in it
                    }
                    if (m_serial != serial) {
                        return;  // Play or a controller swap: the new state starts where it was put
                    }
                    if (!IsActiveAndEnabled() || GetGameObject().IsDestroyRequested()) {
                        Park(eventAt);
                        return;
                    }
                } else {
                    ++x;
                    if (exitTime > until) {
                        x = exitCount;
                        continue;
                    }
                    // An exit at the start was already dealt with when the playhead arrived there,
                    // so it is left out even right after an entry. Conditions are evaluated only
                    // now, after the earlier events' handlers have run.
                    if (exitTime > start + EPS && ConditionsHold(exitIndex)) {
                        exitTaken = exitIndex;
                        exitAt = exitTime;
                        break;
                    }
                }
            }
        }

        if (exitTaken < 0) {
            Park(end);
            return;
        }
        // Only the time needed to reach the exit is used up: from 0.5 at rate 2 with 0.4 s left,
        // an exit at 0.9 costs 0.2 s and leaves 0.2 s for the next state. The rate cannot be 0
        // here, as an exit is only taken when end lies past start. The max absorbs an exit that
        // lies up to EPS beyond end.
        remaining = std::max(0.0, remaining - (exitAt - start) / rate);
        TakeTransition(exitTaken);
        ++transitions;
    }
}

}  // namespace dg
