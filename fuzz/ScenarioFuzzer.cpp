// The scenario language: any script parses or fails with a line named, and every number that comes
// through is finite and within the bounds the language states, so every command ends.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const dg::ScenarioParseResult result = dg::ParseScenario(text);
    if (result.Ok() == result.commands.empty()) {
        __builtin_trap();
    }
    using C = dg::ScenarioCommand;
    for (const C& cmd : result.commands) {
        const bool bounded =
            std::isfinite(cmd.number) && std::isfinite(cmd.timeout) && cmd.timeout >= 0.0 &&
            cmd.timeout <= C::MAX_WAIT_SECONDS &&
            (cmd.kind != C::Kind::Wait || (cmd.number >= 0.0 && cmd.number <= C::MAX_WAIT_SECONDS)) &&
            (cmd.kind != C::Kind::FrameDelta ||
             (cmd.number >= C::MIN_FRAME_DELTA && cmd.number <= C::MAX_FRAME_DELTA));
        if (!bounded) {
            __builtin_trap();
        }
    }
    (void)dg::TokenizeScenarioLine(text);
    return 0;
}
