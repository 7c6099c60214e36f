#include "app/ScenarioRunner.h"

#include <ostream>

#include "app/ScenarioHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"

namespace dg {
namespace {

const char* PressStatusText(Input::PressStatus s) {
    switch (s) {
        case Input::PressStatus::Pressed:
            return "pressed";
        case Input::PressStatus::NotFound:
            return "no object at that path";
        case Input::PressStatus::Inactive:
            return "the object is not active";
        case Input::PressStatus::NotPressable:
            return "the object has no button";
        case Input::PressStatus::Refused:
            return "the button is not interactable";
    }
    return "unknown";
}

}  // namespace

std::string QuoteForMessage(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '"') {
            out += "\\\"";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

int ScenarioRunner::Run(const std::vector<ScenarioCommand>& commands) {
    for (const auto& cmd : commands) {
        if (!Execute(cmd)) {
            m_out << "scenario failed: " << m_failure << '\n';
            return 1;
        }
    }
    return 0;
}

void ScenarioRunner::Frame() {
    m_host.StepFrame(m_frameDelta);
    m_elapsed += m_frameDelta;
}

bool ScenarioRunner::Tap(const ScenarioCommand& cmd) {
    Engine& engine = m_host.GetEngine();
    // Where a finger would press: the centre of the object's drawn rectangle, and what it reaches there.
    const DrawList list = DrawList::Build(engine);
    const GameObject* target = engine.Find(cmd.path);
    const DrawList::Item* drawn = nullptr;
    for (const auto& item : list.Items()) {
        if (item.object == target && item.blocksPresses) {
            drawn = &item;
            break;
        }
    }
    const Vec2 centre =
        drawn ? Vec2{drawn->rect.x + drawn->rect.width / 2.0f, drawn->rect.y + drawn->rect.height / 2.0f}
              : Vec2{-1.0f, -1.0f};
    if (target != nullptr) {
        const HitTest::Result hit = HitTest::At(list, centre);
        if (drawn == nullptr) {
            m_missedByPoint.push_back(cmd.path + " -> not drawn");
        } else if (hit.target != target) {
            m_missedByPoint.push_back(cmd.path + " -> " +
                                      (hit.target ? hit.target->Path()
                                       : hit.hit  ? "swallowed by " + hit.hit->Path()
                                                  : "nothing"));
        }
    }

    engine.GetInput().ClearPressResults();
    if (m_tapMode == TapMode::ByPoint) {
        m_host.PressAt(centre);
    } else {
        engine.GetInput().QueuePress(cmd.path);
    }
    Frame();
    const auto& results = engine.GetInput().PressResults();
    if (results.empty()) {
        return Fail(cmd, "the press was not delivered");
    }
    if (results.front().status != Input::PressStatus::Pressed) {
        return Fail(cmd, std::string("tap ") + cmd.path + ": " + PressStatusText(results.front().status));
    }
    if (m_tapMode == TapMode::ByPoint && (target == nullptr || results.front().path != target->Path())) {
        return Fail(cmd, "tap " + cmd.path + ": pressed " + results.front().path + " instead");
    }
    return true;
}

bool ScenarioRunner::Fail(const ScenarioCommand& cmd, const std::string& why) {
    m_failure = "line " + std::to_string(cmd.line) + " (" + cmd.source + "): " + why;
    return false;
}

bool ScenarioRunner::Holds(const ScenarioCommand& cmd, std::string& why) {
    using C = ScenarioCommand::Condition;
    if (cmd.condition == C::Scene) {
        const std::string& active = m_host.GetEngine().Scenes().ActiveSceneName();
        why = "the scene is " + QuoteForMessage(active);
        return active == cmd.path;
    }
    GameObject* object = m_host.GetEngine().Find(cmd.path);
    if (!object) {
        why = "no object at " + cmd.path;
        return false;
    }
    switch (cmd.condition) {
        case C::Active:
            why = "the object is inactive";
            return object->ActiveInHierarchy();
        case C::Inactive:
            why = "the object is active";
            return !object->ActiveInHierarchy();
        case C::TextEquals:
        case C::TextContains: {
            auto text = m_host.ReadText(*object);
            if (!text) {
                why = "the object shows no text";
                return false;
            }
            why = "text is " + QuoteForMessage(*text);
            return cmd.condition == C::TextEquals ? *text == cmd.value
                                                  : text->find(cmd.value) != std::string::npos;
        }
        case C::Scene:
        case C::None:
            break;
    }
    why = "no condition";
    return false;
}

bool ScenarioRunner::Execute(const ScenarioCommand& cmd) {
    using K = ScenarioCommand::Kind;
    Engine& engine = m_host.GetEngine();
    // Once the game has quit no frame runs; what it saved can still be read.
    const bool needsFrames = cmd.kind != K::Expect && cmd.kind != K::ExpectSave &&
                             cmd.kind != K::ExpectPref && cmd.kind != K::Dump && cmd.kind != K::DumpSave &&
                             cmd.kind != K::FrameDelta && cmd.kind != K::ServerClock &&
                             cmd.kind != K::BackendFault;
    if (needsFrames && m_host.QuitRequested()) {
        return Fail(cmd, "the game has quit");
    }
    switch (cmd.kind) {
        case K::FrameDelta:
            m_frameDelta = cmd.number;
            return true;
        case K::Wait: {
            double until = m_elapsed + cmd.number;
            while (m_elapsed + 1e-9 < until && !m_host.QuitRequested()) {
                Frame();
            }
            return true;
        }
        case K::WaitUntil: {
            double deadline = m_elapsed + cmd.timeout;
            std::string why;
            while (!Holds(cmd, why)) {
                if (m_elapsed + 1e-9 >= deadline) {
                    return Fail(cmd, "timed out after " + std::to_string(cmd.timeout) + " s: " + why);
                }
                if (m_host.QuitRequested()) {
                    return Fail(cmd, "the game quit while waiting: " + why);
                }
                Frame();
            }
            return true;
        }
        case K::Tap:
            return Tap(cmd);
        case K::Back:
            m_host.PressBack();
            Frame();
            return true;
        case K::Pause:
        case K::Resume:
            engine.GetInput().QueueApplicationPause(cmd.kind == K::Pause);
            Frame();
            return true;
        case K::Type: {
            std::string error;
            if (!m_host.TypeIntoKeyboard(cmd.value, error)) {
                return Fail(cmd, error);
            }
            Frame();
            return true;
        }
        case K::ServerClock: {
            std::string error;
            if (!m_host.MoveServerClock(cmd.number, error)) {
                return Fail(cmd, error);
            }
            return true;
        }
        case K::BackendFault: {
            std::string error;
            if (!m_host.InjectBackendFault(cmd.path, cmd.value, error)) {
                return Fail(cmd, error);
            }
            return true;
        }
        case K::Expect: {
            std::string why;
            if (!Holds(cmd, why)) {
                return Fail(cmd, "expectation failed: " + why);
            }
            return true;
        }
        case K::ExpectSave:
        case K::ExpectPref: {
            const bool save = cmd.kind == K::ExpectSave;
            auto value = save ? m_host.ReadSave(cmd.path) : m_host.ReadPref(cmd.path);
            if (!value) {
                return Fail(cmd, std::string("expectation failed: no ") +
                                     (save ? "saved value" : "preference") + " under " + cmd.path);
            }
            if (!cmd.selector.empty()) {
                std::string error;
                value = SelectInSavedValue(*value, cmd.selector, error);
                if (!value) {
                    return Fail(cmd, "expectation failed: " + cmd.path + ": " + error);
                }
            }
            if (*value != cmd.value) {
                return Fail(cmd, "expectation failed: " + cmd.path + cmd.selector + " is " +
                                     QuoteForMessage(*value) + ", expected " + QuoteForMessage(cmd.value));
            }
            return true;
        }
        case K::Dump:
            m_out << m_host.DumpTree(cmd.path);
            return true;
        case K::DumpSave: {
            const auto value = m_host.ReadSave(cmd.path);
            m_out << "save " << cmd.path << (value ? " = " + *value : std::string(" (absent)")) << '\n';
            return true;
        }
    }
    return Fail(cmd, "unknown command");
}

}  // namespace dg
