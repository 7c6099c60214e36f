/*
 * Builds small vertex streams and checks how ImageFilled cuts them down to a fill amount. Gauge
 * turns slices along one axis into quads through Corner, ModifyMesh changes the stream in place,
 * and the parameterised test compares each vertex with a copy taken before. Quads must keep their
 * order and vertex count, so a vertex can be matched by its index. The remaining tests cover the
 * range of the amount, streams that aren't made of whole quads, and the rebuild of a real Image
 * after a change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/ui/ImageFilled.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {
namespace {

// One quad of the gauge along the fill axis: from p0 to p1 with uv0 from u0 to u1 on that axis, and
// 0..10 / 0..1 across it.
struct Slice {
    float p0, p1, u0, u1;
};

// Takes coordinates along and across the fill, so one kind of slice table serves both directions.
// The colour and the z of 0.5 would show up a change to fields the effect must leave alone.
UIVertex Corner(ImageFilled::Axis axis, float along, float across, float uAlong, float uAcross) {
    UIVertex v;
    v.color = {10, 20, 30, 40};
    if (axis == ImageFilled::Axis::Horizontal) {
        v.position = {along, across, 0.5f};
        v.uv0 = {uAlong, uAcross, 0.0f, 0.0f};
    } else {
        v.position = {across, along, 0.5f};
        v.uv0 = {uAcross, uAlong, 0.0f, 0.0f};
    }
    return v;
}

// AddQuad puts six vertices into the stream for a quad, two triangles, which is why the test steps
// through it in sixes.
VertexHelper Gauge(ImageFilled::Axis axis, const std::vector<Slice>& slices) {
    VertexHelper vh;
    for (const Slice& s : slices) {
        vh.AddQuad(Corner(axis, s.p0, 0.0f, s.u0, 0.0f), Corner(axis, s.p0, 10.0f, s.u0, 1.0f),
                   Corner(axis, s.p1, 10.0f, s.u1, 1.0f), Corner(axis, s.p1, 0.0f, s.u1, 0.0f));
    }
    return vh;
}

float Pos(const UIVertex& v, ImageFilled::Axis axis) {
    return axis == ImageFilled::Axis::Horizontal ? v.position.x : v.position.y;
}
float Uv(const UIVertex& v, ImageFilled::Axis axis) {
    return axis == ImageFilled::Axis::Horizontal ? v.uv0.x : v.uv0.y;
}

struct FillCase {
    std::string name;
    ImageFilled::Axis axis;
    bool reverse;
    float fill;
    std::vector<Slice> slices;
    // Per quad: where its near corners and far corners end up, and their uv0 along the axis. "Near"
    // are the corners at the quad's p0, "far" those at p1.
    struct Quad {
        float nearPos, nearUv, farPos, farUv;
    };
    // Same order and length as slices; the test indexes both with q.
    std::vector<Quad> expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of a case.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class ImageFilledCut : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFilledCut, PullsVerticesBeyondTheFillOntoItAndCutsTheirUv) {
    const FillCase& c = GetParam();
    Engine engine;
    auto* effect = engine.CreateObject("Gauge")->AddComponent<ImageFilled>();
    effect->_axis = c.axis;
    effect->isReverse = c.reverse;
    effect->SetFillAmount(c.fill);
    VertexHelper vh = Gauge(c.axis, c.slices);
    const std::vector<UIVertex> before = vh.Stream();
    effect->ModifyMesh(vh);
    const std::vector<UIVertex>& after = vh.Stream();
    ASSERT_EQ(after.size(), before.size());
    const bool horizontal = c.axis == ImageFilled::Axis::Horizontal;
    for (std::size_t q = 0; q < c.slices.size(); ++q) {
        for (std::size_t j = q * 6; j < q * 6 + 6; ++j) {
            // Corners are told apart by their position before the cut, compared exactly because
            // Gauge stored these same floats. In a quad with p0 equal to p1 every corner counts as
            // near, so its far values are not looked at.
            const bool nearCorner = Pos(before[j], c.axis) == c.slices[q].p0;
            const float pos = nearCorner ? c.expected[q].nearPos : c.expected[q].farPos;
            const float uv = nearCorner ? c.expected[q].nearUv : c.expected[q].farUv;
            EXPECT_FLOAT_EQ(Pos(after[j], c.axis), pos) << "quad " << q << " vertex " << j;
            EXPECT_FLOAT_EQ(Uv(after[j], c.axis), uv) << "quad " << q << " vertex " << j;
            // Nothing but the position and uv0 along the axis changes.
            UIVertex rest = after[j];
            (horizontal ? rest.position.x : rest.position.y) = Pos(before[j], c.axis);
            (horizontal ? rest.uv0.x : rest.uv0.y) = Uv(before[j], c.axis);
            // Here rest has the axis position and uv put back, so a difference means another field
            // was altered.
            EXPECT_EQ(rest, before[j]) << "quad " << q << " vertex " << j;
        }
    }
}

using A = ImageFilled::Axis;
// The fill marks one limit for the whole mesh: from 0 to 100 a quarter lies at 25, or at 100 - 25
// = 75 in reverse. A quad the limit crosses has its uv cut in proportion: the middle slice, 30 to
// 70, is cut at 50, half way, so its uv there is 0.2 + 0.5 * (0.8 - 0.2) = 0.5. A slice wholly
// beyond collapses onto the limit with the uv of its edge nearest the fill: 0.8 forward, 0.2 in
// reverse.
INSTANTIATE_TEST_SUITE_P(
    Gauges, ImageFilledCut,
    ::testing::Values(
        FillCase{"HorizontalQuarter", A::Horizontal, false, 0.25f, {{0, 100, 0, 1}}, {{0, 0, 25, 0.25f}}},
        FillCase{
            "HorizontalQuarterReverse", A::Horizontal, true, 0.25f, {{0, 100, 0, 1}}, {{75, 0.75f, 100, 1}}},
        FillCase{"VerticalQuarter", A::Vertical, false, 0.25f, {{0, 100, 0, 1}}, {{0, 0, 25, 0.25f}}},
        FillCase{"VerticalQuarterReverse", A::Vertical, true, 0.25f, {{0, 100, 0, 1}}, {{75, 0.75f, 100, 1}}},
        FillCase{"FullMovesNothing", A::Horizontal, false, 1.0f, {{0, 100, 0, 1}}, {{0, 0, 100, 1}}},
        FillCase{"EmptyCollapsesOntoTheStart", A::Vertical, false, 0.0f, {{0, 100, 0, 1}}, {{0, 0, 0, 0}}},
        FillCase{"EmptyReverseCollapsesOntoTheFarEnd",
                 A::Horizontal,
                 true,
                 0.0f,
                 {{0, 100, 0, 1}},
                 {{100, 1, 100, 1}}},
        // Three slices at half: the first untouched, the middle cut halfway through its own uv, the
        // last collapsed onto the fill at its own uv start.
        FillCase{"SlicedHalf",
                 A::Horizontal,
                 false,
                 0.5f,
                 {{0, 30, 0.0f, 0.2f}, {30, 70, 0.2f, 0.8f}, {70, 100, 0.8f, 1.0f}},
                 {{0, 0.0f, 30, 0.2f}, {30, 0.2f, 50, 0.5f}, {50, 0.8f, 50, 0.8f}}},
        FillCase{"SlicedHalfVerticalReverse",
                 A::Vertical,
                 true,
                 0.5f,
                 {{0, 30, 0.0f, 0.2f}, {30, 70, 0.2f, 0.8f}, {70, 100, 0.8f, 1.0f}},
                 {{50, 0.2f, 50, 0.2f}, {50, 0.5f, 70, 0.8f}, {70, 0.8f, 100, 1.0f}}},
        // A quad with no extent along the axis, beyond the fill: it moves and takes its uv start.
        FillCase{"FlatQuadTakesItsUvStart",
                 A::Horizontal,
                 false,
                 0.5f,
                 {{0, 100, 0, 1}, {80, 80, 0.3f, 0.6f}},
                 {{0, 0, 50, 0.5f}, {50, 0.3f, 50, 0.3f}}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(ImageFilled, FillAmountIsKeptInsideZeroToOne) {
    Engine engine;
    auto* effect = engine.CreateObject("Gauge")->AddComponent<ImageFilled>();
    // NaN compares false with everything, so a plain range check can let it through; it has to end
    // up as 0.
    const struct {
        float in, stored;
    } cases[] = {{-0.5f, 0.0f}, {1.7f, 1.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        effect->SetFillAmount(c.in);
        EXPECT_EQ(effect->FillAmount(), c.stored) << c.in;
    }
}

TEST(ImageFilled, MeshesThatAreNotWholeQuadsAreLeftAlone) {
    Engine engine;
    auto* effect = engine.CreateObject("Gauge")->AddComponent<ImageFilled>();
    effect->SetFillAmount(0.5f);
    VertexHelper empty;
    effect->ModifyMesh(empty);
    EXPECT_EQ(empty.CurrentVertCount(), 0u);

    VertexHelper odd = Gauge(A::Horizontal, {{0, 100, 0, 1}});
    // One vertex short of a quad, so the stream can't be split into sixes and has to come back
    // unchanged.
    std::vector<UIVertex> five(odd.Stream().begin(), odd.Stream().begin() + 5);
    VertexHelper partial;
    partial.AddUIVertexTriangleStream(five);
    effect->ModifyMesh(partial);
    EXPECT_EQ(partial.Stream(), five);
}

TEST(ImageFilled, SettingTheFillRebuildsTheImageAtTheNextFrame) {
    Engine engine;
    GameObject* bar = engine.CreateObject("HPBar");
    bar->GetTransform().SetSizeDelta({200.0f, 20.0f});
    auto* image = bar->AddComponent<Image>();
    auto* effect = bar->AddComponent<ImageFilled>();
    engine.Step(1.0 / 60.0);
    // Baseline after the first build; the step below must add exactly one rebuild.
    const int built = image->RebuildCount();

    effect->SetFillAmount(0.75f);
    // The setter marks the image at once, but the mesh itself waits for the next step.
    EXPECT_TRUE(image->IsVerticesDirty());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(image->RebuildCount(), built + 1);
    // Lower than the left edge at -100, so the first vertex replaces it.
    float right = -1000.0f;
    for (const UIVertex& v : image->Vertices()) {
        right = std::max(right, v.position.x);
    }
    // The rectangle runs from -100 to 100: three quarters ends at 50.
    EXPECT_FLOAT_EQ(right, 50.0f);
}

}  // namespace
}  // namespace dg
