/*
 * Passes a single quad, and later a two-letter label, through MultiOutline and checks the copies
 * it adds. The effect writes _amount shifted copies of the mesh in the outline colour, spaced
 * evenly round a circle of radius _offset, and puts the unshifted mesh after them. The direct
 * tests call ModifyMesh themselves; the last one lets the engine apply the effect when it rebuilds
 * the Text on the same object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/ui/MultiOutline.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {
namespace {

VertexHelper OneQuad() {
    VertexHelper vh;
    auto corner = [](float x, float y, float u, float v) {
        UIVertex c;
        c.position = {x, y, 3.0f};
        c.uv0 = {u, v, 0.0f, 0.0f};
        c.color = {200, 100, 50, 255};
        return c;
    };
    vh.AddQuad(corner(0, 0, 0, 0), corner(0, 10, 0, 1), corner(20, 10, 1, 1), corner(20, 0, 1, 0));
    return vh;
}

class MultiOutlineTest : public ::testing::Test {
protected:
    MultiOutlineTest() { outline = engine.CreateObject("RareText")->AddComponent<MultiOutline>(); }
    Engine engine;
    MultiOutline* outline = nullptr;
};

TEST_F(MultiOutlineTest, EachCopyIsTheMeshShiftedAroundTheCircleInTheFlatColourWithTheOriginalLast) {
    outline->_amount = 8;
    outline->_offset = 2.0f;
    outline->_color = {0.5f, 0.5f, 0.5f, 1.0f};
    VertexHelper vh = OneQuad();
    const std::vector<UIVertex> own = vh.Stream();
    outline->ModifyMesh(vh);
    const auto& out = vh.Stream();
    // (8 copies + the mesh itself) * 6 vertices = 54.
    ASSERT_EQ(out.size(), 54u);
    for (int ring = 0; ring < 8; ++ring) {
        // Copies are 360 / 8 = 45 degrees apart, and the first lies at 0, to the right.
        const double angle = ring * 45.0 * 3.14159265358979 / 180.0;
        for (std::size_t j = 0; j < 6; ++j) {
            const UIVertex& v = out[static_cast<std::size_t>(ring) * 6 + j];
            EXPECT_NEAR(v.position.x, own[j].position.x + 2.0 * std::cos(angle), 1e-5) << ring;
            EXPECT_NEAR(v.position.y, own[j].position.y + 2.0 * std::sin(angle), 1e-5) << ring;
            EXPECT_EQ(v.position.z, own[j].position.z);
            // 127.5 rounds to the even 128.
            EXPECT_EQ(v.color, (Color32{128, 128, 128, 255}));
            // The copies keep the uv, so they show the same part of the texture as the mesh.
            EXPECT_EQ(v.uv0, own[j].uv0);
            EXPECT_EQ(v.normal, own[j].normal);
            EXPECT_EQ(v.tangent, own[j].tangent);
        }
    }
    EXPECT_EQ(std::vector<UIVertex>(out.end() - 6, out.end()), own);
}

TEST_F(MultiOutlineTest, FourCopiesLieRightAboveLeftAndBelow) {
    outline->_amount = 4;
    outline->_offset = 3.0f;
    VertexHelper vh = OneQuad();
    const UIVertex first = vh.Stream()[0];
    outline->ModifyMesh(vh);
    const float dx[] = {3, 0, -3, 0};
    const float dy[] = {0, 3, 0, -3};
    // ring * 6 is the first vertex of a copy, which matches the mesh's vertex 0. The comparison
    // has a tolerance because a computed cosine of 90 degrees isn't exactly 0.
    for (std::size_t ring = 0; ring < 4; ++ring) {
        EXPECT_NEAR(vh.Stream()[ring * 6].position.x, first.position.x + dx[ring], 1e-5f) << ring;
        EXPECT_NEAR(vh.Stream()[ring * 6].position.y, first.position.y + dy[ring], 1e-5f) << ring;
    }
}

TEST_F(MultiOutlineTest, ChannelsAreClampedBeforeTheyBecomeBytes) {
    outline->_amount = 1;
    outline->_color = {1.2f, -0.3f, 0.0f, 1.0f};
    VertexHelper vh = OneQuad();
    outline->ModifyMesh(vh);
    // 1.2 * 255 = 306 doesn't fit a byte, and its low eight bits would be 50, so the clamp to 1
    // has to come first.
    EXPECT_EQ(vh.Stream()[0].color, (Color32{255, 0, 0, 255}));
}

TEST_F(MultiOutlineTest, NoCopiesOrAnInactiveEffectLeaveTheMeshAsItWas) {
    const std::vector<UIVertex> own = OneQuad().Stream();
    // A negative amount counts as none.
    for (int amount : {0, -3}) {
        outline->_amount = amount;
        VertexHelper vh = OneQuad();
        outline->ModifyMesh(vh);
        EXPECT_EQ(vh.Stream(), own) << amount;
    }
    outline->_amount = 4;
    outline->SetEnabled(false);
    VertexHelper off = OneQuad();
    outline->ModifyMesh(off);
    EXPECT_EQ(off.Stream(), own);

    // Enabled again, so that only the inactive object can hold the effect back.
    outline->SetEnabled(true);
    outline->GetGameObject().SetActive(false);
    VertexHelper hidden = OneQuad();
    outline->ModifyMesh(hidden);
    EXPECT_EQ(hidden.Stream(), own);
}

TEST_F(MultiOutlineTest, ANewColourShowsWithTheTextWriteThatRebuildsTheLabel) {
    GameObject& label = outline->GetGameObject();
    auto* text = label.AddComponent<Text>();
    // The effect sits before the text here; mesh effects run after the graphic whatever their order.
    text->SetText("UR");
    outline->_amount = 4;
    outline->_offset = 2.0f;
    outline->_color = {1.0f, 0.0f, 0.0f, 1.0f};
    engine.Step(1.0 / 60.0);
    // 2 letters * 6 vertices * (4 copies + the label itself) = 60. Vertex 0 belongs to the first
    // copy, so it shows the outline colour.
    ASSERT_EQ(text->Vertices().size(), 2u * 6u * 5u);
    EXPECT_EQ(text->Vertices()[0].color, (Color32{255, 0, 0, 255}));

    // Writing the field doesn't mark the text dirty, so the mesh already built stays until
    // something else does.
    outline->_color = {0.0f, 0.0f, 1.0f, 1.0f};
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(text->Vertices()[0].color, (Color32{255, 0, 0, 255})) << "a colour alone does not rebuild";
    // Setting the same string again is enough to bring about the rebuild.
    text->SetText("UR");
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(text->Vertices()[0].color, (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace dg
