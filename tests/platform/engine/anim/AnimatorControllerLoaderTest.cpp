/*
 * Checks that animator controllers are validated before they enter the registry, whether they come
 * from JSON folders or are built in code. Faults come back as a list of errors, each naming a
 * file, an entry path inside it and a message, and the tests search that list for the faults they
 * expect. They then look at the registry's keys, because a rejected controller must not be found
 * there while valid ones beside it are.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/anim/AnimTestSupport.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

using namespace animtest;

// The base path comes from the support header's own __FILE__, so the fixtures are read from the
// source tree.
std::string Folder(const char* name) {
    return (Fixtures() / name).string();
}

// The file is matched by its ending, because folder loads may report a longer path; the entry must
// match exactly and the message only in part. An empty message part matches any message.
bool HasError(const std::vector<AnimatorLoadError>& errors, const std::string& fileEnd,
              const std::string& entry, const std::string& messagePart) {
    for (const AnimatorLoadError& e : errors) {
        // The size test must come first: with a shorter file name the unsigned subtraction would
        // wrap, and compare would throw for a position past the end.
        const bool fileMatches = e.file.size() >= fileEnd.size() &&
                                 e.file.compare(e.file.size() - fileEnd.size(), fileEnd.size(), fileEnd) == 0;
        if (fileMatches && e.entry == entry && e.message.find(messagePart) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Used in failure output, so that a missed expectation shows what was reported instead.
std::string All(const std::vector<AnimatorLoadError>& errors) {
    std::string out;
    for (const AnimatorLoadError& e : errors) {
        out += e.ToString() + "\n";
    }
    return out;
}

TEST(AnimatorControllerLoading, AFolderRegistersEachFileUnderItsRelativePath) {
    AnimatorControllerRegistry registry;
    EXPECT_TRUE(registry.LoadFolder(Folder("good")).empty());
    // A key is the path below the loaded folder, with the subfolder kept and the extension
    // dropped.
    EXPECT_EQ(registry.Keys(), (std::vector<std::string>{"effects/skill", "unit_std"}));

    auto skill = registry.Find("effects/skill");
    ASSERT_TRUE(skill);
    const AnimatorController::State& cast = skill->states.at(0);
    EXPECT_FALSE(cast.loop);
    EXPECT_FLOAT_EQ(cast.length, 2.0f);
    // Asserted, not just expected, because the lines below index into the events.
    ASSERT_EQ(cast.events.size(), 2u);
    EXPECT_EQ(cast.events[0].function, "ANM_Imp");
    EXPECT_EQ(cast.events[0].arg.intValue, 3);
    EXPECT_EQ(registry.Find("unit_std")->states.at(2).speedParameter, "SPD");
    EXPECT_EQ(registry.Find("unit_std.json"), nullptr);
}

struct BrokenCase {
    const char* file;
    const char* entry;
    const char* message;
};

TEST(AnimatorControllerLoading, BrokenFilesReportFileAndEntryAndAreNotRegistered) {
    AnimatorControllerRegistry registry;
    const std::vector<AnimatorLoadError> errors = registry.LoadFolder(Folder("broken"));
    // Seven rows name the same file, bad_entries.json, so loading has to go on after the first
    // fault and collect the rest. An empty entry stands for the file as a whole. Errors beyond
    // these rows do not fail the test.
    const BrokenCase expected[] = {
        {"not_json.json", "", "not valid JSON"},
        {"bad_entries.json", "parameters[0](ST).default", "whole number"},
        {"bad_entries.json", "parameters[1](Mood).type", "expected"},
        {"bad_entries.json", "states[1](Attack).loops", "unknown key"},
        {"bad_entries.json", "states[1](Attack).length", "positive"},
        {"bad_entries.json", "states[1](Attack).events[0].time", "0 to 1"},
        {"bad_entries.json", "states[0](Idle).speedParameter", "not a float"},
        {"bad_entries.json", "transitions[0].to", "unknown state \"Atack\""},
        {"bad_links.json", "defaultState", "unknown state \"Run\""},
        {"bad_links.json", "states[0](Idle).speedParameter", "unknown parameter \"SPEED\""},
        {"bad_links.json", "transitions[0].conditions[0].mode", "does not apply"},
        {"bad_links.json", "transitions[1].exitTime", "any state"},
    };
    for (const BrokenCase& c : expected) {
        EXPECT_TRUE(HasError(errors, c.file, c.entry, c.message))
            << c.file << " " << c.entry << " \"" << c.message << "\" not among:\n"
            << All(errors);
    }
    EXPECT_EQ(registry.Keys(), std::vector<std::string>{"fine"})
        << "a clean file beside broken ones still loads";
}

struct CodeCase {
    const char* name;
    std::function<void(AnimatorController&)> breakIt;
    const char* entry;
};

TEST(AnimatorControllerLoading, ControllersBuiltInCodeAreCheckedTheSameWay) {
    // Builds a fresh controller on each call, so every case below starts from the same valid base
    // and its change cannot leak into the next.
    auto valid = [] {
        AnimatorController c;
        c.parameters.emplace_back().name = "ST";
        for (const char* name : {"Idle", "Walk"}) {
            // This reference holds only until the next emplace_back on the states, so it is filled
            // in before the loop goes round.
            AnimatorController::State& s = c.states.emplace_back();
            s.name = name;
            s.loop = true;
        }
        AnimatorController::Transition& t = c.transitions.emplace_back();
        t.from = "Idle";
        t.to = "Walk";
        t.conditions.emplace_back().parameter = "ST";
        return c;
    };
    // Each change should be refused at the entry named beside it. The first case clears the
    // transitions as well, so that none is left pointing at a removed state. NaN needs a case of
    // its own because every ordered comparison with it is false, so a plain "below zero" test
    // would let it through.
    const CodeCase cases[] = {
        {"noStates", [](AnimatorController& c) { c.states.clear(), c.transitions.clear(); }, "states"},
        {"twinStates", [](AnimatorController& c) { c.states[1].name = "Idle"; }, "states[1](Idle)"},
        {"nanLength", [](AnimatorController& c) { c.states[0].length = std::nanf(""); },
         "states[0](Idle).length"},
        {"negativeSpeed", [](AnimatorController& c) { c.states[0].speed = -1.0f; }, "states[0](Idle).speed"},
        {"unnamedEvent",
         [](AnimatorController& c) {
             // The time of 0.5 is within range, which leaves the missing function name as the
             // fault.
             c.states[0].events.push_back({0.5f, "", {}});
         },
         "states[0](Idle).events[0].function"},
        {"unconditional", [](AnimatorController& c) { c.transitions[0].conditions.clear(); },
         "transitions[0]"},
        {"exitTimeZero",
         [](AnimatorController& c) {
             // The flag is set together with the value, so the transition really uses the exit
             // time of zero that must be refused.
             c.transitions[0].hasExitTime = true;
             c.transitions[0].exitTime = 0.0f;
         },
         "transitions[0].exitTime"},
        {"boolTestOnInt",
         [](AnimatorController& c) {
             c.transitions[0].conditions[0].mode = AnimatorController::ConditionMode::True;
         },
         "transitions[0].conditions[0].mode"},
    };
    AnimatorControllerRegistry registry;
    // Shows that the unchanged base is accepted; without this, the rejections below could have
    // some other cause. It also leaves the one key expected at the end.
    EXPECT_TRUE(registry.Register("anim/valid", valid()).empty());
    for (const CodeCase& c : cases) {
        AnimatorController broken = valid();
        c.breakIt(broken);
        const std::vector<AnimatorLoadError> errors = registry.Register(c.name, std::move(broken));
        // For a controller built in code, the key it was registered under appears as the error's
        // file. The empty message part leaves the wording unchecked.
        EXPECT_TRUE(HasError(errors, c.name, c.entry, "")) << c.name << ":\n" << All(errors);
        EXPECT_EQ(registry.Find(c.name), nullptr) << c.name;
    }
    AnimatorController unresolved = valid();
    // The same content was accepted above by value, but this overload takes a finished shared
    // controller and must turn it down, leaving no key behind.
    EXPECT_FALSE(registry.Register("anim/raw", std::make_shared<const AnimatorController>(unresolved)));
    EXPECT_EQ(registry.Keys(), std::vector<std::string>{"anim/valid"});
}

TEST(AnimatorControllerLoading, MissingFolderIsOneError) {
    AnimatorControllerRegistry registry;
    const std::vector<AnimatorLoadError> errors = registry.LoadFolder(Folder("absent"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].file.find("absent"), std::string::npos);
}

TEST(AnimatorControllerLoading, TheGamesOwnControllersLoadCleanly) {
    AnimatorControllerRegistry registry;
    const std::vector<AnimatorLoadError> errors =
        registry.LoadFolder(AnimatorControllerRegistry::DefaultFolder());
    // A missing folder counts as an error too, so an empty list also shows that the default folder
    // was found.
    EXPECT_TRUE(errors.empty()) << All(errors);
}

TEST(AnimatorControllerLoading, DataFolderCanBeMovedByTheEnvironment) {
    const char* old = std::getenv("DG_DATA_DIR");
    // Copied before the variable changes, because setenv may invalidate the pointer from getenv.
    // Afterwards the pointer is only tested for null.
    const std::string saved = old ? old : "";
    ::setenv("DG_DATA_DIR", "/opt/dungeon-guild/data", 1);
    // Expected rather than asserted, so a mismatch still reaches the restore below. The
    // environment is shared by the whole process, and a variable that was unset must be removed
    // again.
    EXPECT_EQ(AnimatorControllerRegistry::DefaultFolder(), "/opt/dungeon-guild/data/animators");
    if (old) {
        ::setenv("DG_DATA_DIR", saved.c_str(), 1);
    } else {
        ::unsetenv("DG_DATA_DIR");
    }
}

}  // namespace
}  // namespace dg
