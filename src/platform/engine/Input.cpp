/*
 * Buffers driver events and turns them into the state of one frame. Queue calls fill the m_queued
 * fields, BeginFrame moves these into the frame's own fields and empties them, and TakePresses
 * then hands over the presses once.
 */
#include "platform/engine/Input.h"

#include <utility>

namespace dg {

void Input::QueuePointerDown(Vec2 screenPosition) {
    m_queuedPointer = true;
    m_queuedPointerPosition = screenPosition;
}

void Input::QueueBackKey() {
    m_queuedBack = true;
}

void Input::QueueApplicationPause(bool paused) {
    m_queuedPauses.push_back(paused);
}

void Input::QueuePress(std::string objectPath) {
    m_queuedPresses.push_back({std::move(objectPath)});
}

void Input::QueuePressAt(Vec2 canvasPixels) {
    m_queuedPresses.push_back({{}, true, canvasPixels});
}

// Several pointer downs in one frame collapse into one at the last position, while presses and
// pauses all keep their order. Presses not taken in the previous frame are replaced here.
std::vector<bool> Input::BeginFrame() {
    m_pointerDown = std::exchange(m_queuedPointer, false);
    if (m_pointerDown) {
        m_pointerPosition = m_queuedPointerPosition;
    }
    m_backKey = std::exchange(m_queuedBack, false);
    m_framePresses = std::exchange(m_queuedPresses, {});
    return std::exchange(m_queuedPauses, {});
}

std::vector<Input::QueuedPress> Input::TakePresses() {
    return std::exchange(m_framePresses, {});
}

void Input::RecordPress(std::string path, PressStatus status) {
    m_pressResults.push_back({std::move(path), status});
}

}  // namespace dg
