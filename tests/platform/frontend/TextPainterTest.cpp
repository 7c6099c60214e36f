/*
 * Checks how TextPainter reads a text's effects back as a list of copies, each with an offset and
 * an optional colour. One Text on one engine goes through three states: outlined, with the outline
 * disabled, and with an effect that scales the mesh. The engine is stepped after each change,
 * before CopiesOf is asked again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Common.h"
#include "core/ui/MultiOutline.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/VertexHelper.h"
#include "platform/frontend/TextPainter.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Doubles the mesh in size: a rewrite that is not made of moved copies.
class GrowEffect : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        // Scaling shifts each vertex by its own position: a corner at x = 10 moves by 10 and one
        // at x = 30 by 30, so no single offset describes the result.
        for (UIVertex& v : stream) {
            v.position.x *= 2.0f;
            v.position.y *= 2.0f;
        }
        // The stream is a separate vector and survives this; without the clear the unscaled
        // triangles would stay beside the scaled ones.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }
};

// The rarity label of a party card, outlined as the home builds it and coloured as an UR card sets it.
TEST(TextPainter, AnOutlineIsDrawnAsItsMovedCopiesInItsColourThenTheTextItself) {
    using CommonLib::Common;
    Engine engine;
    Text* rare =
        UIBuilder::AddText(*UIBuilder::Canvas(engine), "Rare", {80.0f, 120.0f, 80.0f, 40.0f}, "", 30);
    auto* outline = rare->GetGameObject().AddComponent<MultiOutline>();
    outline->_amount = 8;
    outline->_offset = 2.0f;
    const Common::Rgba ur = Common::CLR_RARE[3];
    outline->_color = Color{ur.r, ur.g, ur.b, ur.a};
    rare->SetText("UR");
    engine.Step(FRAME);

    const std::vector<TextPainter::Copy> copies = TextPainter::CopiesOf(*rare);
    ASSERT_EQ(copies.size(), 9u);
    // Copy 0 lies at (2, 0), copy 1 at about (1.414, 1.414), copy 2 at (0, 2), and so on round the
    // circle.
    for (int i = 0; i < 8; ++i) {
        const auto& copy = copies[static_cast<std::size_t>(i)];
        const double angle = i * 45.0 * 3.14159265358979 / 180.0;
        EXPECT_NEAR(copy.offset.x, 2.0 * std::cos(angle), 1e-4) << i;
        EXPECT_NEAR(copy.offset.y, 2.0 * std::sin(angle), 1e-4) << i;
        EXPECT_EQ(copy.color, (Color32{255, 0, 0, 255})) << i;
    }
    EXPECT_EQ(copies[8].offset, (Vec2{0.0f, 0.0f})) << "the text itself, last";
    EXPECT_EQ(copies[8].color, std::nullopt) << "in its own colours";

    outline->SetEnabled(false);
    engine.Step(FRAME);
    ASSERT_EQ(TextPainter::CopiesOf(*rare).size(), 1u) << "no effect: the text alone";

    // The outline is still attached but disabled, so this effect alone reshapes the mesh.
    rare->GetGameObject().AddComponent<GrowEffect>();
    engine.Step(FRAME);
    const std::vector<TextPainter::Copy> grown = TextPainter::CopiesOf(*rare);
    ASSERT_EQ(grown.size(), 1u) << "a rewrite it cannot read draws the text alone";
    EXPECT_EQ(grown[0].color, std::nullopt);
}

}  // namespace
}  // namespace dg
