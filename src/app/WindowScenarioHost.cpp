/*
 * Plays a scenario through the real window. Presses, drags, keys and typed text are pushed into
 * the window as input and take effect when StepFrame runs its next frame; reading, the backend
 * clock and backend faults go straight to the app. Both are held by reference and must outlive
 * this host.
 */
#include "app/WindowScenarioHost.h"

#include "app/HeadlessApp.h"
#include "platform/frontend/DesktopWindow.h"
#include "platform/services/ScriptedKeyboard.h"
#include "platform/services/Services.h"

namespace dg {

WindowScenarioHost::WindowScenarioHost(HeadlessApp& app, DesktopWindow& window)
    : m_app(app), m_window(window) {}

Engine& WindowScenarioHost::GetEngine() {
    return m_app.GetEngine();
}

// Once the window's Frame returns false, m_closed stays set and later steps do nothing;
// QuitRequested then ends the runner's waits.
void WindowScenarioHost::StepFrame(double realDelta) {
    if (!m_closed && !m_window.Frame(realDelta)) {
        m_closed = true;
    }
}

void WindowScenarioHost::PressAt(Vec2 canvasPoint) {
    m_window.PushClick(canvasPoint);
}

void WindowScenarioHost::DragAt(Vec2 canvasPoint, float dy) {
    m_window.PushDrag(canvasPoint, dy);
}

void WindowScenarioHost::PressBack() {
    m_window.PushKey(DesktopWindow::Key::Escape);
}

std::optional<std::string> WindowScenarioHost::ReadText(const GameObject& object) {
    return m_app.ReadText(object);
}

std::optional<std::string> WindowScenarioHost::ReadSave(const std::string& key) {
    return m_app.ReadSave(key);
}

std::optional<std::string> WindowScenarioHost::ReadPref(const std::string& key) {
    return m_app.ReadPref(key);
}

bool WindowScenarioHost::QuitRequested() {
    return m_closed || m_app.QuitRequested();
}

bool WindowScenarioHost::TypeIntoKeyboard(const std::string& text, std::string& error) {
    const ScriptedKeyboard& keyboard = m_app.GetServices().ScriptedKeys();
    if (!keyboard.IsOpen()) {
        error = "no on-screen keyboard is open";
        return false;
    }
    // The field is emptied as a person would, one backspace per character, then typed and accepted.
    const std::string& shown = keyboard.Text();
    for (const char c : shown) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so skipping them
        // counts characters, not bytes: é is C3 A9 and gets one backspace.
        if ((static_cast<unsigned char>(c) & 0xc0u) != 0x80u) {
            m_window.PushKey(DesktopWindow::Key::Backspace);
        }
    }
    m_window.PushTextInput(text);
    m_window.PushKey(DesktopWindow::Key::Enter);
    // True means the input was pushed, not that the game has accepted it; the runner steps a frame
    // afterwards.
    return true;
}

bool WindowScenarioHost::MoveServerClock(double hours, std::string& error) {
    return m_app.MoveServerClock(hours, error);
}

bool WindowScenarioHost::InjectBackendFault(const std::string& op, const std::string& fault,
                                            std::string& error) {
    return m_app.InjectBackendFault(op, fault, error);
}

std::string WindowScenarioHost::DumpTree(const std::string& path) {
    return m_app.DumpTree(path);
}

}  // namespace dg
