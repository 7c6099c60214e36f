#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/NumberPopup.h"
#include "platform/engine/render/WorldDrawList.h"
#include "platform/engine/render/WorldText.h"

namespace dg {
namespace {

TEST(NumberPopupTest, RisesFadesAndGoesOnTheBattleClockAndIsDrawnWithTheWorld) {
    Engine engine;
    GameObject* eye = engine.CreateObject("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographicSize(8.0f);
    Ref<GameObject> popup =
        NumberPopup::Show(engine, {1.0f, 2.0f, 0.0f}, "123", {{1.0f, 0.8f, 0.2f, 1.0f}, 0.5f, 50});
    const WorldText* text = popup->GetComponent<WorldText>();

    // Drawn at once, centred on the anchor, half a unit tall: 60 canvas pixels at 120 to the unit.
    const WorldDrawList first =
        WorldDrawList::Build(engine, *camera, DrawList::CANVAS_WIDTH, DrawList::CANVAS_HEIGHT);
    ASSERT_NE(first.Find(text), nullptr);
    EXPECT_NEAR(first.Find(text)->centre.x, 660.0f, 1e-3f);
    EXPECT_NEAR(first.Find(text)->centre.y, 720.0f, 1e-3f);
    EXPECT_NEAR(first.Find(text)->size.y, 60.0f, 1e-3f);
    EXPECT_EQ(first.Find(text)->sortingOrder, 50);

    // A stopped battle clock holds it where it is.
    // (The scale applies from the next frame: one frame may still move it.)
    engine.SetTimeScale(0.0f);
    engine.RunFor(2.0);
    ASSERT_TRUE(popup.IsAlive());
    EXPECT_NEAR(popup->GetTransform().Position().y, 2.0f, 0.02f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);

    engine.SetTimeScale(1.0f);
    engine.RunFor(NumberPopup::SHOW_SECONDS - 0.1);
    ASSERT_TRUE(popup.IsAlive());
    EXPECT_GT(popup->GetTransform().Position().y, 2.2f);
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    engine.RunFor(0.2 + NumberPopup::FADE_SECONDS / 2.0);
    ASSERT_TRUE(popup.IsAlive());
    EXPECT_LT(text->GetColor().a, 0.9f);
    engine.RunFor(NumberPopup::FADE_SECONDS);
    EXPECT_FALSE(popup.IsAlive());
}

}  // namespace
}  // namespace dg
