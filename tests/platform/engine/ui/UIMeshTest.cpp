/*
 * Checks the vertex lists that images and texts build, and when they are rebuilt. A change to a
 * graphic only marks it dirty; step 8 of the engine's frame then rebuilds it and passes the mesh
 * through its effects in component order. The small components here log, shift, copy or recolour
 * so that this order and the number of passes become visible. Some tests step the engine to cover
 * the timing, while the fill and text layout tests call Rebuild directly to look at geometry
 * alone. Vertices are triangle lists, six to a quad.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Logs the vertex count it was handed, then moves every vertex right by `dx`.
class ShiftEffect : public BaseMeshEffect {
public:
    // Keeps a reference to the log, which therefore has to outlive the rebuilds that run this
    // effect.
    ShiftEffect(std::vector<std::string>& log, std::string name, float dx)
        : m_log(log), m_name(std::move(name)), m_dx(dx) {}
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        // The stream is a flat triangle list, so an untouched image quad arrives as six vertices.
        vh.GetUIVertexStream(stream);
        m_log.push_back(m_name + ":" + std::to_string(stream.size()));
        for (UIVertex& v : stream) {
            v.position.x += m_dx;
        }
        // Adding a stream appends to the mesh; without the clear, the unshifted quad would remain
        // beside the shifted one.
        vh.Clear();
        vh.AddUIVertexTriangleStream(stream);
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
    float m_dx;
};

// Appends a copy of the whole stream (as an outline does).
class CopyEffect : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        // No Clear here, so the copy is added to what is there and the count doubles, from 6 to 12
        // for one quad.
        vh.AddUIVertexTriangleStream(stream);
    }
};

// Recolours the image from Update (frame step 4), before the rebuild of step 8.
class Recolour : public Component {
public:
    explicit Recolour(Image& image) : m_image(&image) {}
    // Runs each frame, but setting a colour the image already has does not dirty it.
    void Update() override { m_image->SetColor({1.0f, 0.0f, 0.0f, 1.0f}); }

private:
    Image* m_image;
};

class UIMeshTest : public ::testing::Test {
protected:
    Engine engine;
    std::vector<std::string> log;
    GameObject* canvas = UIBuilder::Canvas(engine);

    // The default quad is centred on its own origin and so spans x -50 to 50 and y -25 to 25,
    // which the expected positions below build on.
    Image* MakeImage(UIRect rect = {0, 0, 100, 50}) { return UIBuilder::AddImage(*canvas, "Img", rect); }
    static float MinX(const std::vector<UIVertex>& vs) {
        // Starts at the largest float, which is also the result for an empty list.
        float m = std::numeric_limits<float>::max();
        for (const auto& v : vs) {
            m = std::min(m, v.position.x);
        }
        return m;
    }
};

TEST_F(UIMeshTest, EffectsRewriteTheVertexListAtStepEightOnlyWhenDirty) {
    Image* image = MakeImage();
    image->GetGameObject().AddComponent<ShiftEffect>(log, "shift", 10.0f);
    EXPECT_TRUE(image->Vertices().empty()) << "nothing is built before the first step 8";

    engine.Step(FRAME);
    ASSERT_EQ(image->Vertices().size(), 6u);
    EXPECT_FLOAT_EQ(MinX(image->Vertices()), -40.0f) << "quad from -50 shifted by 10";
    EXPECT_EQ(log, (std::vector<std::string>{"shift:6"}));

    engine.Step(FRAME);
    // A time scale of zero does not stop the frame steps, so this step would show a needless
    // rebuild just as the others would.
    engine.SetTimeScale(0.0f);
    engine.Step(FRAME);
    image->SetColor(image->GetColor());  // the same colour changes nothing
    engine.Step(FRAME);
    EXPECT_EQ(image->RebuildCount(), 1);
    EXPECT_EQ(log.size(), 1u) << "a clean graphic does not run its effects again";

    image->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_TRUE(image->IsVerticesDirty());
    // The setter leaves the vertices alone; readers see the former white until the next step 8.
    EXPECT_EQ(image->Vertices()[0].color, (Color32{255, 255, 255, 255})) << "old mesh until step 8";
    engine.Step(FRAME);
    EXPECT_FALSE(image->IsVerticesDirty());
    // 0.5 * 255 = 127.5, which rounds to 128.
    EXPECT_EQ(image->Vertices()[0].color, (Color32{128, 128, 128, 255}));
    EXPECT_EQ(image->RebuildCount(), 2);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UIMeshTest, EffectsRunInComponentOrderAndADisabledOneIsSkipped) {
    Image* image = MakeImage();
    GameObject& o = image->GetGameObject();
    o.AddComponent<ShiftEffect>(log, "first", 1.0f);
    o.AddComponent<CopyEffect>();
    auto* last = o.AddComponent<ShiftEffect>(log, "last", 1.0f);
    engine.Step(FRAME);
    // The first effect sees the plain quad of 6, the copy doubles it, and the last is handed 12,
    // so each effect works on the result of the one before.
    EXPECT_EQ(log, (std::vector<std::string>{"first:6", "last:12"}));
    EXPECT_EQ(image->Vertices().size(), 12u);

    log.clear();
    last->SetEnabled(false);  // switching an effect dirties its graphic
    engine.Step(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"first:6"}));
    // Each rebuild starts from a fresh quad: -50 plus the one remaining shift gives -49, and
    // shifts from earlier rebuilds do not add up.
    EXPECT_FLOAT_EQ(MinX(image->Vertices()), -49.0f);
}

TEST_F(UIMeshTest, ChangeInUpdateShowsInTheSameFrame) {
    Image* image = MakeImage();
    // Update comes before the rebuild within one step, so a single step is enough for the red to
    // arrive in the vertices.
    canvas->AddComponent<Recolour>(*image);
    engine.Step(FRAME);
    EXPECT_EQ(image->Vertices()[0].color, (Color32{255, 0, 0, 255}));
}

TEST_F(UIMeshTest, HiddenGraphicStaysDirtyAndRebuildsWhenShownOrResized) {
    Image* image = MakeImage();
    engine.Step(FRAME);
    image->GetGameObject().SetActive(false);
    // The change is made while hidden: the step must neither rebuild the image nor clear its dirty
    // mark, or the blue would be lost when it is shown.
    image->SetColor({0, 0, 1, 1});
    engine.Step(FRAME);
    EXPECT_EQ(image->RebuildCount(), 1);
    EXPECT_TRUE(image->IsVerticesDirty());

    image->GetGameObject().SetActive(true);
    engine.Step(FRAME);
    EXPECT_EQ(image->RebuildCount(), 2);
    EXPECT_EQ(image->Vertices()[0].color, (Color32{0, 0, 255, 255}));

    // Resizing dirties the mesh without any setter of the image being called; a width of 300 puts
    // the left edge at -150.
    image->GetTransform().SetSizeDelta({300, 50});
    engine.Step(FRAME);
    EXPECT_EQ(image->RebuildCount(), 3);
    EXPECT_FLOAT_EQ(MinX(image->Vertices()), -150.0f);

    // Disabling the component must hold back the rebuild just as deactivating its object does.
    image->SetEnabled(false);
    image->SetColor({0, 1, 0, 1});
    engine.Step(FRAME);
    EXPECT_EQ(image->RebuildCount(), 3) << "a disabled graphic does not rebuild";
}

TEST_F(UIMeshTest, DestroyedGraphicLeavesTheRebuildPass) {
    Image* image = MakeImage();
    MakeImage();
    engine.Step(FRAME);
    EXPECT_EQ(engine.UIMeshes().GraphicCount(), 2u);
    engine.Destroy(&image->GetGameObject());
    // The destroy is carried out within this step, and the image must leave the list of graphics
    // with it.
    engine.Step(FRAME);
    EXPECT_EQ(engine.UIMeshes().GraphicCount(), 1u);
    engine.Step(FRAME);
    // The image that remains is clean, so a pass over it rebuilds nothing.
    EXPECT_EQ(engine.UIMeshes().RebuiltLastPass(), 0u);
}

// --- image fill -------------------------------------------------------------------------------

struct FillCase {
    const char* name;
    float set;
    float stored;
};

TEST(ImageFill, FillAmountIsClampedAndNaNReadsZero) {
    const FillCase cases[] = {
        {"negative", -0.5f, 0.0f},
        {"above one", 1.7f, 1.0f},
        {"inside", 0.25f, 0.25f},
        {"NaN", std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {"infinity", std::numeric_limits<float>::infinity(), 1.0f},
    };
    Engine engine;
    auto* image = engine.CreateObject("Gauge")->AddComponent<Image>();
    for (const FillCase& c : cases) {
        // Starts each case from 0.5, so a write that was dropped would show as 0.5 and not pass
        // for a clamped value.
        image->SetFillAmount(0.5f);
        image->SetFillAmount(c.set);
        EXPECT_EQ(image->FillAmount(), c.stored) << c.name;
    }
}

struct FillMeshCase {
    const char* name;
    Image::FillMethod method;
    Image::FillOrigin origin;
    float fill;
    // Expected quad corners (bottom-left and top-right) and texture coordinates.
    float x0, y0, x1, y1, u0, v0, u1, v1;
};

TEST(ImageFill, FilledImageCutsItsQuadAndTextureCoordinates) {
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // Position and texture are cut by the same share. A quarter from the left keeps x -50 to -25
    // and u 0 to 0.25; from the right it keeps x 25 to 50 and u 0.75 to 1, so the picture is
    // cropped and not squeezed.
    const FillMeshCase cases[] = {
        {"horizontal from left", M::Horizontal, O::LeftOrBottom, 0.25f, -50, -25, -25, 25, 0, 0, 0.25f, 1},
        {"horizontal from right", M::Horizontal, O::RightOrTop, 0.25f, 25, -25, 50, 25, 0.75f, 0, 1, 1},
        {"vertical from bottom", M::Vertical, O::LeftOrBottom, 0.5f, -50, -25, 50, 0, 0, 0, 1, 0.5f},
        {"vertical from top", M::Vertical, O::RightOrTop, 0.5f, -50, 0, 50, 25, 0, 0.5f, 1, 1},
        {"full", M::Horizontal, O::LeftOrBottom, 1.0f, -50, -25, 50, 25, 0, 0, 1, 1},
    };
    Engine engine;
    auto* image = UIBuilder::AddImage(*UIBuilder::Canvas(engine), "Gauge", {0, 0, 100, 50});
    // The fill settings shape the mesh only for this type.
    image->SetType(Image::Type::Filled);
    for (const FillMeshCase& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.fill);
        // Builds at once, without an engine step, so the vertices can be read in the same pass of
        // the loop.
        image->Rebuild();
        const auto& vs = image->Vertices();
        ASSERT_EQ(vs.size(), 6u) << c.name;
        // Corner order of a quad: bottom-left, top-left, top-right, (top-right), bottom-right, (bottom-left).
        EXPECT_EQ(vs[0].position, (Vec3{c.x0, c.y0, 0})) << c.name;
        // Vertices 0 and 2 are opposite corners, which is enough to fix the whole upright
        // rectangle.
        EXPECT_EQ(vs[2].position, (Vec3{c.x1, c.y1, 0})) << c.name;
        EXPECT_EQ(vs[0].uv0, (Vec4{c.u0, c.v0, 0, 0})) << c.name;
        EXPECT_EQ(vs[2].uv0, (Vec4{c.u1, c.v1, 0, 0})) << c.name;
    }
    image->SetFillAmount(0.0f);
    image->Rebuild();
    EXPECT_TRUE(image->Vertices().empty()) << "an empty gauge draws nothing";
    // The fill amount is still 0 here, so a full quad shows that the type alone decides whether it
    // counts.
    image->SetType(Image::Type::Simple);
    image->Rebuild();
    EXPECT_EQ(image->Vertices().size(), 6u) << "a simple image ignores its fill amount";
}

// --- text ---------------------------------------------------------------------------------------

struct TextMeshCase {
    const char* name;
    const char* text;
    bool richText;
    // Characters that draw something; spaces and line breaks take up room but give no quad, though
    // they remain in the visible text.
    std::size_t quads;
    const char* visible;
};

TEST(TextMesh, OneQuadPerVisibleCharacterAndTagsOnlyHiddenWithRichText) {
    // "HP 120" has six characters but five quads, which is 30 vertices. With rich text off, the
    // eight characters of "<b>a</b>" are drawn as letters, and unknown or unclosed tags are drawn
    // even with it on.
    const TextMeshCase cases[] = {
        {"ascii", "HP 120", true, 5, "HP 120"},
        {"japanese", "ギルド", true, 3, "ギルド"},
        {"surrogate pair is one character", "A\xF0\x9F\x98\x80", true, 2, "A\xF0\x9F\x98\x80"},
        {"line break", "a\nb", true, 2, "a\nb"},
        {"tags hidden", "<color=red>赤</color><size=50>x</size>", true, 2, "赤x"},
        {"tags kept as letters", "<b>a</b>", false, 8, "<b>a</b>"},
        {"unknown tag is text", "<foo>a", true, 6, "<foo>a"},
        {"unclosed tag is text", "<color=red", true, 10, "<color=red"},
    };
    Engine engine;
    auto* text = UIBuilder::AddText(*UIBuilder::Canvas(engine), "Label", {0, 0, 400, 100}, "", 20);
    for (const TextMeshCase& c : cases) {
        text->SetRichText(c.richText);
        text->SetText(c.text);
        text->Rebuild();
        // The count is taken in characters, not bytes: the four-byte emoji gives one quad.
        EXPECT_EQ(text->Vertices().size(), c.quads * 6) << c.name;
        EXPECT_EQ(text->VisibleText(), c.visible) << c.name;
        EXPECT_EQ(text->GetText(), c.text) << c.name << ": the string is kept verbatim";
    }
}

TEST(TextMesh, GridLinesSitInTheRectangleAsTheAlignmentSays) {
    // "a b" and "c" in squares of 20 inside 400x100: the first line is 60 wide, the second 20, the block
    // 40 high. The positions are each square's bottom-left corner (centre of the rectangle at 0,0, y up).
    struct Case {
        TextAnchor alignment;
        Vec3 a, b, c;
    };
    // The rectangle spans x -200 to 200 and y -50 to 50. Upper left puts the first line's top at
    // 50 and its bottom at 30. Centred, the block of 40 starts at y 20, so the line's bottom is 0
    // and its left edge -60 / 2 = -30. 'b' sits two squares, or 40, right of 'a'.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {-200, 30, 0}, {-160, 30, 0}, {-200, 10, 0}},
        {TextAnchor::MiddleCenter, {-30, 0, 0}, {10, 0, 0}, {-10, -20, 0}},
        {TextAnchor::LowerRight, {140, -30, 0}, {180, -30, 0}, {180, -50, 0}},
        {TextAnchor::MiddleLeft, {-200, 0, 0}, {-160, 0, 0}, {-200, -20, 0}},
        {TextAnchor::UpperRight, {140, 30, 0}, {180, 30, 0}, {180, 10, 0}},
    };
    Engine engine;
    auto* text = UIBuilder::AddText(*UIBuilder::Canvas(engine), "Label", {0, 0, 400, 100}, "a b\nc", 20);
    EXPECT_EQ(text->Alignment(), TextAnchor::MiddleCenter) << "centred unless a builder says otherwise";
    for (const Case& c : cases) {
        text->SetAlignment(c.alignment);
        text->Rebuild();
        const auto& vs = text->Vertices();
        // Three visible characters of six vertices each; the space and the newline add none.
        ASSERT_EQ(vs.size(), 18u);
        EXPECT_EQ(vs[0].position, c.a) << static_cast<int>(c.alignment) << " 'a'";
        // Vertex 6 opens the second quad, which belongs to 'b' because the space in between has no
        // quad.
        EXPECT_EQ(vs[6].position, c.b) << static_cast<int>(c.alignment) << " 'b' after the space's square";
        EXPECT_EQ(vs[12].position, c.c) << static_cast<int>(c.alignment) << " 'c' one line down";
        EXPECT_EQ(vs[2].position.y - vs[0].position.y, 20.0f);
    }
}

TEST(TextMesh, GridWrapsAtTheWidthAndSizeTagsMakeLargerSquaresOnTheBaseline) {
    Engine engine;
    auto* text =
        UIBuilder::AddText(*UIBuilder::Canvas(engine), "Label", {0, 0, 60, 100}, "ギルドへようこそ", 20);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->Rebuild();
    ASSERT_EQ(text->Vertices().size(), 8u * 6u);
    // Three squares of 20 fill the width of 60. From the top at 50, the first line's bottom is 30
    // and the second's is 10.
    EXPECT_EQ(text->Vertices()[3 * 6].position, (Vec3{-30, 10, 0})) << "the fourth character starts line 2";

    // The line is 20 + 40 = 60 wide and still fits. Its height of 40 reaches from 50 down to 10,
    // and both squares stand on that lower edge.
    text->SetText("a<size=40>B</size>");
    text->Rebuild();
    const auto& vs = text->Vertices();
    ASSERT_EQ(vs.size(), 12u);
    EXPECT_EQ(vs[0].position, (Vec3{-30, 10, 0})) << "the line is as tall as its largest square";
    EXPECT_EQ(vs[6].position, (Vec3{-10, 10, 0}));
    // Vertex 8 is the top-right corner of the 'B' quad: -10 + 40 = 30 and 10 + 40 = 50.
    EXPECT_EQ(vs[8].position, (Vec3{30, 50, 0}));
}

TEST(TextMesh, SettingTheSameStringStillRebuilds) {
    Engine engine;
    auto* text = UIBuilder::AddText(*UIBuilder::Canvas(engine), "Rare", {0, 0, 100, 40}, "SR");
    engine.Step(FRAME);
    ASSERT_EQ(text->RebuildCount(), 1);
    // Unlike a colour set to its present value, the same string must dirty the text again.
    text->SetText("SR");
    engine.Step(FRAME);
    EXPECT_EQ(text->RebuildCount(), 2) << "an outline colour set beside it must show";
}

// --- vertex colour ------------------------------------------------------------------------------

TEST(VertexColour, ChannelsClampAndRoundHalfToEven) {
    // A float channel is scaled by 255: 0.5 gives 127.5, which goes to the even 128, and 0.2 gives
    // 51. Values outside 0 to 1 clamp, and NaN becomes 0.
    struct Case {
        float in;
        std::uint8_t out;
    };
    const Case cases[] = {{0.5f, 128}, {1.2f, 255}, {-0.3f, 0},
                          {0.0f, 0},   {1.0f, 255}, {std::numeric_limits<float>::quiet_NaN(), 0},
                          {0.2f, 51}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToByteChannel(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace dg
