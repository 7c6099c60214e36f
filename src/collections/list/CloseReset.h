#pragma once

#include <functional>
#include <initializer_list>

#include "platform/engine/Ref.h"
#include "platform/engine/Scheduler.h"

namespace dg {

class Component;
class GameObject;

// The button moves and the delayed reset every box shares when it closes.
//
// Multi-select (and fusion) slide the box's two bottom buttons apart and back. Closing puts the
// buttons straight back at (0, 0) - stopping any slide still running first, or it would finish at
// +/-250 after the placement - and, half a second of real time later, runs the window's reset (the
// multi-select switch shown off, select-all and release-all dimmed, the cells redrawn). That reset is
// bound to the window's life. Opening the box again while it is still pending runs it at once instead:
// left waiting, it would fire into the new session and disable select-all under a player who has just
// turned multi-select on again.
//
//   PUB_Close():  ...modes and ticks cleared...
//                 m_closeReset.Close(*this, {closeRect, sellRect}, [this] { ...the delayed part... });
//   any opening:  m_closeReset.Reopen();   (before the opening sets its own buttons)
class CloseReset {
public:
    static constexpr float SLIDE_X = 250.0f;
    static constexpr double SLIDE_SECONDS = 0.1;
    static constexpr double RESET_SECONDS = 0.5;

    // `left` slides to x -250 and `right` to +250 (apart) or both to 0, in 0.1 s of real time; the
    // slides still running on either are stopped first. A missing object is skipped.
    static void Slide(GameObject* left, GameObject* right, bool apart);
    // Stops every running slide of these objects and puts them at anchored (0, 0).
    static void Place(std::initializer_list<GameObject*> rects);

    // Places `rects` and runs `reset` 0.5 s of real time later, unless `owner` is destroyed first. A
    // reset still waiting from an earlier close is dropped: this one does the same.
    void Close(Component& owner, std::initializer_list<GameObject*> rects, std::function<void()> reset);
    // The box opens again: a reset still waiting runs now, and no longer later.
    void Reopen();
    [[nodiscard]] bool Pending() const;

private:
    [[nodiscard]] Scheduler* LiveScheduler() const;
    void RunReset();

    Ref<Component> m_owner;
    Scheduler::Id m_pending;
    std::function<void()> m_reset;
};

}  // namespace dg
