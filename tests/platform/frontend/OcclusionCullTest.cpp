/*
 * Checks which items OcclusionCull::Visible leaves out of a draw list because a later opaque image
 * paints over them. The tests build a canvas with UIBuilder, step the engine and compare the names
 * from Shown with what must still be painted. The first runs a table of one thing under one cover;
 * the others look at drawing order and screen scale. Rectangles are centre x, centre y, width and
 * height, so a 400 by 400 cover at 0, 0 reaches 200 units each way.
 */
#include "platform/frontend/OcclusionCull.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/IMeshModifier.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Keeps the quad's four corners but makes both triangles leave out neighbouring corners: they overlap
// and one corner's triangle of the rectangle is left unpainted.
class OverlappingTriangles : public Component, public IMeshModifier {
public:
    // The six vertices are the quad's two triangles, with the bottom-right corner at index 4. Each
    // new triangle is half the rectangle, so their areas still add up to the whole while a quarter
    // of it stays open: comparing areas alone would take this cover for complete.
    void ModifyMesh(VertexHelper& helper) override {
        std::vector<UIVertex> v;
        helper.GetUIVertexStream(v);
        if (v.size() == 6) {
            // bottom-left, top-left, top-right / top-left, top-right, bottom-right
            v = {v[0], v[1], v[2], v[1], v[2], v[4]};
        }
        // Without clearing first, the new triangles would join the old ones, which already paint
        // the whole rectangle.
        helper.Clear();
        helper.AddUIVertexTriangleStream(v);
    }
};

// Builds the draw list anew on each call, so one engine can be asked again with another predicate
// or screen scale. Names come back in the order Visible gives the items.
std::vector<std::string> Shown(const Engine& engine, const OcclusionCull::IsOpaque& opaque,
                               float screenScale = 1.0f) {
    const CanvasView view{screenScale, 0.0f, 0.0f};
    const DrawList list = DrawList::Build(engine);
    std::vector<std::string> names;
    for (const DrawList::Item& item : OcclusionCull::Visible(list, opaque, view)) {
        names.push_back(item.object->Name());
    }
    return names;
}

bool AllOpaque(std::string_view) {
    return true;
}

// One thing drawn, then one image over it: whether the thing is still painted.
struct Case {
    const char* what;
    std::function<void(GameObject& canvas)> under;
    std::function<void(GameObject& canvas)> over;
    bool underShown;
    // Cases that give no fifth value use this rule, under which an image with a sprite key does
    // not count as an opaque cover.
    OcclusionCull::IsOpaque opaque = OcclusionCull::FlatPanelsOnly;
};

void Panel(GameObject& canvas) {
    UIBuilder::AddImage(canvas, "Under", {0, 0, 200, 100});
}
void Cover(GameObject& canvas) {
    UIBuilder::AddImage(canvas, "Over", {0, 0, 400, 400});
}
void NarrowCover(GameObject& canvas) {
    UIBuilder::AddImage(canvas, "Over", {0, 0, 250, 400});
}

