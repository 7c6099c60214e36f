/*
 * Plays a list of scenario commands against a running game and stops at the first that fails. Run
 * hands the commands to Execute one by one; Execute acts through the ScenarioHost and judges the
 * outcome from the engine, the draw list or the saved values. Time passes only in Frame, which
 * steps the host and adds the step to m_elapsed, so waits and timeouts count game seconds, not
 * real ones. Fail puts the reason into m_failure for Run to print. Tap, ScrollTo and Readable
 * build a fresh DrawList whenever they need positions, because frames move things.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <ostream>

#include "app/ScenarioHost.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollGesture.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

// Tap and ScrollTo use these words for their own checks too, before any input is sent, so a
// missing object reads the same whether the runner or the input noticed it.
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

// Where a finger presses the object: the centre of the part of its drawn rectangle that shows inside
// the canvas and its viewport. Nothing when it draws nothing a press could stop at, or none of that shows.
std::optional<Vec2> TapPoint(const DrawList& list, const GameObject& object) {
    const CanvasRect canvas{0.0f, 0.0f, DrawList::CANVAS_WIDTH, DrawList::CANVAS_HEIGHT};
    // The first item of the object that still shows wins; later ones are not merged in.
    for (const DrawList::Item& item : list.Items()) {
        if (item.object != &object || !item.blocksPresses) {
            continue;
        }
        // A button at y 0 to 100 whose viewport starts at y 60 shows 40 pixels, so the press lands
        // at y 80 and not at the hidden centre, y 50.
        const CanvasRect shown = item.rect.Intersect(item.clip).Intersect(canvas);
        if (shown.width > 0.0f && shown.height > 0.0f) {
            return Vec2{shown.x + shown.width / 2.0f, shown.y + shown.height / 2.0f};
        }
    }
    return std::nullopt;
}

std::string PointText(Vec2 p) {
    char text[64];
    // Whole pixels are enough for a message; snprintf cuts the text at the buffer's size instead
    // of writing past it.
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
    return text;
}

// What a press that missed its object reached instead.
std::string Reached(const HitTest::Result& hit) {
    // The target, an object that would take the press, is named first; without one, the drawn
    // object that stopped the press explains the miss.
    if (hit.target != nullptr) {
        return "reaches " + hit.target->Path() + " instead";
    }
    if (hit.hit != nullptr) {
        return "is swallowed by " + hit.hit->Path() + ", drawn over it";
    }
    return "reaches nothing";
}

}  // namespace

// Escapes newlines and double quotes so that a value stays on one line of output; other
// characters, backslashes included, pass unchanged. The tree dump uses it as well, which is why it
// stands outside the unnamed namespace.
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
        // Later commands usually build on the state left by earlier ones, so nothing runs after a
        // failure.
        if (!Execute(cmd)) {
            m_out << "scenario failed: " << m_failure << '\n';
            return 1;
        }
    }
    return 0;
}

// The sole place where m_elapsed grows. It adds the requested step, not measured time, so a script
// takes the same number of frames on a fast and a slow machine.
void ScenarioRunner::Frame() {
    m_host.StepFrame(m_frameDelta);
    m_elapsed += m_frameDelta;
}

bool ScenarioRunner::Tap(const ScenarioCommand& cmd) {
    // A tap is a finger's press: at the centre of what shows of the object, through the hit test, so
    // whatever is drawn over the object takes it instead, as it would from a person.
    Engine& engine = m_host.GetEngine();
    const std::string head = "tap " + cmd.path + ": ";
    GameObject* target = engine.Find(cmd.path);
    if (target == nullptr) {
        return Fail(cmd, head + PressStatusText(Input::PressStatus::NotFound));
    }
    if (!target->ActiveInHierarchy()) {
        return Fail(cmd, head + PressStatusText(Input::PressStatus::Inactive));
    }
    GameObject* owner = nullptr;
    // The button must sit on the named object itself. One found with a different owner is refused,
    // so a script has to name the object that really takes the press.
    if (HitTest::PressableOf(*target, owner) == nullptr || owner != target) {
        return Fail(cmd, head + PressStatusText(Input::PressStatus::NotPressable));
    }
    const DrawList list = DrawList::Build(engine);
    const std::optional<Vec2> point = TapPoint(list, *target);
    if (!point) {
        return Fail(cmd, head + "nothing of it is drawn where a press could land");
    }
    // The hit test runs before the press is sent: a covered button then fails with the name of
    // what covers it, and the game's state is left untouched.
    const HitTest::Result hit = HitTest::At(list, *point);
    if (hit.target != target) {
        return Fail(cmd, head + "a press at " + PointText(*point) + " " + Reached(hit));
    }

    // Copied before the frame, since the press may destroy the object or change the scene; target
    // is not used after this.
    const std::string path = target->Path();
    // Without this, front() below could return the result of an earlier press.
    engine.GetInput().ClearPressResults();
    m_host.PressAt(*point);
    // The press only waits in a queue until a frame handles it, so the results are read after this
    // step.
    Frame();
    const auto& results = engine.GetInput().PressResults();
    if (results.empty()) {
        return Fail(cmd, head + "the press was not delivered");
    }
    if (results.front().status != Input::PressStatus::Pressed) {
        return Fail(cmd, head + results.front().path + ": " + PressStatusText(results.front().status));
    }
    // The layout can change between the hit test and the frame's handling of the press, so the
    // object that was really pressed is compared by path.
    if (results.front().path != path) {
        return Fail(cmd, head + "pressed " + results.front().path + " instead");
    }
    return true;
}

// Drags the view step by step until the object is in sight, measuring again after each frame. It
// succeeds without a drag when the object already shows.
bool ScenarioRunner::ScrollTo(const ScenarioCommand& cmd) {
    Engine& engine = m_host.GetEngine();
    const std::string head = "scroll-to " + cmd.path + ": ";
    GameObject* target = engine.Find(cmd.path);
    if (target == nullptr) {
        return Fail(cmd, head + PressStatusText(Input::PressStatus::NotFound));
    }
    if (!target->ActiveInHierarchy()) {
        return Fail(cmd, head + PressStatusText(Input::PressStatus::Inactive));
    }
    if (ScrollGesture::ViewportOf(*target) == nullptr) {
        return Fail(cmd, head + "it is in no scroll view or list");
    }
    // Where the object and what is drawn below it lie, and the viewport they show through.
    const auto where = [&](CanvasRect& rect, CanvasRect& clip) {
        bool any = false;
        const DrawList list = DrawList::Build(engine);
        for (const DrawList::Item& item : list.Items()) {
            if (!item.object->IsChildOf(*target)) {
                continue;
            }
            // The rectangle grows over the object and its drawn descendants, while the clip stays
            // that of the first item found.
            rect = any ? rect.Union(item.rect) : item.rect;
            clip = any ? clip : item.clip;
            any = true;
        }
        return any;
    };
    // A drag moves the view by less than the viewport's height, so each one keeps the finger inside it.
    constexpr int MAX_DRAGS = 40;
    // Half a pixel of tolerance, so that rounding in the layout does not cause another drag.
    constexpr float SLACK = 0.5f;
    // The bound is inclusive: 40 drags need 41 looks, the last one to judge the result of the
    // final drag.
    for (int drag = 0; drag <= MAX_DRAGS; ++drag) {
        CanvasRect rect;
        CanvasRect clip;
        if (!where(rect, clip)) {
            return Fail(cmd, head + "nothing of it is drawn");
        }
        const float top = clip.y;
        const float bottom = clip.y + clip.height;
        const bool fits = rect.height <= clip.height + SLACK;
        // An object that fits must lie wholly inside the viewport. A taller one never can, so it
        // counts as in view once it fills the viewport from top to bottom.
        if (fits ? rect.y >= top - SLACK && rect.y + rect.height <= bottom + SLACK
                 : rect.y <= top + SLACK && rect.y + rect.height >= bottom - SLACK) {
            return true;
        }
        if (drag == MAX_DRAGS) {
            break;
        }
        // Bring the object's centre to the viewport's middle, a drag of at most 40 % of its height.
        const float reach = clip.height * 0.4f;
        // With a viewport from y 200 to 700 the middle is 450 and the reach 200. An object centred
        // at y 1000 asks for -550, which is clamped to -200: the finger goes up from 450 to 250,
        // still inside the viewport.
        const float dy = std::clamp((top + bottom) / 2.0f - (rect.y + rect.height / 2.0f), -reach, reach);
        m_host.DragAt({clip.x + clip.width / 2.0f, (top + bottom) / 2.0f}, dy);
        Frame();
        CanvasRect after;
        CanvasRect unused;
        // An exact comparison is meant here: a view that did not move gives the same y again, and
        // further drags would change nothing. If the object is no longer drawn, the next round
        // reports that.
        if (where(after, unused) && after.y == rect.y) {
            return Fail(cmd,
                        head + "the view does not move (its end is reached or the drag lands elsewhere)");
        }
    }
    return Fail(cmd, head + "still not in view after " + std::to_string(MAX_DRAGS) + " drags");
}

// Checks the texts drawn under the object one by one: large enough for their font, inside the
// canvas and not covered. Blank texts are skipped, and an active object with no text under it
// passes.
bool ScenarioRunner::Readable(const ScenarioCommand& cmd) {
    Engine& engine = m_host.GetEngine();
    const GameObject* root = engine.Find(cmd.path);
    if (root == nullptr || !root->ActiveInHierarchy()) {
        return Fail(cmd, "expectation failed: " + cmd.path + " is not shown");
    }
    constexpr float SLACK = 0.5f;  // rounding of centred rectangles
    const CanvasRect canvas{0.0f, 0.0f, DrawList::CANVAS_WIDTH, DrawList::CANVAS_HEIGHT};
    const auto inside = [](const CanvasRect& r, const CanvasRect& area) {
        return r.x >= area.x - SLACK && r.y >= area.y - SLACK &&
               r.x + r.width <= area.x + area.width + SLACK && r.y + r.height <= area.y + area.height + SLACK;
    };
    const DrawList list = DrawList::Build(engine);
    const auto& items = list.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawList::Item& item = items[i];
        const auto* text = dynamic_cast<const Text*>(item.widget);
        // A text of nothing but spaces and newlines has nothing to read.
        if (text == nullptr || text->GetText().find_first_not_of(" \n") == std::string::npos) {
            continue;
        }
        if (!item.object->IsChildOf(*root)) {
            continue;
        }
        const std::string what = item.object->Path() + " " + QuoteForMessage(text->GetText());
        // The rectangle must hold at least one line: font size 30 passes at a height of 29.5 and
        // fails at 29.4.
        if (text->FontSize() <= 0 || item.rect.height + SLACK < static_cast<float>(text->FontSize())) {
            return Fail(cmd, "expectation failed: " + what + " has font size " +
                                 std::to_string(text->FontSize()) + " in a rectangle " +
                                 PointText({item.rect.width, item.rect.height}) + " wide and high");
        }
        // The rows of a list or scroll view at the edge of its viewport, or beyond it, are scrolled past,
        // not shown to be read.
        if (!inside(item.rect, item.clip) && ScrollGesture::ViewportOf(*item.object) != nullptr) {
            continue;
        }
        if (!inside(item.rect, canvas)) {
            return Fail(cmd, "expectation failed: " + what + " is drawn at " +
                                 PointText({item.rect.x, item.rect.y}) + ", outside the canvas");
        }
        const Vec2 centre{item.rect.x + item.rect.width / 2.0f, item.rect.y + item.rect.height / 2.0f};
        // Items are listed in drawing order, so only those after the text can cover it.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const DrawList::Item& over = items[j];
            const auto* picture = dynamic_cast<const Image*>(over.widget);
            // Only a nearly opaque image over the text's centre counts as a cover. An item alpha
            // of 0.5 with a colour alpha of 1 gives 0.5, a tint the text still shows through; an
            // image over a corner alone is let pass.
            if (picture == nullptr || over.alpha * picture->GetColor().a < 0.99f ||
                !over.rect.Intersect(over.clip).Contains(centre)) {
                continue;
            }
            return Fail(cmd, "expectation failed: " + what + " is covered by " + over.object->Path());
        }
    }
    return true;
}

// Returns false in every case, so that a caller can record the reason and leave in one statement.
bool ScenarioRunner::Fail(const ScenarioCommand& cmd, const std::string& why) {
    m_failure = "line " + std::to_string(cmd.line) + " (" + cmd.source + "): " + why;
    return false;
}

// Fills why before the comparison is made, so it may hold text even when the condition is true;
// callers use it only on false.
bool ScenarioRunner::Holds(const ScenarioCommand& cmd, std::string& why) {
    using C = ScenarioCommand::Condition;
    // For this condition path holds a scene name, not an object path, so it is settled before the
    // object lookup.
    if (cmd.condition == C::Scene) {
        const std::string& active = m_host.GetEngine().Scenes().ActiveSceneName();
        why = "the scene is " + QuoteForMessage(active);
        return active == cmd.path;
    }
    GameObject* object = m_host.GetEngine().Find(cmd.path);
    // A missing object fails every remaining condition, Inactive included: being absent does not
    // count as being inactive.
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
        // Scene was answered above; both are listed so that the switch names each condition.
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
                             cmd.kind != K::ExpectReadable && cmd.kind != K::ExpectPref &&
                             cmd.kind != K::Dump && cmd.kind != K::DumpSave && cmd.kind != K::FrameDelta &&
                             cmd.kind != K::ServerClock && cmd.kind != K::BackendFault;
    // Commands that only read, or that set something up without a frame, stay allowed after the
    // quit.
    if (needsFrames && m_host.QuitRequested()) {
        return Fail(cmd, "the game has quit");
    }
    switch (cmd.kind) {
        case K::FrameDelta:
            m_frameDelta = cmd.number;
            return true;
        case K::Wait: {
            double until = m_elapsed + cmd.number;
            // The wait is rounded up to whole frames: 0.04 s at 1/60 s a frame takes 3. The 1e-9
            // keeps a rounding error in the sum from costing one frame more. A quit ends the wait
            // without failing it; the next command that needs frames then reports the quit.
            while (m_elapsed + 1e-9 < until && !m_host.QuitRequested()) {
                Frame();
            }
            return true;
        }
        case K::WaitUntil: {
            double deadline = m_elapsed + cmd.timeout;
            std::string why;
            // The condition is tested before the deadline, so one that already holds passes
            // without a frame, and one that comes true on the last frame still passes.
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
        case K::ScrollTo:
            return ScrollTo(cmd);
        case K::Back:
            m_host.PressBack();
            // The key is only queued by the host; this frame lets the game react before the next
            // command looks.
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
            // The host may have only queued the keystrokes, so a frame has to pass before their
            // effect can be expected.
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
            // A selector narrows the comparison to one part of the stored value; without it the
            // whole text is compared.
            if (!cmd.selector.empty()) {
                std::string error;
                value = SelectInSavedValue(*value, cmd.selector, error);
                if (!value) {
                    return Fail(cmd, "expectation failed: " + cmd.path + ": " + error);
                }
            }
            // The comparison is by text, not by number: 1 and 1.0 differ.
            if (*value != cmd.value) {
                return Fail(cmd, "expectation failed: " + cmd.path + cmd.selector + " is " +
                                     QuoteForMessage(*value) + ", expected " + QuoteForMessage(cmd.value));
            }
            return true;
        }
        case K::ExpectReadable:
            return Readable(cmd);
        case K::Dump:
            m_out << m_host.DumpTree(cmd.path);
            return true;
        case K::DumpSave: {
            const auto value = m_host.ReadSave(cmd.path);
            // An absent key is printed as such and is no failure, unlike in ExpectSave.
            m_out << "save " << cmd.path << (value ? " = " + *value : std::string(" (absent)")) << '\n';
            return true;
        }
    }
    return Fail(cmd, "unknown command");
}

}  // namespace dg
