#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace dg {

// Something a press by object path can trigger (a button).
class IPressable {
public:
    virtual ~IPressable() = default;
    // Returns false when the press was refused (not interactable, blocked by a canvas group).
    virtual bool Press() = 0;
};

class GameObject;

// Something that may stand between a press by object path and its target (a dimming mask with a
// cut-out). Asked only while it is active; a press it refuses is reported as refused.
class IPressFilter {
public:
    virtual ~IPressFilter() = default;
    [[nodiscard]] virtual bool Admits(const GameObject& target) const = 0;
};

// Input as the game sees it: edges of the current frame. The driver (a window, a scenario, a test)
// queues events between frames; they become this frame's edges at frame step 2.
class Input {
public:
    enum class PressStatus { Pressed, NotFound, Inactive, NotPressable, Refused };
    struct PressResult {
        std::string path;
        PressStatus status = PressStatus::NotFound;
    };

    // Driver side.
    void QueuePointerDown(Vec2 screenPosition);
    void QueueBackKey();
    void QueueApplicationPause(bool paused);
    void QueuePress(std::string objectPath);
    // A press at a point of the canvas (pixels, origin top-left, y down), taken at step 4 by whatever
    // the hit test finds drawn there then, and reported under that object's path.
    void QueuePressAt(Vec2 canvasPixels);

    // Game side.
    [[nodiscard]] bool PointerDownThisFrame() const { return m_pointerDown; }
    [[nodiscard]] Vec2 PointerPosition() const { return m_pointerPosition; }
    [[nodiscard]] bool BackKeyReleasedThisFrame() const { return m_backKey; }
    [[nodiscard]] bool MultiTouchEnabled() const { return m_multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { m_multiTouch = enabled; }

    // What became of each press, oldest first, for the scenario driver to report.
    [[nodiscard]] const std::vector<PressResult>& PressResults() const { return m_pressResults; }
    void ClearPressResults() { m_pressResults.clear(); }

private:
    friend class Engine;

    // A press by path, or by canvas point when `at` is set.
    struct QueuedPress {
        std::string path;
        bool byPoint = false;
        Vec2 at{};
    };

    // Step 2: queued events become this frame's; returns the pause events to dispatch.
    std::vector<bool> BeginFrame();
    std::vector<QueuedPress> TakePresses();
    void RecordPress(std::string path, PressStatus status);

    bool m_queuedPointer = false;
    Vec2 m_queuedPointerPosition{};
    bool m_queuedBack = false;
    std::vector<bool> m_queuedPauses;
    std::vector<QueuedPress> m_queuedPresses;

    bool m_pointerDown = false;
    Vec2 m_pointerPosition{};
    bool m_backKey = false;
    bool m_multiTouch = true;
    std::vector<QueuedPress> m_framePresses;
    std::vector<PressResult> m_pressResults;
};

}  // namespace dg
