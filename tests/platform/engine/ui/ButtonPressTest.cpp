/*
 * Presses buttons and toggles by their path in the scene and checks both the status the input
 * reports and what the press set off. The fixture builds a canvas, an open window and a button
 * that counts its clicks; Tap queues one press, steps one frame and hands back its status. On top
 * of that the tests cover the reasons a press is turned down, handlers bound by name, listeners
 * changed in the middle of a click, and toggles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// A window controller with the handlers scene data binds buttons to.
class PartyWindow : public Component {
public:
    // Slots in the order the calls came, so a test can check the argument and the sequence
    // together.
    std::vector<int> edits;
    int closes = 0;
    void Awake() override {
        // The string is all that links a binding to its method, so it must match the name given to
        // BindHandler, AddBinding or AddButton.
        RegisterHandler("BTN_PartyEdit", &PartyWindow::BTN_PartyEdit);
        RegisterHandler("BTN_Close", &PartyWindow::BTN_Close);
    }
    void BTN_PartyEdit(int slot) { edits.push_back(slot); }
    void BTN_Close() { ++closes; }
};

class ButtonPressTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* canvas = nullptr;
    UIWindow* window = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override { Build(); }
    // Canvas/Win/Btn (with a child Text), the button counting its clicks.
    void Build() {
        // Clearing the scene first lets a test call Build again for each of its cases; the
        // pointers below are then replaced, so older copies of them must not be kept.
        engine.DestroyScene();
        canvas = UIBuilder::Canvas(engine);
        // The last argument has the window open from the start; with it closed, a press on the
        // button reports Inactive.
        window = UIBuilder::AddWindow(*canvas, "Win", {0, 0, 800, 1200}, true);
        button = UIBuilder::AddButton(window->GetGameObject(), "Btn", {0, -400, 300, 120}, "OK");
        clicks = 0;
        button->OnClick().AddListener([this] { ++clicks; });
    }
    // Old results are cleared first, so the single entry left after the step belongs to this
    // press. With no entry the expectation fails and NotFound is returned, which avoids calling
    // front() on an empty vector.
    Input::PressStatus Tap(const std::string& path) {
        engine.GetInput().ClearPressResults();
        engine.GetInput().QueuePress(path);
        engine.Step(FRAME);
        const auto& results = engine.GetInput().PressResults();
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? Input::PressStatus::NotFound : results.front().status;
    }
};

TEST_F(ButtonPressTest, PressByPathReachesTheButtonOrSaysWhyNot) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* path;
        Input::PressStatus status;
        int clicks;
    };
    using S = Input::PressStatus;
    // The arrange steps read button, window and canvas when they run, not when the table is
    // filled, so they act on the widgets Build has just made.
    const std::vector<Case> cases = {
        {"plain press", [] {}, "Canvas/Win/Btn", S::Pressed, 1},
        {"not interactable", [&] { button->SetInteractable(false); }, "Canvas/Win/Btn", S::Refused, 0},
        {"group not interactable",
         [&] { window->GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false); },
         "Canvas/Win/Btn", S::Refused, 0},
        {"group lets taps through", [&] { canvas->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         "Canvas/Win/Btn", S::Refused, 0},
        {"disabled group has no say",
         [&] {
             // Set to refuse before it is disabled, so a press that gets through shows the group
             // was skipped.
             auto* g = canvas->AddComponent<CanvasGroup>();
             g->SetInteractable(false);
             g->SetEnabled(false);
         },
         "Canvas/Win/Btn", S::Pressed, 1},
        {"group below the button does not count",
         [&] { button->GetGameObject().Find("Text")->AddComponent<CanvasGroup>()->SetInteractable(false); },
         "Canvas/Win/Btn", S::Pressed, 1},
        {"window closed", [&] { window->TurnOff(); }, "Canvas/Win/Btn", S::Inactive, 0},
        {"disabled button", [&] { button->SetEnabled(false); }, "Canvas/Win/Btn", S::NotPressable, 0},
        {"no such object", [] {}, "Canvas/Win/Nope", S::NotFound, 0},
        {"not a button", [] {}, "Canvas/Win/Btn/Text", S::NotPressable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each arrange step leaves the scene changed, so every case starts from a fresh one.
        Build();
        c.arrange();
        EXPECT_EQ(Tap(c.path), c.status);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ButtonPressTest, SceneBindingCallsTheNamedHandlerWithItsIntBeforeRunTimeListeners) {
    auto* party = window->GetGameObject().AddComponent<PartyWindow>();
    std::vector<std::string> order;
    button->BindHandler(party, "BTN_PartyEdit", 3);
    button->OnClick().AddBinding(party, "BTN_Close");
    // Records how many edits exist when the listener runs: 1 means the binding has already pushed
    // its slot, 0 would mean the listener came first.
    button->OnClick().AddListener(
        [&] { order.push_back("listener:" + std::to_string(party->edits.size())); });
    Button* second = UIBuilder::AddButton(*canvas, "Slot4", {0, 0, 100, 100}, party, "BTN_PartyEdit", 4);

    EXPECT_EQ(Tap("Canvas/Win/Btn"), Input::PressStatus::Pressed);
    EXPECT_EQ(Tap("Canvas/Slot4"), Input::PressStatus::Pressed);
    EXPECT_EQ(party->edits, (std::vector<int>{3, 4}));
    EXPECT_EQ(party->closes, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"listener:1"})) << "bindings run before listeners";
    EXPECT_EQ(button->FailedBindingCalls(), 0);

    // RemoveAllListeners clears what code added and keeps what scene data bound.
    button->OnClick().RemoveAllListeners();
    // The first tap left this at 1; from zero, any count after the next tap would come from a
    // listener that survived.
    clicks = 0;
    Tap("Canvas/Win/Btn");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(party->edits, (std::vector<int>{3, 4, 3}));

    engine.Destroy(party);
    // The frame lets the destroy take effect before the next tap.
    engine.Step(FRAME);
    // The press itself still counts as Pressed; the lost target shows up in the button's failure
    // count alone.
    EXPECT_EQ(Tap("Canvas/Slot4"), Input::PressStatus::Pressed);
    EXPECT_EQ(second->FailedBindingCalls(), 1) << "a binding to a destroyed target does nothing and says so";
}

TEST_F(ButtonPressTest, ListenersReplacedDuringAClickTakeEffectFromTheNextClick) {
    std::vector<std::string> calls;
    button->OnClick().RemoveAllListeners();
    // This listener removes itself while it runs and then goes on using its captures, so the event
    // has to keep it alive until it returns. The first click still reaches "old2" but not "new";
    // the second reaches just "new".
    button->OnClick().AddListener([&] {
        calls.push_back("old");
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([&] { calls.push_back("new"); });
    });
    button->OnClick().AddListener([&] { calls.push_back("old2"); });
    Tap("Canvas/Win/Btn");
    Tap("Canvas/Win/Btn");
    EXPECT_EQ(calls, (std::vector<std::string>{"old", "old2", "new"}));
}

TEST_F(ButtonPressTest, ToggleFlipsOnPressAndTellsListenersOfChangesOnly) {
    Toggle* toggle = UIBuilder::AddToggle(*canvas, "Tap", {0, 0, 80, 80}, true);
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    // The toggle was built switched on, so this changes nothing and must not be heard.
    toggle->SetIsOn(true);
    EXPECT_EQ(Tap("Canvas/Tap"), Input::PressStatus::Pressed);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetInteractable(false);
    EXPECT_EQ(Tap("Canvas/Tap"), Input::PressStatus::Refused);
    EXPECT_FALSE(toggle->IsOn());
    // One entry for three attempts: the flip by the first tap. The repeated value and the refused
    // tap add none.
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace dg
