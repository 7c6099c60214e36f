/*
 * Turns JSON text into an AnimatorController, gathering errors as it goes instead of stopping at
 * the first bad entry. LoadFile reads the bytes and hands them to Parse, which walks the tree with
 * one Reader: each Read function fills one entry, appends it to its parent and leaves its
 * complaints in the Reader. Parameters have to be read before transitions, because a condition
 * looks up its parameter's type to know how to read its value. Parse then has the controller
 * resolve its references, and hands it out only if neither step found an error.
 */
#include "platform/engine/anim/AnimatorControllerLoader.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/anim/AnimatorController.h"

namespace dg {
namespace {

using Json = nlohmann::json;

// Collects the errors of one file while walking its JSON. Every reader checks the type first, so the
// library's own throwing accessors are never reached with the wrong type.
class Reader {
public:
    explicit Reader(const std::string& label) : m_label(label) {}

    // Only records the error; the caller decides whether reading goes on.
    void Fail(const std::string& entry, std::string message) {
        m_errors.push_back({m_label, entry, std::move(message)});
    }
    std::vector<AnimatorLoadError>& Errors() { return m_errors; }

    // False only when `j` is no object, since the key lookups that follow need one. Unknown keys
    // are reported but still give true, so the known keys beside them are read and checked in the
    // same pass.
    bool Object(const Json& j, const std::string& entry, std::initializer_list<std::string_view> keys) {
        if (!j.is_object()) {
            Fail(entry, "expected an object");
            return false;
        }
        // A misspelt key would otherwise fall back to a default without a word.
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Every object may carry a "comment" key, whatever its own list of keys says.
            bool known = it.key() == "comment";
            for (std::string_view k : keys) {
                known = known || it.key() == k;
            }
            if (!known) {
                Fail(Join(entry, it.key()), "unknown key");
            }
        }
        return true;
    }

    // Null both for a missing key, which is no error, and for a value of another type, which is.
    // The pointer leads into the JSON tree, so the tree must stay alive and unchanged while it is
    // used.
    const Json* Array(const Json& j, const std::string& entry, const char* key) {
        auto it = j.find(key);
        if (it == j.end()) {
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(Join(entry, key), "expected an array");
            return nullptr;
        }
        return &*it;
    }

    // On a missing or mistyped value `out` keeps what it held, so the defaults of the caller's
    // struct survive. Float, Int and Bool below keep the same rule.
    void String(const Json& j, const std::string& entry, const char* key, std::string& out, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) {
                Fail(Join(entry, key), "missing");
            }
            return;
        }
        if (!it->is_string()) {
            Fail(Join(entry, key), "expected a text");
            return;
        }
        out = it->get<std::string>();
    }

    // Takes whole numbers as well as fractions: 2 and 2.5 both count as numbers here.
    void Float(const Json& j, const std::string& entry, const char* key, float& out, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) {
                Fail(Join(entry, key), "missing");
            }
            return;
        }
        if (!it->is_number()) {
            Fail(Join(entry, key), "expected a number");
            return;
        }
        out = static_cast<float>(it->get<double>());
    }

    // Refuses instead of rounding or wrapping: 3000000000 is above INT_MAX, and 2.0 is stored as a
    // floating-point number, so both are errors.
    void Int(const Json& j, const std::string& entry, const char* key, int& out, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) {
                Fail(Join(entry, key), "missing");
            }
            return;
        }
        bool fits = false;
        // Unsigned goes first because is_number_integer() is true for unsigned values too. Read as
        // int64, 18446744073709551615 would turn into -1 and pass the signed range test.
        if (it->is_number_unsigned()) {
            fits = it->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
        } else if (it->is_number_integer()) {
            const std::int64_t v = it->get<std::int64_t>();
            fits = v >= INT_MIN && v <= INT_MAX;
        }
        if (!fits) {
            Fail(Join(entry, key), "expected a whole number that fits an int");
            return;
        }
        out = static_cast<int>(it->get<std::int64_t>());
    }

    // Has no `required` flag: a missing key just leaves the default.
    void Bool(const Json& j, const std::string& entry, const char* key, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) {
            return;
        }
        if (!it->is_boolean()) {
            Fail(Join(entry, key), "expected true or false");
            return;
        }
        out = it->get<bool>();
    }

    // The root's entry is empty, so its keys stand alone: "states" at the root, but
    // "states[1](Attack).length" inside a state.
    static std::string Join(const std::string& entry, std::string_view key) {
        return entry.empty() ? std::string(key) : entry + "." + std::string(key);
    }

private:
    // A reference, so the label must outlive the reader; Parse keeps the reader as a local beside
    // its own `label` parameter.
    const std::string& m_label;
    std::vector<AnimatorLoadError> m_errors;
};

