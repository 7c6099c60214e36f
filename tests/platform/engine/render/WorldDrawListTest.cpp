/*
 * Builds draw lists from small scenes and checks where sprites land on the canvas, which are left
 * out and in what order they are drawn. A list is a result of one Build call for one camera and
 * one target size, so a test that moves something builds again. Transforms give position,
 * mirroring and rotation, the sprite gives size and pivot, and the camera turns world units into
 * pixels. An optional lookup can replace a sprite's size with that of its art.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/WorldDrawList.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {
namespace {

// 1080 by 1920 at 120 pixels to the unit; the camera's position falls on the middle (540, 960),
// and canvas y grows downwards while world y grows upwards.
constexpr float W = DrawList::CANVAS_WIDTH;
constexpr float H = DrawList::CANVAS_HEIGHT;

// A camera at (10, 1.4) seeing 8 units above and below: 120 canvas pixels to the unit.
Camera* AddCamera(Engine& engine) {
    GameObject* o = engine.CreateObject("Camera");
    o->GetTransform().SetPosition({10.0f, 1.4f, -10.0f});
    auto* camera = o->AddComponent<Camera>();
    // Half the height of the view: 16 units fill the 1920 pixels, which gives the 120, and the
    // 1080 pixels of width show 9 units.
    camera->SetOrthographicSize(8.0f);
    return camera;
}

// `at` is relative to the parent, or to the world without one. `size` is in world units; `pivot`
// is the fraction of the rectangle, from its lower left corner, that sits on the position, so
// {0.5, 0} stands a sprite on its feet.
SpriteRenderer* AddSprite(Engine& engine, const std::string& name, Vec3 at, Vec2 size, Vec2 pivot,
                          GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->GetTransform().SetLocalPosition(at);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetSize(size);
    s->SetPivot(pivot);
    return s;
}

// Object names in drawing order, so that a whole list can be compared at once.
std::vector<std::string> Names(const WorldDrawList& list) {
    std::vector<std::string> out;
    for (const auto& item : list.Items()) {
        out.push_back(item.object->Name());
    }
    return out;
}

TEST(WorldDrawListTest, ProjectsSpritesThroughTheCameraToCanvasPixels) {
    Engine engine;
    const Camera* camera = AddCamera(engine);
    // A member standing on its feet, a monster mirrored by its parent to face the party, and a projectile
    // turned a quarter round in flight.
    SpriteRenderer* member = AddSprite(engine, "Member", {9.0f, 0.0f, 0.0f}, {0.8f, 1.2f}, {0.5f, 0.0f});
    GameObject* facing = engine.CreateObject("Facing");
    facing->GetTransform().SetLocalPosition({14.0f, -0.2f, 0.0f});
    facing->GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // Placed at its parent's origin, so both its position and its mirroring come from Facing.
    SpriteRenderer* monster = AddSprite(engine, "Monster", {}, {1.0f, 1.2f}, {0.25f, 0.0f}, facing);
    SpriteRenderer* shot = AddSprite(engine, "Shot", {12.0f, 0.8f, 0.0f}, {0.5f, 0.2f}, {0.5f, 0.5f});
    shot->GetGameObject().GetTransform().SetLocalRotation(90.0f);

    const WorldDrawList list = WorldDrawList::Build(engine, *camera, W, H);
    // `centre` and `size` describe the sprite before rotation, while `bounds` is the upright box
    // around the turned sprite, given by its top left corner. The shot shows the difference: size
    // 60 x 24, bounds 24 x 60 starting at (780 - 12, 1032 - 30).
    struct Case {
        const SpriteRenderer* sprite;
        Vec2 centre;
        Vec2 size;
        bool flipX;
        CanvasRect bounds;
    };
    const Case cases[] = {
        // x 540 + (9 - 10) * 120; the rectangle's middle 0.6 up from the feet: 960 - (0.6 - 1.4) * 120.
        {member, {420.0f, 1056.0f}, {96.0f, 144.0f}, false, {372.0f, 984.0f, 96.0f, 144.0f}},
        // The pivot a quarter in from the left, mirrored: the middle lies 0.25 units left of the position.
        {monster, {990.0f, 1080.0f}, {120.0f, 144.0f}, true, {930.0f, 1008.0f, 120.0f, 144.0f}},
        // 60 x 24 turned upright.
        {shot, {780.0f, 1032.0f}, {60.0f, 24.0f}, false, {768.0f, 1002.0f, 24.0f, 60.0f}},
    };
    for (const Case& c : cases) {
        const WorldDrawList::Item* item = list.Find(c.sprite);
        // Ends the test when a sprite is missing, since the item is read right after.
        ASSERT_NE(item, nullptr) << c.sprite->GetGameObject().Name();
        SCOPED_TRACE(item->object->Name());
        EXPECT_NEAR(item->centre.x, c.centre.x, 1e-3f);
        EXPECT_NEAR(item->centre.y, c.centre.y, 1e-3f);
        EXPECT_NEAR(item->size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(item->size.y, c.size.y, 1e-3f);
        // Mirroring is reported in the flag; the size stays positive.
        EXPECT_EQ(item->flipX, c.flipX);
        EXPECT_NEAR(item->bounds.x, c.bounds.x, 1e-3f);
        EXPECT_NEAR(item->bounds.y, c.bounds.y, 1e-3f);
        EXPECT_NEAR(item->bounds.width, c.bounds.width, 1e-3f);
        EXPECT_NEAR(item->bounds.height, c.bounds.height, 1e-3f);
    }

    // The camera moving on carries the whole picture with it.
    camera->GetGameObject().GetTransform().SetPosition({11.0f, 1.4f, -10.0f});
    const WorldDrawList moved = WorldDrawList::Build(engine, *camera, W, H);
    ASSERT_NE(moved.Find(member), nullptr);
    // The member has not moved, but the camera is one unit further right: 540 + (9 - 11) * 120 =
    // 300.
    EXPECT_NEAR(moved.Find(member)->centre.x, 300.0f, 1e-3f);
}

// The sprites are added in an order that differs from the drawing order, and each one left out has
// a single reason for it, so a failure points at the rule that broke.
TEST(WorldDrawListTest, DrawsBySortingOrderThenWalkOrderAndOnlyWhatIsShownAndInView) {
    Engine engine;
    const Camera* camera = AddCamera(engine);
    // Added first but drawn last because of its order 40.
    AddSprite(engine, "Bar", {10.0f, 2.0f, 0.0f}, {1.0f, 0.1f}, {0.5f, 0.5f})->SetSortingOrder(40);
    AddSprite(engine, "Sky", {10.0f, 0.0f, 0.0f}, {500.0f, 40.0f}, {0.5f, 0.5f})->SetSortingOrder(-100);
    GameObject* party = engine.CreateObject("Party");
    // Member0 and Member1 share the default order, so their order in the scene decides.
    AddSprite(engine, "Member0", {10.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, party);
    AddSprite(engine, "Member1", {9.7f, 0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, party);
    AddSprite(engine, "Hidden", {10.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f})
        ->GetGameObject()
        .SetActive(false);
    GameObject* fallen = engine.CreateObject("Fallen", party);
    // The child sprite stays active itself; the inactive parent alone has to hide it.
    fallen->SetActive(false);
    AddSprite(engine, "UnderFallen", {}, {1.0f, 1.0f}, {0.5f, 0.0f}, fallen);
    AddSprite(engine, "Off", {10.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f})->SetEnabled(false);
    // 30 units ahead: far outside a view 9 units wide.
    AddSprite(engine, "Ahead", {40.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f});
    // A scale of zero leaves nothing to draw although the position is in view.
    AddSprite(engine, "Shrunk", {10.0f, 0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.0f})
        ->GetGameObject()
        .GetTransform()
        .SetLocalScale({0.0f, 0.0f, 0.0f});
    // The pivot at the top puts the surface at y = 0 with the ground hanging below it. It reaches
    // far beyond both sides of the view and still counts as in view, as does the sky.
    AddSprite(engine, "Ground", {10.0f, 0.0f, 0.0f}, {247.0f, 8.0f}, {0.5f, 1.0f})->SetSortingOrder(-50);

    EXPECT_EQ(Names(WorldDrawList::Build(engine, *camera, W, H)),
              (std::vector<std::string>{"Sky", "Ground", "Member0", "Member1", "Bar"}));
}

// A camera with a target texture is kept apart from the one that draws to the screen, though both
// look from the same place.
TEST(WorldDrawListTest, ATextureCameraDrawsIntoItsTextureAndArtSizesWin) {
    Engine engine;
    EXPECT_EQ(WorldDrawList::ScreenCamera(engine), nullptr);
    const Camera* screen = AddCamera(engine);
    GameObject* mirror = engine.CreateObject("Reflection");
    mirror->GetTransform().SetPosition({10.0f, 1.4f, -10.0f});
    auto* reflection = mirror->AddComponent<Camera>();
    reflection->SetOrthographicSize(8.0f);
    auto texture = std::make_shared<RenderTexture>(270, 480, 16);
    // Without this the scene would have two cameras for the screen.
    reflection->SetTargetTexture(texture);
    EXPECT_EQ(WorldDrawList::ScreenCamera(engine), screen);
    EXPECT_EQ(WorldDrawList::TextureCameras(engine), (std::vector<const Camera*>{reflection}));

    SpriteRenderer* member = AddSprite(engine, "Member", {9.0f, 0.0f, 0.0f}, {0.8f, 1.2f}, {0.5f, 0.0f});
    member->SetSpriteKey("party/member0");
    // A quarter of the canvas: 30 pixels to the unit.
    const WorldDrawList small = WorldDrawList::Build(engine, *reflection, 270.0f, 480.0f);
    // 480 pixels over 16 units give 30 to the unit: x is 135 + (9 - 10) * 30 = 105 and y is 240 -
    // (0.6 - 1.4) * 30 = 264.
    ASSERT_NE(small.Find(member), nullptr);
    EXPECT_NEAR(small.Find(member)->centre.x, 105.0f, 1e-3f);
    EXPECT_NEAR(small.Find(member)->centre.y, 264.0f, 1e-3f);

    // Stands in for an art lookup: it knows a single key and returns nullopt for others.
    const auto art = [](std::string_view key) -> std::optional<Vec2> {
        return key == "party/member0" ? std::optional<Vec2>(Vec2{1.0f, 2.0f}) : std::nullopt;
    };
    const WorldDrawList withArt = WorldDrawList::Build(engine, *screen, W, H, art);
    ASSERT_NE(withArt.Find(member), nullptr);
    // The art's 1 x 2 units replace the 0.8 x 1.2 set on the sprite, giving 120 x 240 pixels
    // instead of 96 x 144.
    EXPECT_NEAR(withArt.Find(member)->size.x, 120.0f, 1e-3f);
    EXPECT_NEAR(withArt.Find(member)->size.y, 240.0f, 1e-3f);

    // A destroyed texture is no target any more.
    texture->Destroy();
    EXPECT_TRUE(WorldDrawList::TextureCameras(engine).empty());
}

}  // namespace
}  // namespace dg
