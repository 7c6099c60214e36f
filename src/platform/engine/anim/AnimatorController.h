#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/anim/AnimatorLoadError.h"

namespace dg {

// An animator controller as data: parameters with their defaults, states (a clip's length, loop flag,
// speed and the events on it) and the transitions between them. Controllers are loaded from
// data/animators/ (see the README there) or filled in from code; either way Resolve() checks the data
// and links names to indices before an Animator may use it. A resolved controller is shared read-only
// by every animator that plays it.
class AnimatorController {
public:
    enum class ParameterType { Int, Float, Bool, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Int;
        int defaultInt = 0;
        float defaultFloat = 0.0f;
        bool defaultBool = false;  // bool parameters; triggers always start unset
    };

    // Fired when the playhead crosses `time` (normalized, 0..1 of the clip); calls the handler named
    // `function` on the animated object's components with `arg`.
    struct Event {
        float time = 0.0f;
        std::string function;
        MessageArg arg;
    };

    struct State {
        std::string name;
        float length = 1.0f;  // seconds at speed 1
        bool loop = false;
        float speed = 1.0f;
        // A float parameter the speed is multiplied by ("SPD" on the attack states); empty for none.
        std::string speedParameter;
        std::vector<Event> events;  // Resolve() sorts them by time, file order kept for equal times

        // Filled by Resolve().
        int speedParameterIndex = -1;
        std::vector<int> transitions;      // this state's own transitions, in file order
        std::vector<int> exitTransitions;  // those with an exit time, by exit time then file order
    };

    enum class ConditionMode { Equals, NotEquals, Greater, Less, True, False };

    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::Equals;
        int intValue = 0;         // int parameters
        float floatValue = 0.0f;  // float parameters

        int parameterIndex = -1;  // filled by Resolve()
    };

    struct Transition {
        std::string from;  // a state name, or ANY_STATE
        std::string to;
        std::vector<Condition> conditions;  // all must hold
        // With an exit time the transition is taken when the playhead reaches `exitTime` (normalized,
        // 0 < t <= 1; 1 is the clip's end) with the conditions holding.
        bool hasExitTime = false;
        float exitTime = 1.0f;

        int fromIndex = -1;  // -1: any state (filled by Resolve())
        int toIndex = -1;
    };

    static constexpr std::string_view ANY_STATE = "*";

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::string defaultState;  // empty: the first state

    // Checks the data and links it; `label` (the file or key) names it in the errors. Returns every
    // problem found; the controller may only be used when the list is empty.
    std::vector<AnimatorLoadError> Resolve(const std::string& label);
    [[nodiscard]] bool IsResolved() const { return m_resolved; }

    [[nodiscard]] int DefaultStateIndex() const { return m_defaultStateIndex; }
    [[nodiscard]] const std::vector<int>& AnyStateTransitions() const { return m_anyStateTransitions; }
    // -1 when there is no such state or parameter.
    [[nodiscard]] int FindState(std::string_view name) const;
    [[nodiscard]] int FindParameter(std::string_view name) const;

private:
    int m_defaultStateIndex = -1;
    std::vector<int> m_anyStateTransitions;
    bool m_resolved = false;
};

}  // namespace dg
