/*
 * Checks a controller's data and turns its names into indices, so that playing it needs no name
 * lookups for states, transitions and conditions. Resolve goes through parameters, states and then
 * transitions, collecting problems instead of stopping at the first, and marks the controller
 * resolved only if there were none. The transitions pass fills lists that the states pass has
 * emptied, so that order matters. The indices point into the public vectors and hold only while
 * those keep their order, so a change to the data calls for another Resolve.
 */
#include "platform/engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>

namespace dg {
namespace {

// Builds the path that an error is reported under, such as states[2](Run); callers append the
// field, as in states[2](Run).length.
std::string StateEntry(std::size_t index, const std::string& name) {
    return "states[" + std::to_string(index) + "](" + name + ")";
}

std::string TransitionEntry(std::size_t index) {
    return "transitions[" + std::to_string(index) + "]";
}

// Tells which tests make sense for a parameter type. Floats get no equality tests, and a trigger
// can only be tested for being set. ConditionsHold relies on this table when it picks the value
// field by mode alone.
bool ModeFits(AnimatorController::ParameterType type, AnimatorController::ConditionMode mode) {
    using T = AnimatorController::ParameterType;
    using M = AnimatorController::ConditionMode;
    switch (type) {
        case T::Int:
            return mode == M::Equals || mode == M::NotEquals || mode == M::Greater || mode == M::Less;
        case T::Float:
            return mode == M::Greater || mode == M::Less;
        case T::Bool:
            return mode == M::True || mode == M::False;
        case T::Trigger:
            return mode == M::True;
    }
    return false;
}

}  // namespace

// Returns the first match, which Resolve uses to detect duplicates: the second of two equal names
// finds the index of the first and not its own.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<AnimatorLoadError> AnimatorController::Resolve(const std::string& label) {
    std::vector<AnimatorLoadError> errors;
    auto fail = [&](std::string entry, std::string message) {
        errors.push_back({label, std::move(entry), std::move(message)});
    };
    // The derived data is reset up front, so Resolve can run again after an edit, and a failed run
    // cannot leave an earlier success standing.
    m_resolved = false;
    m_anyStateTransitions.clear();
    m_defaultStateIndex = -1;

    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& p = parameters[i];
        const std::string entry = "parameters[" + std::to_string(i) + "](" + p.name + ")";
        if (p.name.empty()) {
            fail(entry, "a parameter needs a name");
        } else if (FindParameter(p.name) != static_cast<int>(i)) {
            fail(entry, "parameter \"" + p.name + "\" is declared twice");
        }
        if (p.type == ParameterType::Float && !std::isfinite(p.defaultFloat)) {
            fail(entry, "the default is not a finite number");
        }
    }

    if (states.empty()) {
        fail("states", "a controller needs at least one state");
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        State& s = states[i];
        const std::string entry = StateEntry(i, s.name);
        // The transitions pass appends to these lists, so without clearing them a second Resolve
        // would list each transition twice.
        s.transitions.clear();
        s.exitTransitions.clear();
        s.speedParameterIndex = -1;
        // A state named "*" could not be told apart from the any-state marker in a transition's
        // from field.
        if (s.name.empty() || s.name == ANY_STATE) {
            fail(entry, "a state needs a name other than \"*\"");
        } else if (FindState(s.name) != static_cast<int>(i)) {
            fail(entry, "state \"" + s.name + "\" is declared twice");
        }
        // A zero length would make a looping clip wrap endlessly within one frame.
        if (!std::isfinite(s.length) || s.length <= 0.0f) {
            fail(entry + ".length", "the clip length must be a positive number of seconds");
        }
        // Zero is allowed and holds the playhead in this state.
        if (!std::isfinite(s.speed) || s.speed < 0.0f) {
            fail(entry + ".speed", "the speed must be a number of at least 0");
        }
        if (!s.speedParameter.empty()) {
            // The index stays -1 when no parameter is named, which Rate reads as a multiplier of
            // 1.
            s.speedParameterIndex = FindParameter(s.speedParameter);
            if (s.speedParameterIndex < 0) {
                fail(entry + ".speedParameter", "unknown parameter \"" + s.speedParameter + "\"");
            } else if (parameters[static_cast<std::size_t>(s.speedParameterIndex)].type !=
                       ParameterType::Float) {
                fail(entry + ".speedParameter", "\"" + s.speedParameter + "\" is not a float parameter");
            }
        }
        for (std::size_t e = 0; e < s.events.size(); ++e) {
            const Event& ev = s.events[e];
            const std::string eventEntry = entry + ".events[" + std::to_string(e) + "]";
            if (!std::isfinite(ev.time) || ev.time < 0.0f || ev.time > 1.0f) {
                fail(eventEntry + ".time", "the time must be a normalized time from 0 to 1");
            }
            if (ev.function.empty()) {
                fail(eventEntry + ".function", "an event needs a handler name");
            }
        }
        // Advance drops the rest of a loop's events at the first one that is too late, so it
        // depends on this order. The stable sort lets events at equal times fire in the order they
        // were listed.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
    }

    if (defaultState.empty()) {
        // With no states the index stays -1; that case has already been reported above.
        m_defaultStateIndex = states.empty() ? -1 : 0;
    } else {
        m_defaultStateIndex = FindState(defaultState);
        if (m_defaultStateIndex < 0) {
            fail("defaultState", "unknown state \"" + defaultState + "\"");
        }
    }

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        Transition& t = transitions[i];
        const std::string entry = TransitionEntry(i);
        t.fromIndex = -1;
        t.toIndex = FindState(t.to);
        // fromIndex is -1 both for any state and for an unknown name, so this flag is what
        // separates the two further down.
        const bool fromAny = t.from == ANY_STATE;
        if (!fromAny) {
            t.fromIndex = FindState(t.from);
            if (t.fromIndex < 0) {
                fail(entry + ".from", "unknown state \"" + t.from + "\"");
            }
        }
        if (t.toIndex < 0) {
            fail(entry + ".to", "unknown state \"" + t.to + "\"");
        }
        if (t.hasExitTime) {
            // Any-state transitions are tested only at a state's start and by their conditions
            // alone, so an exit time on one would be ignored.
            if (fromAny) {
                fail(entry + ".exitTime", "a transition from any state cannot wait for an exit time");
            }
            // Exits are taken only past the point the playhead started from, so one at 0 could not
            // be met on entering a state at 0. The value 1 is allowed and stands for the clip's
            // end.
            if (!std::isfinite(t.exitTime) || t.exitTime <= 0.0f || t.exitTime > 1.0f) {
                fail(entry + ".exitTime", "the exit time must be a normalized time above 0 and up to 1");
            }
        } else if (t.conditions.empty()) {
            // It would be taken at every opportunity and leave its state at the moment it is entered.
            fail(entry, "a transition needs conditions or an exit time");
        }
        for (std::size_t c = 0; c < t.conditions.size(); ++c) {
            Condition& cond = t.conditions[c];
            const std::string condEntry = entry + ".conditions[" + std::to_string(c) + "]";
            cond.parameterIndex = FindParameter(cond.parameter);
            if (cond.parameterIndex < 0) {
                fail(condEntry + ".parameter", "unknown parameter \"" + cond.parameter + "\"");
                // Without a valid index there is no parameter to look up, so the remaining checks
                // of this condition are skipped.
                continue;
            }
            const Parameter& p = parameters[static_cast<std::size_t>(cond.parameterIndex)];
            if (!ModeFits(p.type, cond.mode)) {
                fail(condEntry + ".mode", "this test does not apply to parameter \"" + p.name + "\"");
            }
            if (p.type == ParameterType::Float && !std::isfinite(cond.floatValue)) {
                fail(condEntry + ".value", "the value is not a finite number");
            }
        }
        // Only transitions with both ends known are linked. Going through them by rising index
        // gives each list its file order, which decides which of several matching transitions
        // wins.
        if (t.fromIndex >= 0 && t.toIndex >= 0) {
            State& from = states[static_cast<std::size_t>(t.fromIndex)];
            from.transitions.push_back(static_cast<int>(i));
            if (t.hasExitTime) {
                from.exitTransitions.push_back(static_cast<int>(i));
            }
        } else if (fromAny && t.toIndex >= 0) {
            m_anyStateTransitions.push_back(static_cast<int>(i));
        }
    }
    for (State& s : states) {
        // Advance merges this list with the sorted events, so it must rise by exit time too. For
        // equal exit times the stable sort lets the transition listed first be tested first.
        std::stable_sort(s.exitTransitions.begin(), s.exitTransitions.end(), [this](int a, int b) {
            return transitions[static_cast<std::size_t>(a)].exitTime <
                   transitions[static_cast<std::size_t>(b)].exitTime;
        });
    }

    // One error anywhere leaves the whole controller unresolved, and Animator::SetController then
    // refuses it.
    m_resolved = errors.empty();
    return errors;
}

}  // namespace dg