// Counts from 0, as the JSON array does: the first event is "events[0]".
std::string Indexed(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The "name" of an entry, for the error entries: "states[1](Attack)" is easier to find than "states[1]".
std::string NameOf(const Json& j) {
    // Called before the entry has been checked, so it has to cope with any JSON value. An entry
    // without a usable name ends up labelled like "parameters[2]()".
    if (j.is_object()) {
        auto it = j.find("name");
        if (it != j.end() && it->is_string()) {
            return it->get<std::string>();
        }
    }
    return {};
}

// An entry that is an object is appended even when some of its fields were wrong, so conditions
// that name it can still look it up. The errors already recorded keep the controller from being
// handed out.
void ReadParameter(Reader& r, const Json& j, const std::string& entry, AnimatorController& out) {
    AnimatorController::Parameter p;
    if (!r.Object(j, entry, {"name", "type", "default"})) {
        return;
    }
    r.String(j, entry, "name", p.name, true);
    std::string type;
    r.String(j, entry, "type", type, true);
    // The type picks both the default field to fill and the form the default must have: 1.5 is
    // fine for "float" and an error for "int".
    if (type == "int") {
        p.type = AnimatorController::ParameterType::Int;
        r.Int(j, entry, "default", p.defaultInt, false);
    } else if (type == "float") {
        p.type = AnimatorController::ParameterType::Float;
        r.Float(j, entry, "default", p.defaultFloat, false);
    } else if (type == "bool") {
        p.type = AnimatorController::ParameterType::Bool;
        r.Bool(j, entry, "default", p.defaultBool);
    } else if (type == "trigger") {
        p.type = AnimatorController::ParameterType::Trigger;
        if (j.contains("default")) {
            r.Fail(Reader::Join(entry, "default"), "a trigger has no default");
        }
    } else if (!type.empty()) {
        r.Fail(Reader::Join(entry, "type"), "expected \"int\", \"float\", \"bool\" or \"trigger\"");
    }
    out.parameters.push_back(std::move(p));
}

// Only "name" and "length" are required; the other keys fall back to the defaults of State.
void ReadState(Reader& r, const Json& j, const std::string& entry, AnimatorController& out) {
    AnimatorController::State s;
    if (!r.Object(j, entry, {"name", "length", "loop", "speed", "speedParameter", "events"})) {
        return;
    }
    r.String(j, entry, "name", s.name, true);
    r.Float(j, entry, "length", s.length, true);
    r.Bool(j, entry, "loop", s.loop);
    r.Float(j, entry, "speed", s.speed, false);
    r.String(j, entry, "speedParameter", s.speedParameter, false);
    if (const Json* events = r.Array(j, entry, "events")) {
        for (std::size_t i = 0; i < events->size(); ++i) {
            const Json& e = (*events)[i];
            const std::string eventEntry = entry + "." + Indexed("events", i);
            AnimatorController::Event ev;
            // Drops just this event; the rest of the list is still read and checked.
            if (!r.Object(e, eventEntry, {"time", "function", "int", "float", "string"})) {
                continue;
            }
            // Time and function are required, while the three argument values are optional and
            // independent of each other.
            r.Float(e, eventEntry, "time", ev.time, true);
            r.String(e, eventEntry, "function", ev.function, true);
            r.Int(e, eventEntry, "int", ev.arg.intValue, false);
            r.Float(e, eventEntry, "float", ev.arg.floatValue, false);
            r.String(e, eventEntry, "string", ev.arg.stringValue, false);
            s.events.push_back(std::move(ev));
        }
    }
    out.states.push_back(std::move(s));
}

// `controller` is the one being built and must already hold its parameters; `out` is the
// transition that receives the condition.
void ReadCondition(Reader& r, const Json& j, const std::string& entry, const AnimatorController& controller,
                   AnimatorController::Transition& out) {
    using Mode = AnimatorController::ConditionMode;
    AnimatorController::Condition c;
    if (!r.Object(j, entry, {"parameter", "mode", "value"})) {
        return;
    }
    r.String(j, entry, "parameter", c.parameter, true);
    std::string mode;
    r.String(j, entry, "mode", mode, true);
    // Cleared for the modes that compare with nothing, where a "value" key is then an error.
    bool needsValue = true;
    if (mode == "equals") {
        c.mode = Mode::Equals;
    } else if (mode == "notEquals") {
        c.mode = Mode::NotEquals;
    } else if (mode == "greater") {
        c.mode = Mode::Greater;
    } else if (mode == "less") {
        c.mode = Mode::Less;
    } else if (mode == "true") {
        c.mode = Mode::True;
        needsValue = false;
    } else if (mode == "false") {
        c.mode = Mode::False;
        needsValue = false;
    } else if (!mode.empty()) {
        r.Fail(Reader::Join(entry, "mode"),
               "expected \"equals\", \"notEquals\", \"greater\", \"less\", \"true\" or \"false\"");
        needsValue = false;
    }
    if (needsValue) {
        // The value's form follows the parameter's type; an unknown parameter is reported by Resolve().
        const int index = controller.FindParameter(c.parameter);
        // The index test has to come first: a negative index means the parameter was not found,
        // and the cast would turn it into a huge position.
        const bool isInt = index >= 0 && controller.parameters[static_cast<std::size_t>(index)].type ==
                                             AnimatorController::ParameterType::Int;
        // Any parameter that is not an int, an unknown one included, takes the float path. So 1.5
        // is refused for an int parameter, while for a float parameter both 1 and 1.5 are read.
        if (isInt) {
            r.Int(j, entry, "value", c.intValue, true);
        } else {
            r.Float(j, entry, "value", c.floatValue, true);
        }
    } else if (j.contains("value") && !mode.empty()) {
        r.Fail(Reader::Join(entry, "value"), "a \"" + mode + "\" test takes no value");
    }
    out.conditions.push_back(std::move(c));
}

// Builds the transition locally and appends it last; meanwhile the conditions look up their
// parameters in `out`.
void ReadTransition(Reader& r, const Json& j, const std::string& entry, AnimatorController& out) {
    AnimatorController::Transition t;
    if (!r.Object(j, entry, {"from", "to", "conditions", "hasExitTime", "exitTime"})) {
        return;
    }
    r.String(j, entry, "from", t.from, true);
    r.String(j, entry, "to", t.to, true);
    r.Bool(j, entry, "hasExitTime", t.hasExitTime);
    // Giving an exit time is enough to switch it on: {"exitTime": 0.9} alone sets hasExitTime to
    // true.
    if (j.contains("exitTime")) {
        // contains() tells a false written in the file from the default; only the written one
        // contradicts an exit time.
        if (j.contains("hasExitTime") && !t.hasExitTime) {
            r.Fail(Reader::Join(entry, "exitTime"),
                   "an exit time on a transition with \"hasExitTime\": false");
        }
        t.hasExitTime = true;
        r.Float(j, entry, "exitTime", t.exitTime, false);
    }
    if (const Json* conditions = r.Array(j, entry, "conditions")) {
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            ReadCondition(r, (*conditions)[i], entry + "." + Indexed("conditions", i), out, t);
        }
    }
    out.transitions.push_back(std::move(t));
}

}  // namespace

