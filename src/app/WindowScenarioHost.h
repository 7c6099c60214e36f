#pragma once

#include <optional>
#include <string>

#include "app/ScenarioHost.h"

namespace dg {

class DesktopWindow;
class HeadlessApp;

// A scenario played in the real window: each frame is the window's own (its events, a step of the game,
// the drawing), and the scenario's hands are a person's: a tap is a mouse click at the window position of
// the canvas point, typing is text input into the open on-screen keyboard followed by Enter, the back
// key is Escape. What it reads (texts, the save, the preferences) it reads from the game as the headless
// run does.
class WindowScenarioHost : public ScenarioHost {
public:
    WindowScenarioHost(HeadlessApp& app, DesktopWindow& window);

    Engine& GetEngine() override;
    void StepFrame(double realDelta) override;
    void PressAt(Vec2 canvasPoint) override;
    void DragAt(Vec2 canvasPoint, float dy) override;
    void PressBack() override;
    std::optional<std::string> ReadText(const GameObject& object) override;
    std::optional<std::string> ReadSave(const std::string& key) override;
    std::optional<std::string> ReadPref(const std::string& key) override;
    bool QuitRequested() override;
    bool TypeIntoKeyboard(const std::string& text, std::string& error) override;
    bool MoveServerClock(double hours, std::string& error) override;
    bool InjectBackendFault(const std::string& op, const std::string& fault, std::string& error) override;
    std::string DumpTree(const std::string& path) override;

private:
    HeadlessApp& m_app;
    DesktopWindow& m_window;
    bool m_closed = false;  // the window was closed: no frame runs after that
};

}  // namespace dg
