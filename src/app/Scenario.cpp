/*
 * Turns scenario text into a list of checked commands and picks parts out of saved values.
 * ParseScenario takes the text line by line, has TokenizeScenarioLine cut each into words, and
 * lets the first word choose the branch that checks the rest and fills one ScenarioCommand.
 * Conditions, numbers and save keys go through small helpers that report failure by a message, and
 * the first failure ends the parse. SelectInSavedValue works apart from parsing: it applies a
 * selector of the kind SplitSaveKey accepts to a value's JSON text.
 */
#include "app/Scenario.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include "platform/backend/BackendOp.h"

#include "platform/backend/BackendOp.h"
#include "platform/storage/Preferences.h"

namespace dg {
namespace {

// A finite decimal number within [min, max]; "inf", "nan" and anything past the bounds are refused.
bool ParseNumber(const std::string& text, double& out, double min, double max) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole word must be used up, so "5s" is refused because ptr stops at the s. The finite
    // test also catches NaN, which would slip through both comparisons. The caller's number is
    // written only after every test has passed.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

// The stream's default six digits apply, so the server clock's bounds read "-8.76e+07 to 8.76e+07"
// in a message.
std::string Bounds(double min, double max) {
    std::ostringstream text;
    text << min << " to " << max;
    return text.str();
}

// Parses "active PATH" and the other condition forms from words[at...]; returns the index after them.
std::optional<std::size_t> ParseCondition(const std::vector<std::string>& w, std::size_t at,
                                          ScenarioCommand& cmd, std::string& error) {
    // Fills the command as it goes, so it may be half filled when nothing is returned; the caller
    // then drops it. The returned index lets the caller go on with what follows: for "wait-until
    // text P == V timeout 5" the condition starts at 1, the result is 5, and w[5] is "timeout".
    if (at >= w.size()) {
        error = "missing condition";
        return std::nullopt;
    }
    const std::string& what = w[at];
    if (what == "active" || what == "inactive") {
        if (at + 1 >= w.size()) {
            error = "missing object path";
            return std::nullopt;
        }
        cmd.condition =
            what == "active" ? ScenarioCommand::Condition::Active : ScenarioCommand::Condition::Inactive;
        cmd.path = w[at + 1];
        return at + 2;
    }
    if (what == "scene") {
        if (at + 1 >= w.size()) {
            error = "missing scene name";
            return std::nullopt;
        }
        cmd.condition = ScenarioCommand::Condition::Scene;
        // A scene's name travels in the path field, as the other conditions' object paths do.
        cmd.path = w[at + 1];
        return at + 2;
    }
    if (what == "text") {
        if (at + 3 >= w.size()) {
            error = "expected: text PATH == \"VALUE\" or text PATH contains \"VALUE\"";
            return std::nullopt;
        }
        cmd.path = w[at + 1];
        if (w[at + 2] == "==") {
            cmd.condition = ScenarioCommand::Condition::TextEquals;
        } else if (w[at + 2] == "contains") {
            cmd.condition = ScenarioCommand::Condition::TextContains;
        } else {
            error = "expected == or contains, got '" + w[at + 2] + "'";
            return std::nullopt;
        }
        cmd.value = w[at + 3];
        return at + 4;
    }
    error = "unknown condition '" + what + "'";
    return std::nullopt;
}

// A save key and the steps after it: "KeyParty[0][3]" is KeyParty and "[0][3]". The steps must be
// ".length", "[INDEX]" (up to MAX_SELECTOR_INDEX) or ".FIELD" (a letter or '_', then letters, digits
// and '_').
constexpr std::size_t MAX_SELECTOR_INDEX = 1'000'000;

// Compares plain character ranges, so the answer does not change with the locale. A digit is
// refused as the first character of a field name.
bool IsWordChar(char c, bool first) {
    return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (!first && c >= '0' && c <= '9');
}

// Cuts at the first '.' or '[', so a key itself can hold neither: "KeyChar[1].m_LV" gives
// "KeyChar" and "[1].m_LV". Without a cut the whole word is the key and the selector is empty.
// Just the form of the steps is checked here; whether they fit the value is found out in
// SelectInSavedValue.
bool SplitSaveKey(const std::string& word, std::string& key, std::string& selector, std::string& error) {
    const std::size_t cut = word.find_first_of(".[");
    key = word.substr(0, cut);
    selector = cut == std::string::npos ? std::string() : word.substr(cut);
    if (key.empty()) {
        error = "expected a save key before '" + selector + "'";
        return false;
    }
    // Each pass takes one whole step and moves i past it. For "[1].m_LV" i goes from 0 to 3 after
    // the index, then to 5 past ".m", and on to 8, the end.
    for (std::size_t i = 0; i < selector.size();) {
        if (selector[i] == '[') {
            const std::size_t close = selector.find(']', i);
            // A missing ']' leaves the digits empty, so "[3" and "[]" end in the same error. A
            // minus sign fails too, as the index is parsed as an unsigned number.
            const std::string digits =
                close == std::string::npos ? "" : selector.substr(i + 1, close - i - 1);
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
                index > MAX_SELECTOR_INDEX) {
                error = "expected [INDEX] with an index from 0 to " + std::to_string(MAX_SELECTOR_INDEX) +
                        " in '" + word + "'";
                return false;
            }
            i = close + 1;
        } else if (selector[i] == '.' && i + 1 < selector.size() && IsWordChar(selector[i + 1], true)) {
            i += 2;
            while (i < selector.size() && IsWordChar(selector[i], false)) {
                ++i;
            }
        } else {
            error = "expected .length, [INDEX] or .FIELD in '" + word + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

// Walks down by replacing value with the part each step reaches. With [{"m_LV":7}] and "[0].m_LV"
// it holds the list, then the record, then 7, and returns "7". An empty selector returns the whole
// value.
std::optional<std::string> SelectInSavedValue(const std::string& valueText, const std::string& selector,
                                              std::string& error) {
    // With exceptions off, text that is not JSON comes back as a discarded value, which the next
    // test turns into an ordinary error.
    nlohmann::json value = nlohmann::json::parse(valueText, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        error = "the saved value is not a list, grid or record";
        return std::nullopt;
    }
    std::size_t i = 0;
    while (i < selector.size()) {
        if (selector[i] == '[') {
            const std::size_t close = selector.find(']', i);
            const std::string digits = selector.substr(i + 1, close == std::string::npos ? 0 : close - i - 1);
            std::size_t index = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            if (close == std::string::npos || ec != std::errc() || end != digits.data() + digits.size()) {
                error = "malformed index in " + selector;
                return std::nullopt;
            }
            // The message quotes the selector up to the failing step, so "[0][9]" on a row of
            // eight reads "no element [0][9] (8 elements)".
            if (!value.is_array() || index >= value.size()) {
                error = "no element " + selector.substr(0, close + 1) + " (" +
                        (value.is_array() ? std::to_string(value.size()) + " elements" : "not a list") + ")";
                return std::nullopt;
            }
            // The element lives inside value, so it is copied out before value is overwritten.
            value = nlohmann::json(value[index]);
            i = close + 1;
            continue;
        }
        std::size_t end = i + 1;
        while (end < selector.size() && selector[end] != '.' && selector[end] != '[') {
            ++end;
        }
        const std::string field = selector.substr(i + 1, end - i - 1);
        // On a list, length is the element count. On a record it is looked up like any other
        // field, so a record can have a field of that name.
        if (field == "length" && value.is_array()) {
            value = value.size();
        } else if (value.is_object() && value.contains(field)) {
            value = nlohmann::json(value[field]);
        } else {
            error = "no " + selector.substr(0, end) + " in the saved value";
            return std::nullopt;
        }
        i = end;
    }
    // A string is returned bare, without JSON quotes, so that it can be compared with a word from
    // a script. Null becomes "(absent)", and anything else is returned as compact JSON text.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_null()) {
        return "(absent)";
    }
    return value.dump();
}

// Quotes count only at the start of a word: ab"c d" splits into ab"c and d". A quoted "" still
// yields an empty word, while a blank line yields no words at all. The carriage return counts as a
// space, so scripts with Windows line ends parse the same.
std::optional<std::vector<std::string>> TokenizeScenarioLine(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only where a word would begin, so a '#' inside a word, as in a#b, stays part of
        // it.
        if (c == '#') {
            break;
        }
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // After a backslash, n means a line break and any other character stands for
                // itself, which is how \" gets into a word without closing it.
                if (d == '\\' && i < line.size()) {
                    char e = line[i++];
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += d;
                }
            }
            if (!closed) {
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// A result holds either commands or an error, not both: fail clears what was parsed so far, and an
// empty script gets an error at the end.
ScenarioParseResult ParseScenario(std::string_view text) {
    ScenarioParseResult result;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        result.error = "line " + std::to_string(number) + ": " + why;
        result.commands.clear();
        return result;
    };
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the script.
        ++number;
        auto words = TokenizeScenarioLine(line);
        if (!words) {
            return fail("unterminated quote");
        }
        const auto& w = *words;
        if (w.empty()) {
            continue;
        }
        ScenarioCommand cmd;
        cmd.line = number;
        cmd.source = line;
        const std::string& verb = w[0];
        // Set by the helpers below when they return false; the branch that called them then hands
        // it to fail.
        std::string error;
        // Without bounds a number need only be finite.
        auto needNumber = [&](std::size_t index, double& out,
                              double min = -std::numeric_limits<double>::max(),
                              double max = std::numeric_limits<double>::max()) {
            if (index >= w.size()) {
                error = "expected a number after '" + verb + "'";
                return false;
            }
            if (!ParseNumber(w[index], out, min, max)) {
                error = "'" + w[index] + "' after '" + w[index - 1] + "' is not a number from " +
                        Bounds(min, max);
                return false;
            }
            return true;
        };
        // Keeps surplus words from being dropped silently: "wait 5 s" fails with "unexpected 's'".
        auto noMore = [&](std::size_t from) {
            if (from < w.size()) {
                error = "unexpected '" + w[from] + "'";
                return false;
            }
            return true;
        };
        using K = ScenarioCommand::Kind;
        // These three verbs share one shape, a single number, and differ in their bounds. The
        // server clock alone accepts negative numbers, as it may be moved back.
        if (verb == "frame-delta" || verb == "wait" || verb == "server-clock") {
            cmd.kind = verb == "wait" ? K::Wait : (verb == "frame-delta" ? K::FrameDelta : K::ServerClock);
            using C = ScenarioCommand;
            const double min = cmd.kind == K::Wait         ? 0.0
                               : cmd.kind == K::FrameDelta ? C::MIN_FRAME_DELTA
                                                           : -C::MAX_CLOCK_HOURS;
            const double max = cmd.kind == K::Wait         ? C::MAX_WAIT_SECONDS
                               : cmd.kind == K::FrameDelta ? C::MAX_FRAME_DELTA
                                                           : C::MAX_CLOCK_HOURS;
            if (!needNumber(1, cmd.number, min, max) || !noMore(2)) {
                return fail(error);
            }
        } else if (verb == "wait-until" || verb == "expect") {
            // The save and pref forms are tried before the conditions and belong to expect alone.
            // After wait-until either word goes to ParseCondition, which refuses it as an unknown
            // condition.
            if (verb == "expect" && w.size() >= 2 && w[1] == "save") {
                if (w.size() != 5 || w[3] != "==") {
                    return fail("expected: expect save KEY == VALUE");
                }
                cmd.kind = K::ExpectSave;
                // The key goes to path and the steps to selector, so a malformed step is reported
                // with its line number before the scenario starts.
                if (!SplitSaveKey(w[2], cmd.path, cmd.selector, error)) {
                    return fail(error);
                }
                cmd.value = w[4];
            } else if (verb == "expect" && w.size() >= 2 && w[1] == "pref") {
                if (w.size() != 5 || w[3] != "==") {
                    return fail("expected: expect pref KEY == VALUE");
                }
                if (w[2] == Preferences::LOGIN_ID_KEY) {
                    // It logs the account in: a scenario never reads it out, passing or failing.
                    return fail("the login identifier is never read by a scenario");
                }
                cmd.kind = K::ExpectPref;
                cmd.path = w[2];
                cmd.value = w[4];
            } else {
                cmd.kind = verb == "expect" ? K::Expect : K::WaitUntil;
                auto next = ParseCondition(w, 1, cmd, error);
                if (!next) {
                    return fail(error);
                }
                std::size_t at = *next;
                // Only wait-until takes a time-out. After expect the word is left for noMore to
                // refuse. When it is left out, the command keeps its default of 10 seconds.
                if (cmd.kind == K::WaitUntil && at < w.size() && w[at] == "timeout") {
                    if (!needNumber(at + 1, cmd.timeout, 0.0, ScenarioCommand::MAX_WAIT_SECONDS)) {
                        return fail(error);
                    }
                    at += 2;
                }
                if (!noMore(at)) {
                    return fail(error);
                }
            }
        } else if (verb == "expect-readable") {
            // Exactly one word may follow, so a path with spaces has to be written in double
            // quotes.
            if (w.size() != 2) {
                return fail("expected: expect-readable PATH");
            }
            cmd.kind = K::ExpectReadable;
            cmd.path = w[1];
        } else if (verb == "tap" || verb == "scroll-to") {
            if (w.size() != 2) {
                return fail("expected: " + verb + " PATH");
            }
            cmd.kind = verb == "tap" ? K::Tap : K::ScrollTo;
            cmd.path = w[1];
        } else if (verb == "type") {
            if (w.size() != 2) {
                return fail("expected: type \"TEXT\"");
            }
            cmd.kind = K::Type;
            cmd.value = w[1];
        } else if (verb == "back" || verb == "pause" || verb == "resume") {
            cmd.kind = verb == "back" ? K::Back : (verb == "pause" ? K::Pause : K::Resume);
            if (!noMore(1)) {
                return fail(error);
            }
        } else if (verb == "backend-fault") {
            if (w.size() != 3) {
                return fail("expected: backend-fault OP fail|fail-after-commit|never|lost-after-commit");
            }
            // Operation and fault are both checked here, so a misspelt name stops the script
            // before any command runs. The four fault names are compared again in
            // HeadlessApp::InjectBackendFault, so a new one has to be added in both places.
            if (!ParseBackendOp(w[1])) {
                return fail("no backend operation '" + w[1] + "'");
            }
            if (w[2] != "fail" && w[2] != "fail-after-commit" && w[2] != "never" &&
                w[2] != "lost-after-commit") {
                return fail("no fault '" + w[2] + "': fail, fail-after-commit, never or lost-after-commit");
            }
            cmd.kind = K::BackendFault;
            cmd.path = w[1];
            cmd.value = w[2];
        } else if (verb == "dump" && w.size() >= 2 && w[1] == "save") {
            // This branch has to stand before the plain dump, which would otherwise take "save"
            // for an object path. The key is kept whole, with no selector split off as expect save
            // does.
            if (w.size() != 3) {
                return fail("expected: dump save KEY");
            }
            cmd.kind = K::DumpSave;
            cmd.path = w[2];
        } else if (verb == "dump") {
            cmd.kind = K::Dump;
            // Without a path the field stays empty, which HeadlessApp::DumpTree takes to mean the
            // whole scene.
            if (w.size() > 2) {
                return fail("expected: dump [PATH]");
            }
            if (w.size() == 2) {
                cmd.path = w[1];
            }
        } else {
            return fail("unknown command '" + verb + "'");
        }
        result.commands.push_back(std::move(cmd));
    }
    // A script of nothing but blank lines and comments ends up here, since such lines add no
    // command.
    if (result.commands.empty()) {
        // A script that does nothing proves nothing; passing it would report a success never checked.
        result.error = "the script holds no commands";
    }
    return result;
}

}  // namespace dg
