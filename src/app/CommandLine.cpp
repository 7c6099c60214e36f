/*
 * Holds the help text and turns the program's arguments into a CommandLine value, without opening
 * files or starting anything. Arguments are read from left to right, and options with a value also
 * consume the next word. The first problem is put in the error field and ends the reading, so a
 * caller has to look at that field before using the rest.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "app/Scenario.h"

namespace dg {

std::string CommandLineHelp() {
    // The range of 0 to 3600 is typed out here and again in the error for --seconds, so both texts
    // must follow ScenarioCommand::MAX_WAIT_SECONDS if it changes.
    return "usage: dungeon-guild [options]              the game in a window (needs a display)\n"
           "       dungeon-guild --headless [options]\n"
           "       dungeon-guild backend ...       operator commands on the local backend (backend --help)\n"
           "\n"
           "options:\n"
           "  --headless          run without a window, in simulated time, as fast as the machine allows\n"
           "  --script FILE       run the scenario in FILE (in the window, its taps are mouse clicks);\n"
           "                      exit 0 when it passes, 1 naming the failed line\n"
           "  --battle RUN.json   start in the battle with the run hand-over in RUN.json (developer tool)\n"
           "  --seconds S         without a script, how many simulated seconds to run (0 to 3600, default "
           "10)\n"
           "  --seed N            seed of the game's random stream\n"
           "  --data-dir DIR      folder for the save, the preferences and the local backend\n"
           "  --backend-db FILE   the local backend's database (default: in the data folder); devices\n"
           "                      with data folders of their own share a backend through one FILE\n"
           "  --help              this text\n";
}

// Options left out keep the defaults of CommandLine, and a repeated option takes its last value.
// Reading goes on after --help, so a later mistake can still set the error beside it.
CommandLine ParseCommandLine(int argc, char** argv) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Captures i by reference and moves it on, so the loop does not see the value as an option
        // of its own. The word is taken as it stands, whatever it begins with.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                cl.error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--script") {
            cl.script = value("--script");
        } else if (arg == "--battle") {
            cl.battle = value("--battle");
        } else if (arg == "--data-dir") {
            cl.dataDir = value("--data-dir");
            // An empty value would quietly mean the usual folder, the real save among it.
            if (cl.dataDir && cl.dataDir->empty()) {
                cl.error = "--data-dir needs a folder";
            }
        } else if (arg == "--backend-db") {
            cl.backendDb = value("--backend-db");
            // Tests for a value first, so that the "needs a value" message from a missing one is
            // kept.
            if (cl.backendDb && cl.backendDb->empty()) {
                cl.error = "--backend-db needs a file";
            }
        } else if (arg == "--seed") {
            if (auto v = value("--seed")) {
                std::uint64_t seed = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                // Parsing into an unsigned type refuses "-1", and the end check refuses "12abc".
                // The seed is stored after both pass, so a bad one stays unset.
                if (ec != std::errc() || p != v->data() + v->size()) {
                    cl.error = "--seed needs a whole number";
                } else {
                    cl.seed = seed;
                }
            }
        } else if (arg == "--seconds") {
            if (auto v = value("--seconds")) {
                double s = 0;
                auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), s);
                // std::from_chars also reads "inf" and "nan" as numbers. The finite test is needed
                // for the latter, since a comparison with NaN is false and would pass both bounds.
                if (ec != std::errc() || p != v->data() + v->size() || !std::isfinite(s) || s < 0 ||
                    s > ScenarioCommand::MAX_WAIT_SECONDS) {
                    cl.error = "--seconds needs a number of seconds from 0 to 3600";
                } else {
                    cl.seconds = s;
                }
            }
        } else {
            cl.error = "unknown option '" + arg + "'";
        }
        // Checked after each argument, so the first error is the one reported and a later one
        // cannot replace it.
        if (!cl.error.empty()) {
            return cl;
        }
    }
    return cl;
}

}  // namespace dg
