#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace dg {

class AnimatorController;
class AnimatorSystem;

// Plays an animator controller on its object: one current state with a playhead, the controller's
// parameters, and the events the playhead crosses, delivered by name to the object's components.
//
// Timing. The animator advances once per frame, at frame step 7, by the frame's scaled delta times
// Speed(); nothing happens while that delta is 0 (time scale 0 freezes it: no movement, no events, no
// transitions). A state plays at its speed times its speed parameter ("SPD"), over its clip length; a
// speed or parameter of 0 or below holds the playhead.
//
// Events. Every event whose normalized time the playhead crosses fires once per crossing, in time order:
// a frame that covers 3.5 loops fires each event of the loop three or four times. The crossing of the
// loop's end fires the events at 1 and then those at 0 of the next loop. When a state is entered (the
// controller's default state, Play, a transition) the events at its entry time (0 unless Play asked for
// another) fire in the first advance after that, with the ones crossed after them. A non-looping state
// stops at 1 and fires nothing more. One advance plays at most 65,536 loops of a state; the rest of that
// frame's time in the state is dropped, events and all. Only wild content gets there (a 0.01 s clip at
// speed 1000 in a long frame covers 10,000 loops), and the cap keeps it from stalling the frame. Events go to
// the components of the animated object that are active and enabled at that moment. When a handler destroys
// or deactivates the object, disables this animator, calls Play or swaps the controller, the rest of that
// frame's events of the old state are not fired.
//
// Transitions. Parameters are only read at transition points, never in the setters:
//   - at the start of every advance, and when a state is entered inside an advance: the first match of
//     the any-state transitions (in file order; one never re-enters the state it leads to) and then of
//     the state's own transitions (in file order; a non-looping state's exit-time transition matches
//     here once its playhead has reached the exit time);
//   - when the playhead crosses an exit time during the advance (each loop, on looping states), with
//     the parameters as the handlers of the events before it have left them.
// A transition enters its target at 0 and the rest of the frame's time plays on there (at most 8
// transitions per advance; past that the time plays on in the state reached). Triggers a transition
// tests are reset when it is taken. So a SetInteger("ST", 2) made in an update is seen at the same
// frame's step 7; one made inside an event handler at the next exit time or the next frame.
//
// Activation. While the object is inactive or the animator disabled nothing advances. When it becomes
// active and enabled again it restarts in the default state (an effect switched on replays from the
// start) unless Play or SetController chose a state meanwhile; parameter values are kept.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    // Swaps the controller at run time: parameters the new controller also has (same name and type)
    // keep their values, the others start at its defaults; it starts in `startState` (empty: its default
    // state) at `normalizedTime`. A null controller leaves the animator without one. Returns false, and
    // changes nothing, for an unresolved controller or an unknown state.
    bool SetController(std::shared_ptr<const AnimatorController> controller, std::string_view startState = {},
                       float normalizedTime = 0.0f);
    // By registry key, from the engine's AnimatorSystem registry. False for an unknown key.
    bool SetController(std::string_view key);
    [[nodiscard]] const AnimatorController* Controller() const { return m_controller.get(); }

    // Each returns false, and changes nothing, when the controller has no parameter of that name and
    // type. Getters read 0 / false then.
    bool SetInteger(std::string_view name, int value);
    bool SetFloat(std::string_view name, float value);
    bool SetBool(std::string_view name, bool value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool GetBool(std::string_view name) const;  // bools and triggers

    // Restarts `state` at `normalizedTime` (0..1; on a looping state 1 reads as 0), also when it is the
    // current state. False, and nothing changes, for an unknown state.
    bool Play(std::string_view state, float normalizedTime = 0.0f);

    // Empty without a controller.
    [[nodiscard]] std::string_view CurrentStateName() const;
    [[nodiscard]] bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    // Within the current loop, 0..1 (a finished non-looping state reads 1).
    [[nodiscard]] double NormalizedTime() const { return m_phase; }
    // Loops completed since the state was entered.
    [[nodiscard]] std::int64_t LoopCount() const { return m_loops; }

    // Multiplies every state's speed; values below 0 (and NaN) read as 0.
    void SetSpeed(float speed);
    [[nodiscard]] float Speed() const { return m_speed; }

    // Delivers an event now, as if the playhead had crossed it (for tests and tools). Returns the
    // number of handlers called.
    int FireEvent(std::string_view function, const MessageArg& arg = {});

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    struct Value {
        int intValue = 0;
        float floatValue = 0.0f;
        bool boolValue = false;  // bools and triggers
    };

    // AnimatorSystem: one frame's advance by `seconds` of scaled time.
    void Advance(double seconds);

    void Enter(int state, float normalizedTime);
    [[nodiscard]] int TransitionAtStateStart() const;
    [[nodiscard]] bool ConditionsHold(int transition) const;
    void TakeTransition(int transition);
    [[nodiscard]] double Rate() const;
    void Park(double position);
    int Deliver(std::string_view function, const MessageArg& arg);

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Value> m_values;  // one per controller parameter
    int m_state = -1;
    double m_phase = 0.0;
    std::int64_t m_loops = 0;
    float m_speed = 1.0f;
    std::uint64_t m_serial = 0;   // bumped at every state entry, so an advance sees a Play from a handler
    bool m_pendingEntry = false;  // the entry-time events have not fired yet
    bool m_restartOnEnable = false;

    // AnimatorSystem's bookkeeping: the place in its list, or waiting to join it after a pass.
    static constexpr std::size_t UNREGISTERED = std::numeric_limits<std::size_t>::max();
    std::size_t m_slot = UNREGISTERED;
    bool m_joining = false;
};

}  // namespace dg