// Errors come back in reading order, followed by those from linking.
AnimatorControllerLoader::Result AnimatorControllerLoader::Parse(std::string_view text,
                                                                 const std::string& label) {
    Result result;
    Json root;
    // Without a tree there is nothing to walk, so a syntax error is the single error returned,
    // with an empty entry.
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        result.errors.push_back({label, "", std::string("not valid JSON: ") + e.what()});
        return result;
    }

    Reader r(label);
    auto controller = std::make_shared<AnimatorController>();
    // When the root is no object the controller stays empty, but the error recorded here means it
    // is never returned.
    if (r.Object(root, "", {"defaultState", "parameters", "states", "transitions"})) {
        r.String(root, "", "defaultState", controller->defaultState, false);
        // Parameters first: the conditions read their values by the parameter's type.
        if (const Json* parameters = r.Array(root, "", "parameters")) {
            for (std::size_t i = 0; i < parameters->size(); ++i) {
                const Json& p = (*parameters)[i];
                ReadParameter(r, p, Indexed("parameters", i) + "(" + NameOf(p) + ")", *controller);
            }
        }
        if (const Json* states = r.Array(root, "", "states")) {
            for (std::size_t i = 0; i < states->size(); ++i) {
                const Json& s = (*states)[i];
                ReadState(r, s, Indexed("states", i) + "(" + NameOf(s) + ")", *controller);
            }
        }
        if (const Json* transitions = r.Array(root, "", "transitions")) {
            for (std::size_t i = 0; i < transitions->size(); ++i) {
                // Transitions are labelled by index alone, as they have no "name" key.
                ReadTransition(r, (*transitions)[i], Indexed("transitions", i), *controller);
            }
        }
    }
    // Link what could be read too, so one pass over a file reports its broken references as well.
    result.errors = std::move(r.Errors());
    // Runs after the reader's errors have been moved out, so the linking errors land behind them.
    std::vector<AnimatorLoadError> linkErrors = controller->Resolve(label);
    result.errors.insert(result.errors.end(), linkErrors.begin(), linkErrors.end());
    // Errors from either step withhold the controller, so callers can test the pointer alone.
    if (result.errors.empty()) {
        result.controller = std::move(controller);
    }
    return result;
}

// Binary mode passes the file's bytes to the parser unchanged, and the path serves as the label in
// every error.
AnimatorControllerLoader::Result AnimatorControllerLoader::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Result result;
        result.errors.push_back({path, "", "cannot be opened"});
        return result;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it goes on to Parse and is
    // reported there as invalid JSON.
    text << in.rdbuf();
    if (in.bad()) {
        Result result;
        result.errors.push_back({path, "", "cannot be read"});
        return result;
    }
    return Parse(text.str(), path);
}

}  // namespace dg