TEST(OcclusionCullTest, SkipsOnlyWhatALaterOpaqueImageSurelyPaintsOver) {
    const std::vector<Case> cases = {
        {"a flat panel under a larger opaque one", Panel, Cover, false},
        {"a flat panel the cover's own size",
         [](GameObject& c) {
             // Equal edges are enough for a flat panel; a sprite needs a margin, as the last test
             // shows.
             UIBuilder::AddImage(c, "Under", {0, 0, 400, 400});
         },
         Cover, false},
        {"reaching past the edge of the cover",
         [](GameObject& c) {
             // Narrower than the cover, but 401 / 2 = 200.5 passes its edge at 200 above and
             // below. Overhang in one direction is enough to keep the item.
             UIBuilder::AddImage(c, "Under", {0, 0, 399, 401});
         },
         Cover, true},
        {"cover with a see-through tint", Panel,
         [](GameObject& c) {
             UIBuilder::AddImage(c, "Over", {0, 0, 400, 400})->SetColor({0, 0, 0, 0.99f});
         },
         true},
        {"cover in a faded group", Panel,
         [](GameObject& c) {
             GameObject* group = UIBuilder::Panel(c, "Group", {0, 0, 1080, 1920});
             // The image's own colour stays opaque; only the alpha of the group above it makes the
             // cover see-through.
             group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
             UIBuilder::AddImage(*group, "Over", {0, 0, 400, 400});
         },
         true},
        {"cover with art that may be transparent", Panel,
         [](GameObject& c) {
             UIBuilder::AddImage(c, "Over", {0, 0, 400, 400}, "ui/frame");
         },
         true},
        {"cover with art said to be opaque", Panel,
         [](GameObject& c) {
             // The same picture as in the case before, so the predicate's answer alone decides
             // that it covers.
             UIBuilder::AddImage(c, "Over", {0, 0, 400, 400}, "ui/frame");
         },
         false, AllOpaque},
        {"cover filled halfway", Panel,
         [](GameObject& c) {
             UIBuilder::AddGauge(c, "Over", {0, 0, 400, 400}, 0.5f);
         },
         true},
        {"cover filled whole", Panel,
         [](GameObject& c) {
             UIBuilder::AddGauge(c, "Over", {0, 0, 400, 400}, 1.0f);
         },
         false},
        {"cover whose triangles leave a corner open", Panel,
         [](GameObject& c) {
             UIBuilder::AddImage(c, "Over", {0, 0, 400, 400})
                 ->GetGameObject()
                 .AddComponent<OverlappingTriangles>();
         },
         true},
        {"cover cut by the viewport it shows through", Panel,
         [](GameObject& c) {
             // The view spans 0 to 200 vertically, and the offset of -100 centres the image on the
             // canvas again, from -200 to 200. Only the half inside the view is painted, so half
             // of Under, which spans -50 to 50, stays visible.
             GameObject* view = UIBuilder::Panel(c, "View", {0, 100, 400, 200});
             view->AddComponent<ScrollRect>();
             UIBuilder::AddImage(*view, "Over", {0, -100, 400, 400});
         },
         true},
        {"a text whose rectangle is covered: its lines may run further",
         [](GameObject& c) {
             UIBuilder::AddText(c, "Under", {0, 0, 100, 40}, "x");
         },
         Cover, true},
        {"a text in a viewport the cover hides whole",
         [](GameObject& c) {
             // The view clips the text at 150 units from the centre, inside the cover's 200, so
             // lines running past their own rectangle cannot show.
             GameObject* view = UIBuilder::Panel(c, "View", {0, 0, 300, 300});
             view->AddComponent<ScrollRect>();
             UIBuilder::AddText(*view, "Under", {0, 0, 100, 40}, "x");
         },
         Cover, false},
        {"a slider whose handle stands out of the cover",
         [](GameObject& c) {
             // The slider's rectangle ends at 198, just inside the cover's edge at 200, so testing
             // the rectangle alone would wrongly hide the handle.
             UIBuilder::AddSlider(c, "Under", {0, 0, 396, 100}, 0, 1, false, 1.0f);
         },
         Cover, true},
        {"a slider well inside",
         [](GameObject& c) {
             UIBuilder::AddSlider(c, "Under", {0, 0, 200, 60}, 0, 1, false, 1.0f);
         },
         Cover, false},
        {"a sprite whose label is wider than the cover",
         [](GameObject& c) {
             // The sprite reaches 50 units to each side and the cover 125, so only the label,
             // drawn wider than its sprite, can keep the item.
             UIBuilder::AddImage(c, "Under", {0, 0, 100, 150}, "ui/longlabelkey");
         },
         NarrowCover, true},
        {"a sprite with a short label",
         [](GameObject& c) {
             UIBuilder::AddImage(c, "Under", {0, 0, 200, 150}, "ui/ok");
         },
         NarrowCover, false},
    };
    for (const Case& c : cases) {
        // A fresh engine per case keeps earlier objects out of the list. Under is added before
        // Over because only later images can cover.
        Engine engine;
        GameObject* canvas = UIBuilder::Canvas(engine);
        c.under(*canvas);
        c.over(*canvas);
        engine.Step(FRAME);
        const std::vector<std::string> shown = Shown(engine, c.opaque);
        const bool underShown = std::find(shown.begin(), shown.end(), "Under") != shown.end();
        EXPECT_EQ(underShown, c.underShown) << c.what;
        // The cover itself must remain in every case, so a cull that dropped everything would fail
        // here.
        EXPECT_NE(std::find(shown.begin(), shown.end(), "Over"), shown.end()) << c.what;
    }
}

TEST(OcclusionCullTest, KeepsDrawingOrderAndLooksOnlyAtLaterCovers) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    UIBuilder::AddImage(*canvas, "Back", {0, 0, 1080, 1920});
    UIBuilder::AddImage(*canvas, "Left", {-300, 0, 100, 100});
    UIBuilder::AddImage(*canvas, "Right", {300, 0, 100, 100});
    // Spans -400 to -200 and so hides Left, at -350 to -250. Back is opaque and lies beneath them
    // all, yet hides nothing, being drawn first.
    UIBuilder::AddImage(*canvas, "LeftCover", {-300, 0, 200, 200});
    UIBuilder::AddText(*canvas, "Caption", {0, 0, 200, 50}, "x");
    engine.Step(FRAME);
    EXPECT_EQ(Shown(engine, OcclusionCull::FlatPanelsOnly),
              (std::vector<std::string>{"Back", "Right", "LeftCover", "Caption"}));
    // A full-screen cover hides everything before it, covers included.
    UIBuilder::AddImage(*canvas, "Cover", {0, 0, 1080, 1920});
    engine.Step(FRAME);
    // Even the caption goes now. With the predicate that calls nothing opaque, the same list gives
    // back all six objects, Left included.
    EXPECT_EQ(Shown(engine, OcclusionCull::FlatPanelsOnly), (std::vector<std::string>{"Cover"}));
    // Nothing opaque: everything painted.
    EXPECT_EQ(Shown(engine, [](std::string_view) { return false; }).size(), 6u);
}

TEST(OcclusionCullTest, AllowsMoreRoundingOnASmallerScreen) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    // A sprite's outline lands on whole pixels by rounding. Three canvas pixels from each edge of the cover:
    // three output pixels at full size, but only a third of one at a tenth of it.
    UIBuilder::AddImage(*canvas, "Under", {0, 0, 394, 394}, "ui/ok");
    Cover(*canvas);
    engine.Step(FRAME);
    // The same scene is culled at both scales, so only the margin in output pixels changes: 3 *
    // 1.0 = 3 is enough to hide the sprite, 3 * 0.1 = 0.3 is not.
    EXPECT_EQ(Shown(engine, OcclusionCull::FlatPanelsOnly, 1.0f), (std::vector<std::string>{"Over"}));
    EXPECT_EQ(Shown(engine, OcclusionCull::FlatPanelsOnly, 0.1f),
              (std::vector<std::string>{"Under", "Over"}));
}

}  // namespace
}  // namespace dg
