#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dg {

struct CommandLine {
    bool help = false;
    bool headless = false;
    std::optional<std::string> script;
    std::optional<std::string> battle;  // a run hand-over file: start in the battle scene
    std::optional<std::string> dataDir;
    std::optional<std::string> backendDb;  // the local backend's database, when not in the data folder
    std::optional<std::uint64_t> seed;
    double seconds = 10.0;     // how long a headless run without a script lasts
    std::string error;
};

CommandLine ParseCommandLine(int argc, char** argv);
std::string CommandLineHelp();

}  // namespace dg
