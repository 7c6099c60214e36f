/*
 * Checks which presses by path a full-screen mask with a hole lets through. The fixture puts two
 * hub buttons under the mask and one above it, and Press sends a single press through one frame
 * and returns its status. The tests then vary what the mask follows, where the hole lies and
 * whether the mask is active.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CutoutMask.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg {
namespace {

// Canvas: two buttons of the hub, then a layer with the mask (and a hole over the left button) and a
// next button drawn over the mask.
class CutoutMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = UIBuilder::Canvas(engine);
        GameObject* hub = UIBuilder::Panel(*canvas, "Hub", {0, -600, 1080, 400});
        left = UIBuilder::AddButton(*hub, "Left", {-300, 0, 200, 100});
        right = UIBuilder::AddButton(*hub, "Right", {300, 0, 200, 100});
        left->OnClick().AddListener([this] { ++leftClicks; });
        right->OnClick().AddListener([this] { ++rightClicks; });
        GameObject* layer = UIBuilder::Panel(*canvas, "Layer", {0, 0, 1080, 1920});
        GameObject* maskObject = UIBuilder::Panel(*layer, "Mask", {0, 0, 1080, 1920});
        mask = maskObject->AddComponent<CutoutMask>();
        // On the canvas the left button is centred at (-300, -600 + 0), the same point as the
        // hole, which is 20 units wider on every side.
        hole = UIBuilder::Panel(*maskObject, "Hole", {-300, -600, 240, 140});
        Button* next = UIBuilder::AddButton(*layer, "Next", {0, 0, 200, 100});
        next->OnClick().AddListener([this] { ++nextClicks; });
        engine.Step(1.0 / 60.0);
    }
    Input::PressStatus Press(const std::string& path) {
        engine.GetInput().ClearPressResults();
        engine.GetInput().QueuePress(path);
        engine.Step(1.0 / 60.0);
        // Results were cleared before the press was queued, so the last entry is its own.
        return engine.GetInput().PressResults().back().status;
    }

    Engine engine;
    CutoutMask* mask = nullptr;
    GameObject* hole = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0, rightClicks = 0, nextClicks = 0;
};

TEST_F(CutoutMaskTest, OnlyTheButtonUnderTheHoleAndThoseOverTheMaskPass) {
    mask->Follow(hole);
    EXPECT_EQ(Press("Canvas/Hub/Right"), Input::PressStatus::Refused);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_EQ(Press("Canvas/Hub/Left"), Input::PressStatus::Pressed);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(Press("Canvas/Layer/Next"), Input::PressStatus::Pressed);
    EXPECT_EQ(nextClicks, 1);
}

TEST_F(CutoutMaskTest, FollowingNothingOrAHoleElsewhereRefusesTheHub) {
    // Follow has not been called yet, so the mask covers the whole hub.
    EXPECT_EQ(Press("Canvas/Hub/Left"), Input::PressStatus::Refused);
    EXPECT_EQ(Press("Canvas/Layer/Next"), Input::PressStatus::Pressed);
    // Moves the hole over the right button, so the two hub buttons swap roles.
    hole->GetTransform().SetAnchoredPosition({300, -600});
    mask->Follow(hole);
    EXPECT_EQ(Press("Canvas/Hub/Left"), Input::PressStatus::Refused);
    EXPECT_EQ(Press("Canvas/Hub/Right"), Input::PressStatus::Pressed);
}

TEST_F(CutoutMaskTest, AHiddenMaskLetsEveryPressThrough) {
    mask->GetGameObject().SetActive(false);
    EXPECT_EQ(Press("Canvas/Hub/Right"), Input::PressStatus::Pressed);
    mask->GetGameObject().SetActive(true);
    // Nothing but the mask's active state changed between the two presses, and the refused one
    // leaves the click count at 1.
    EXPECT_EQ(Press("Canvas/Hub/Right"), Input::PressStatus::Refused);
    EXPECT_EQ(rightClicks, 1);
}

}  // namespace
}  // namespace dg
