/*
 * Checks the interactive widgets by calling them as game code would and comparing their state, the
 * events they raise and the transforms they move. Windows, sliders and input fields report to
 * listeners inside the very call that changes them, so the tests read their logs straight
 * afterwards without stepping the engine. Many cases turn on what must stay silent: repeated,
 * ignored or cancelled actions. Out-of-range numbers and NaN are fed in to pin down how each
 * widget clamps them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// Compares false with everything, itself included, so a clamp made of plain comparisons can let it
// through.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// --- window -------------------------------------------------------------------------------------

class BoxWindow : public Component {
public:
    std::vector<std::string>& log;
    explicit BoxWindow(std::vector<std::string>& l) : log(l) {}
    // The handlers are registered by name, which is how the window bindings made in the fixture
    // reach them.
    void Awake() override {
        RegisterHandler("PUB_Open", [this](const MessageArg&) { log.push_back("PUB_Open"); });
        RegisterHandler("PUB_Close", [this](const MessageArg&) { log.push_back("PUB_Close"); });
    }
};

class UIWindowTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, because the component holds a
    // reference to this log.
    std::vector<std::string> log;
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    UIWindow* window = UIBuilder::AddWindow(*canvas, "Box", {0, 0, 1080, 1600});
    BoxWindow* box = canvas->AddComponent<BoxWindow>(log);

    void SetUp() override {
        // Binds by handler name on the component, the way a scene would, in contrast to the direct
        // listeners added in the tests.
        window->OnOpened().AddBinding(box, "PUB_Open");
        window->OnClosed().AddBinding(box, "PUB_Close");
    }
};

TEST_F(UIWindowTest, EventsFireInsideTheCallAndOnlyOnAChange) {
    EXPECT_FALSE(window->IsOn());
    // Reads the window from inside its own event: the state must already have changed when
    // listeners run. The binding from SetUp was added earlier and is heard first.
    window->OnOpened().AddListener([&] { log.push_back(window->IsOn() ? "sees on" : "sees off"); });
    window->TurnOn();
    EXPECT_EQ(log, (std::vector<std::string>{"PUB_Open", "sees on"}));
    EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
    window->TurnOn();
    window->TurnOff();
    window->TurnOff();  // closing a closed window must not report a close
    EXPECT_EQ(log, (std::vector<std::string>{"PUB_Open", "sees on", "PUB_Close"}));
    EXPECT_FALSE(window->IsOn());
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
}

TEST_F(UIWindowTest, TurningOnUnderAHiddenParentIsHarmlessAndShowsLater) {
    // A hidden parent keeps the window from being active in the hierarchy, but not from being
    // switched on: the event fires at once, and showing the parent later is enough to reveal the
    // window.
    canvas->SetActive(false);
    window->TurnOn();
    EXPECT_TRUE(window->IsOn());
    EXPECT_FALSE(window->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(log, (std::vector<std::string>{"PUB_Open"}));
    canvas->SetActive(true);
    EXPECT_TRUE(window->GetGameObject().ActiveInHierarchy());
}

TEST_F(UIWindowTest, CloseFromInsideOpenNestsCleanlyAndATargetCanBeAnotherObject) {
    // Closes the window while TurnOn is still raising its event; the close has to complete inside
    // that call and leave the window off when TurnOn returns.
    window->OnOpened().AddListener([&] { window->TurnOff(); });
    window->TurnOn();
    EXPECT_EQ(log, (std::vector<std::string>{"PUB_Open", "PUB_Close"}));
    EXPECT_FALSE(window->IsOn());

    GameObject* panel = UIBuilder::Panel(*canvas, "Panel", {});
    panel->SetActive(false);
    auto* controller = canvas->AddComponent<UIWindow>();
    // From here the controller switches the panel and not the object it sits on, so the canvas
    // stays active.
    controller->SetTarget(panel);
    controller->TurnOn();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(canvas->ActiveSelf());
}

// --- slider -------------------------------------------------------------------------------------

TEST(SliderTest, WritesClampIntoTheRangeAndRoundInWholeSteps) {
    struct Case {
        const char* name;
        bool whole;
        float set;
        float stored;
    };
    // The range is 0 to 10. With whole numbers on, 2.5 goes to the even neighbour 2 and not to 3,
    // and 10.4 ends at the maximum.
    const Case cases[] = {
        {"inside", false, 3.25f, 3.25f},     {"below", false, -2.0f, 0.0f},
        {"above", false, 12.0f, 10.0f},      {"NaN reads minimum", false, NaN, 0.0f},
        {"whole rounds", true, 3.6f, 4.0f},  {"whole half to even", true, 2.5f, 2.0f},
        {"whole above", true, 10.4f, 10.0f},
    };
    Engine engine;
    auto* slider = UIBuilder::AddSlider(*UIBuilder::Canvas(engine), "BGM", {}, 0.0f, 10.0f, false, 5.0f);
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        // Puts each case back to the same start, so that a value left by the one before cannot
        // pass for a result.
        slider->SetValueWithoutNotify(5.0f);
        slider->SetValue(c.set);
        EXPECT_EQ(slider->Value(), c.stored) << c.name;
    }
}

TEST(SliderTest, ListenersHearChangesIncludingOnesFromMovingTheRange) {
    Engine engine;
    auto* slider = UIBuilder::AddSlider(*UIBuilder::Canvas(engine), "SE", {}, 0.0f, 10.0f, true, 7.0f);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float v) { heard.push_back(v); });
    // 7.2 rounds to 7, which the slider already holds, so there is no change to report.
    slider->SetValue(7.2f);  // rounds to the value it has
    slider->SetValue(9.0f);
    // Lowering the maximum pulls the value from 9 to 8, and listeners hear that like any other
    // change.
    slider->SetMaxValue(8.0f);
    slider->SetValueWithoutNotify(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{9.0f, 8.0f}));
    // The value 1 in the range 0 to 8 is 1 / 8 = 0.125; set the other way, 0.5 * 8 gives 4.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.125f);
    slider->SetNormalizedValue(0.5f);
    EXPECT_EQ(slider->Value(), 4.0f);
}

// --- input field --------------------------------------------------------------------------------

TEST(InputFieldTest, KeyboardRoundTripCutsToTheLimitInUtf16Units) {
    Engine engine;
    // The last argument is the character limit, counted in UTF-16 units.
    InputField* field = UIBuilder::AddInputField(*UIBuilder::Canvas(engine), "Name", {}, 3);
    std::vector<std::string> ended;
    field->OnEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });

    EXPECT_FALSE(field->OpenKeyboard()) << "no keyboard installed";
    int opened = 0;
    field->SetKeyboardOpener([&](InputField& f) {
        ++opened;
        EXPECT_EQ(&f, field);
    });
    // An opener is installed but has not been used yet, so text arriving now belongs to no edit
    // and is dropped.
    field->SetTextFromKeyboard("ignored");
    EXPECT_EQ(field->GetText(), "") << "no keyboard open for this field";

    // Pressing the field opens the keyboard through the opener, which is the first of the two
    // openings counted below.
    EXPECT_TRUE(field->Press());
    EXPECT_TRUE(field->IsEditing());
    // The first character and the emoji use up 1 + 2 = 3 units, so the cut falls after the emoji
    // and does not split its surrogate pair.
    field->SetTextFromKeyboard("あ\xF0\x9F\x98\x80いう");  // 1 + 2 + 1 + 1 units
    EXPECT_EQ(field->GetText(), "あ\xF0\x9F\x98\x80");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(ended, (std::vector<std::string>{"あ\xF0\x9F\x98\x80"}));

    field->OpenKeyboard();
    // Cancelling ends the edit without raising the end-edit event, so the log still holds the
    // single entry from before.
    field->CancelKeyboard();
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(opened, 2);

    field->SetTextFromKeyboard("<b>x");  // not editing: ignored
    // Setting text from code needs no open keyboard, unlike the call above it.
    field->SetText("<b>");
    Text* shown = field->TextComponent();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetText(), "<b>");
    // The text component must not read tags, or a typed "<b>" would vanish from view.
    EXPECT_EQ(shown->VisibleText(), "<b>") << "typed text shows as typed";

    field->SetInteractable(false);
    // A field that is not interactable refuses the press and says so through its result.
    EXPECT_FALSE(field->Press());
}

// --- scroll view, canvas group ----------------------------------------------------------------

TEST(ScrollRectTest, NormalizedPositionMovesTheContentAndFollowsItsScrollbar) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    GameObject* view = UIBuilder::Panel(*canvas, "Map", {0, 0, 1000, 1000});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIBuilder::Panel(*view, "Content", {0, 0, 1000, 3000});
    // Content of 3000 in a view of 1000 leaves 2000 to scroll. Position 1 is the top and 0 the
    // bottom, so the content's y is (1 - position) * 2000.
    scroll->SetContent(content);
    EXPECT_EQ(content->GetTransform().AnchoredPosition(), (Vec2{0, 0})) << "starts at the top";

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->GetTransform().AnchoredPosition().y, 2000.0f);
    scroll->SetVerticalNormalizedPosition(NaN);
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    // Horizontal scrolling has not been switched on, so the write must leave the position at 0.
    scroll->SetHorizontalNormalizedPosition(0.7f);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f) << "horizontal scrolling is off";

    auto* bar = UIBuilder::Panel(*view, "Bar", {})->AddComponent<Scrollbar>();
    // On being attached, the bar takes over the view's present position, here the bottom, and does
    // not impose its own.
    scroll->SetVerticalScrollbar(bar);
    EXPECT_EQ(bar->Value(), 0.0f);
    // The link works both ways: moving the bar moves the content to (1 - 0.5) * 2000 = 1000, and
    // scrolling the view to the top sets the bar to 1.
    bar->SetValue(0.5f);
    EXPECT_EQ(content->GetTransform().AnchoredPosition().y, 1000.0f);
    scroll->ScrollToTop();
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_EQ(content->GetTransform().AnchoredPosition().y, 0.0f);
}

TEST(CanvasGroupTest, AlphaClampsAndMultipliesDownTheBranch) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    GameObject* panel = UIBuilder::Panel(*canvas, "Panel", {});
    auto* outer = canvas->AddComponent<CanvasGroup>();
    auto* inner = panel->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    // Clamps to 1, so the panel's effective alpha is 0.5 * 1 = 0.5; unclamped it would come out as
    // 0.75.
    inner->SetAlpha(1.5f);
    EXPECT_EQ(inner->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*panel), 0.5f);
    inner->SetAlpha(NaN);
    EXPECT_EQ(inner->Alpha(), 0.0f);
    inner->SetAlpha(-1.0f);
    EXPECT_EQ(inner->Alpha(), 0.0f);
}

}  // namespace
}  // namespace dg
