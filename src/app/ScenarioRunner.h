#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/Scenario.h"

namespace dg {

class ScenarioHost;

// Runs parsed commands against a host. Stops at the first failure and names it; returns the process exit
// code: 0 when every command passed, 1 when one failed.
class ScenarioRunner {
public:
    ScenarioRunner(ScenarioHost& host, std::ostream& out) : m_host(host), m_out(out) {}

    int Run(const std::vector<ScenarioCommand>& commands);

    [[nodiscard]] const std::string& Failure() const { return m_failure; }
    [[nodiscard]] double ElapsedSeconds() const { return m_elapsed; }

private:
    bool Execute(const ScenarioCommand& cmd);
    // True when it holds; otherwise `why` says what was seen.
    bool Holds(const ScenarioCommand& cmd, std::string& why);
    void Frame();
    bool Fail(const ScenarioCommand& cmd, const std::string& why);
    bool Tap(const ScenarioCommand& cmd);
    bool ScrollTo(const ScenarioCommand& cmd);
    bool Readable(const ScenarioCommand& cmd);

    ScenarioHost& m_host;
    std::ostream& m_out;
    double m_frameDelta = 1.0 / 60.0;
    double m_elapsed = 0.0;
    std::string m_failure;
};

// Quotes a value for messages: "text" with newlines shown as \n.
std::string QuoteForMessage(const std::string& text);

}  // namespace dg
