#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScenarioHost.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/WindowHost.h"

namespace dg {

// The game: the engine, the services beside it and the registered scenes, stepped in simulated time
// without a window, or in real time by the desktop window (the same frame step either way).
class HeadlessApp : public ScenarioHost, public WindowHost {
public:
    explicit HeadlessApp(const CommandLine& options);
    ~HeadlessApp() override;

    // Loads the content and builds the first scene; false (with BootErrors) when the content is broken.
    bool Boot();
    [[nodiscard]] const std::vector<std::string>& BootErrors() const { return m_bootErrors; }
    // Runs a scenario file; returns the exit code.
    int RunScript(const std::string& path);
    // The same, its frames and hands given by another host of this game (the window's).
    int RunScript(const std::string& path, ScenarioHost& host);
    // Runs that many simulated seconds.
    void RunSeconds(double seconds);

    Engine& GetEngine() override { return m_engine; }
    Services& GetServices() override { return m_platform->Svc(); }
    void StepFrame(double realDelta) override;
    std::optional<std::string> ReadText(const GameObject& object) override;
    std::optional<std::string> ReadSave(const std::string& key) override;
    std::optional<std::string> ReadPref(const std::string& key) override;
    bool QuitRequested() override;
    bool TypeIntoKeyboard(const std::string& text, std::string& error) override;
    bool MoveServerClock(double hours, std::string& error) override;
    bool InjectBackendFault(const std::string& op, const std::string& fault, std::string& error) override;
    std::string DumpTree(const std::string& path) override;

    [[nodiscard]] bool Ok() const;
    [[nodiscard]] std::string Error() const;

private:
    void LogInForBattle();

    CommandLine m_options;
    Engine m_engine;
    std::unique_ptr<GamePlatform> m_platform;  // after the engine: its services post to the engine's queue
    std::vector<std::string> m_bootErrors;
};

}  // namespace dg
