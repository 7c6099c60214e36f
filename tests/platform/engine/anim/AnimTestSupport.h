#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/anim/AnimatorControllerLoader.h"

namespace dg::animtest {

inline std::filesystem::path Fixtures() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures";
}

// A controller from JSON text; the test fails when it does not load.
inline std::shared_ptr<const AnimatorController> Controller(const std::string& json) {
    AnimatorControllerLoader::Result r = AnimatorControllerLoader::Parse(json, "test");
    for (const AnimatorLoadError& e : r.errors) {
        ADD_FAILURE() << e.ToString();
    }
    return r.controller;
}

// What the recorders heard, kept outside the objects so it outlives them.
struct Call {
    std::string function;
    std::int64_t frame;
    MessageArg arg;
};
using Log = std::vector<Call>;

inline int Count(const Log& log, const std::string& function) {
    int n = 0;
    for (const Call& c : log) {
        n += c.function == function ? 1 : 0;
    }
    return n;
}

// "Start Mid End", or with frames "Start@1 Mid@4 End@8".
inline std::string Sequence(const Log& log, bool withFrames = false) {
    std::string out;
    for (const Call& c : log) {
        out += (out.empty() ? "" : " ") + c.function;
        if (withFrames) {
            out += "@" + std::to_string(c.frame);
        }
    }
    return out;
}

// Answers the named events by logging them with the frame they came in, then runs an optional action
// (handlers that act on the scene).
class Recorder : public Component {
public:
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::function<void(const std::string&, const MessageArg&)> action;

    void Listen(const std::vector<std::string>& functions) {
        for (const std::string& f : functions) {
            RegisterHandler(f, [this, f](const MessageArg& arg) {
                log->push_back({f, GetEngine().GetTime().FrameCount(), arg});
                if (action) {
                    action(f, arg);
                }
            });
        }
    }
};

// One animated object: an animator on `controller` plus a recorder listening to `functions`.
struct Animated {
    GameObject* object = nullptr;
    Animator* animator = nullptr;
    Recorder* recorder = nullptr;
};

inline Animated MakeAnimated(Engine& engine, const std::shared_ptr<const AnimatorController>& controller,
                             const std::vector<std::string>& functions, GameObject* parent = nullptr) {
    Animated a;
    a.object = engine.CreateObject("Body", parent);
    a.animator = a.object->AddComponent<Animator>();
    EXPECT_TRUE(a.animator->SetController(controller));
    a.recorder = a.object->AddComponent<Recorder>();
    a.recorder->Listen(functions);
    return a;
}

}  // namespace dg::animtest
