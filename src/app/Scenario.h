#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dg {

// A scenario: the small script language that drives the headless game, one command per line.
//
//   # a comment
//   frame-delta SECONDS                 frame length for the following commands (default 1/60)
//   wait SECONDS                        run frames for that much real time
//   wait-until CONDITION [timeout S]    run frames until the condition holds (default time-out 10 s)
//   tap PATH                            press the button at that object path
//   scroll-to PATH                      drag the scroll view or list PATH is in until PATH shows whole
//                                       in its viewport (a few drags, as a person would)
//   back                                press and release the back key
//   pause | resume                      application pause and resume
//   type "TEXT"                         type into the open on-screen keyboard and submit it
//   server-clock HOURS                  move the local backend's clock by that many hours
//   backend-fault OP FAULT              the next request of the backend operation OP (its stable name,
//                                       as GetInventory, ConsumeItem) meets FAULT: fail (the request
//                                       never reaches the server), fail-after-commit (the server carries
//                                       it out, then the answer fails), never (no answer at all) or
//                                       lost-after-commit (carried out, then no answer)
//   expect CONDITION                    fail the scenario unless it holds now
//   expect save KEY == VALUE            compare a saved value's text form
//   expect save KEY.PATH == VALUE       the same for a part of a saved list, grid or record list:
//                                       PATH is .length, [INDEX] and .FIELD steps, as in
//                                       KeyChar.length, KeyParty[0][3], KeyChar[1].m_LV; an absent
//                                       grid cell reads (absent)
//   expect pref KEY == VALUE            compare a preference's text form (never the login identifier)
//   expect-readable PATH                every shown text under PATH can be read: drawn inside the
//                                       canvas, its centre under no opaque picture drawn later, with a
//                                       font size and at least one line's height (a list's rows cut by
//                                       the edge of its viewport are scrolled past and not asked for)
//   dump [PATH]                         print the object tree (texts and active flags)
//   dump save KEY                       print a saved value's text form as "save KEY = TEXT", for a
//                                       test to read what a run drew
//
// CONDITION is one of:  active PATH | inactive PATH | text PATH == "V" | text PATH contains "V" |
//                       scene NAME (the scene on screen is NAME, whatever it holds)
//
// Numbers are decimal and finite ("inf" and "nan" are refused) and lie within these bounds, so every
// command ends:  frame-delta 0.001 to 1 s;  wait and a wait-until timeout 0 to 3600 s;  server-clock
// -87600000 to 87600000 hours (ten thousand years). A script must hold at least one command, and is read
// only from a regular file of at most 1 MiB.
struct ScenarioCommand {
    static constexpr double MIN_FRAME_DELTA = 0.001;
    static constexpr double MAX_FRAME_DELTA = 1.0;
    static constexpr double MAX_WAIT_SECONDS = 3600.0;
    static constexpr double MAX_CLOCK_HOURS = 87'600'000.0;
    static constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;

    enum class Kind {
        FrameDelta,
        Wait,
        WaitUntil,
        Tap,
        ScrollTo,
        Back,
        Pause,
        Resume,
        Type,
        ServerClock,
        BackendFault,
        Expect,
        ExpectSave,
        ExpectPref,
        ExpectReadable,
        Dump,
        DumpSave
    };
    enum class Condition { None, Active, Inactive, TextEquals, TextContains, Scene };

    Kind kind = Kind::Wait;
    int line = 0;
    double number = 0.0;  // seconds, hours or frame delta
    double timeout = 10.0;
    Condition condition = Condition::None;
    std::string path;  // object path, the key for ExpectSave and ExpectPref, the operation for BackendFault
    std::string selector;  // ExpectSave: the steps into the value after the key (".length", "[0][3]")
    std::string value;     // typed text, expected value, or the fault for BackendFault
    std::string source;    // the line as written, for messages
};

struct ScenarioParseResult {
    std::vector<ScenarioCommand> commands;
    std::string error;  // "line N: ..." when the script does not parse
    [[nodiscard]] bool Ok() const { return error.empty(); }
};

ScenarioParseResult ParseScenario(std::string_view text);

// The parts of a saved value a selector reaches: walks ".length", "[N]" and ".FIELD" steps through
// the value's JSON text. Nothing (with `error` set) when a step does not fit the value.
std::optional<std::string> SelectInSavedValue(const std::string& valueText, const std::string& selector,
                                              std::string& error);

// Splits a line into words; double-quoted words may hold spaces and the escapes \" \\ \n.
// Returns nullopt on an unterminated quote.
std::optional<std::vector<std::string>> TokenizeScenarioLine(std::string_view line);

}  // namespace dg
