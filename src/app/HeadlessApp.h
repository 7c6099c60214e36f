#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ScenarioHost.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"

namespace dg {

// The game without a window: the engine, the services beside it and the registered scenes, stepped in
// simulated time.
class HeadlessApp : public ScenarioHost {
public:
    explicit HeadlessApp(const CommandLine& options);
    ~HeadlessApp() override;

    // Builds the first scene.
    void Boot();
    // Runs a scenario file; returns the exit code.
    int RunScript(const std::string& path);
    // Runs that many simulated seconds.
    void RunSeconds(double seconds);

    Engine& GetEngine() override { return m_engine; }
    void StepFrame(double realDelta) override;
    std::optional<std::string> ReadText(const GameObject& object) override;
    std::optional<std::string> ReadSave(const std::string& key) override;
    bool TypeIntoKeyboard(const std::string& text, std::string& error) override;
    bool MoveServerClock(double hours, std::string& error) override;
    std::string DumpTree(const std::string& path) override;

    [[nodiscard]] bool Ok() const;
    [[nodiscard]] std::string Error() const;
    // Empty unless Boot could not start (a --battle run file that does not read).
    [[nodiscard]] const std::string& BootError() const { return m_bootError; }

private:
    CommandLine m_options;
    std::string m_bootError;
    Engine m_engine;
    std::unique_ptr<GamePlatform> m_platform;  // after the engine: its services post to the engine's queue
};

}  // namespace dg
