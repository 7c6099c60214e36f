#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// A hub of two buttons, a dialog window over the upper half, and a tutorial layer whose dimming mask
// has a hole over the left button. Pixel points: Left (240, 1560), Right (840, 1560), dialog button
// (540, 500), dialog panel elsewhere in (40..1040, 100..900).
class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = UIBuilder::Canvas(engine);
        left = UIBuilder::AddButton(*canvas, "Left", {-300, -600, 200, 100}, "左");
        right = UIBuilder::AddButton(*canvas, "Right", {300, -600, 200, 100});
        // A full-screen picture behind the tutorial's talk, under its mask.
        backdrop = &UIBuilder::AddImage(*canvas, "Backdrop", {0, 0, 1080, 1920})->GetGameObject();
        backdrop->SetActive(false);
        dialog = UIBuilder::AddWindow(*canvas, "Dialog", {0, 460, 1000, 800});
        ok = UIBuilder::AddButton(dialog->GetGameObject(), "Ok", {0, 0, 300, 120});
        layer = UIBuilder::Panel(*canvas, "Tutorial", {0, 0, 1080, 1920});
        GameObject* maskObject = &UIBuilder::AddImage(*layer, "Mask", {0, 0, 1080, 1920})->GetGameObject();
        mask = maskObject->AddComponent<CutoutMask>();
        hole = UIBuilder::Panel(*canvas, "Hole", {-300, -600, 240, 140});
        // The mask's frame round the hole is drawn over the hub's button.
        UIBuilder::AddImage(*maskObject, "Frame", {-300, -600, 240, 140});
        layer->SetActive(false);
    }
    std::string At(Vec2 pixels) {
        const HitTest::Result r = HitTest::At(DrawList::Build(engine), pixels);
        return r.target ? r.target->Name() : (r.hit ? "swallowed by " + r.hit->Name() : "nothing");
    }

    Engine engine;
    Button* left = nullptr;
    Button* right = nullptr;
    UIWindow* dialog = nullptr;
    Button* ok = nullptr;
    GameObject* backdrop = nullptr;
    GameObject* layer = nullptr;
    CutoutMask* mask = nullptr;
    GameObject* hole = nullptr;
};

TEST_F(HitTestTest, APressReachesWhatIsDrawnOnTopThere) {
    EXPECT_EQ(At({240, 1560}), "Left");  // on its label: the text lets it through to the button
    EXPECT_EQ(At({140, 1560}), "Left");  // the very edge
    EXPECT_EQ(At({130, 1560}), "nothing");
    EXPECT_EQ(At({840, 1560}), "Right");
    EXPECT_EQ(At({540, 500}), "nothing");  // the dialog is closed

    dialog->TurnOn();
    EXPECT_EQ(At({540, 500}), "Ok");
    EXPECT_EQ(At({100, 150}), "swallowed by Dialog");  // its panel keeps presses off what lies behind
    EXPECT_EQ(At({840, 1560}), "Right");

    // A holder that shows another object as its window keeps presses only while that window is open.
    GameObject* holder = UIBuilder::Panel(*engine.Root(0), "Holder", {300, -600, 400, 400});
    GameObject* body = UIBuilder::Panel(*holder, "Body", {0, 0, 400, 400});
    auto* held = holder->AddComponent<UIWindow>();
    held->SetTarget(body);
    held->TurnOff();
    EXPECT_EQ(At({840, 1560}), "Right");
    held->TurnOn();
    EXPECT_EQ(At({840, 1560}), "swallowed by Holder");
    held->TurnOff();

    // A full-screen image over everything swallows every press, unless its group lets presses through.
    Image* cover = UIBuilder::AddImage(*engine.Root(0), "Cover", {0, 0, 1080, 1920});
    EXPECT_EQ(At({840, 1560}), "swallowed by Cover");
    cover->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(At({840, 1560}), "Right");
}

TEST_F(HitTestTest, ADimmingMaskLetsPressesThroughItsHoleOnly) {
    layer->SetActive(true);
    EXPECT_EQ(At({240, 1560}), "swallowed by Frame");  // following nothing, the mask has no hole
    mask->Follow(hole);
    EXPECT_EQ(At({240, 1560}), "Left");
    EXPECT_EQ(At({840, 1560}), "swallowed by Mask");

    // A picture under the mask does not stop a press through the hole on its way to the lit button;
    // outside the hole, the mask keeps it off everything.
    backdrop->SetActive(true);
    EXPECT_EQ(At({240, 1560}), "Left");
    EXPECT_EQ(At({840, 1560}), "swallowed by Mask");
    layer->SetActive(false);
    EXPECT_EQ(At({240, 1560}), "swallowed by Backdrop");
}

TEST_F(HitTestTest, APressByPointGoesThroughTheSamePressAsAPressByPath) {
    int lefts = 0;
    left->OnClick().AddListener([&] { ++lefts; });
    Input& input = engine.GetInput();
    input.QueuePressAt({240, 1560});
    input.QueuePressAt({20, 20});
    engine.Step(1.0 / 60.0);
    left->SetInteractable(false);
    input.QueuePressAt({240, 1560});
    engine.Step(1.0 / 60.0);
    layer->SetActive(true);
    mask->Follow(hole);
    left->SetInteractable(true);
    input.QueuePressAt({240, 1560});
    engine.Step(1.0 / 60.0);

    ASSERT_EQ(input.PressResults().size(), 4u);
    EXPECT_EQ(input.PressResults()[0].path, "Canvas/Left");
    EXPECT_EQ(input.PressResults()[0].status, Input::PressStatus::Pressed);
    EXPECT_EQ(input.PressResults()[1].status, Input::PressStatus::NotFound);
    EXPECT_EQ(input.PressResults()[1].path.substr(0, 1), "@");
    EXPECT_EQ(input.PressResults()[2].status, Input::PressStatus::Refused);
    EXPECT_EQ(input.PressResults()[3].status, Input::PressStatus::Pressed);
    EXPECT_EQ(lefts, 2);
}

}  // namespace
}  // namespace dg
