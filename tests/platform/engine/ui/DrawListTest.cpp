/*
 * Builds small scenes and checks the flat list of drawn widgets made from them: its order,
 * rectangles, clips, alpha and whether an item blocks presses. Widgets are placed in UI units from
 * their parent's centre with y up, while the list gives top-left corners in pixels with y down. On
 * the 1080 x 1920 canvas a point (x, y) from the centre becomes pixel (540 + x, 960 - y), which
 * the expected numbers below follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/IListViewDataSource.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg {
namespace {

void ExpectRect(const CanvasRect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// Keeps the list's order, so comparing names also checks what is drawn over what.
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& item : list.Items()) {
        out.push_back(item.object->Name());
    }
    return out;
}

TEST(DrawListTest, WalksShownWidgetsInDrawingOrderWithTheirCanvasRectangles) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    UIBuilder::AddImage(*canvas, "Back", {0, 0, 1080, 1920});
    // A bare panel draws nothing and gets no entry of its own; it matters here for the position
    // and scale it passes to the label.
    GameObject* panel = UIBuilder::Panel(*canvas, "Panel", {100, 200, 400, 300});
    panel->GetTransform().SetLocalScale({2.0f, 0.5f, 1.0f});
    UIBuilder::AddText(*panel, "Label", {10, -20, 100, 40}, "x");
    UIBuilder::AddButton(*canvas, "Later", {0, -800, 200, 100});
    // Two ways to be left out: this one's object is inactive, the next one's component is
    // disabled.
    UIBuilder::AddImage(*canvas, "Hidden", {0, 0, 10, 10})->GetGameObject().SetActive(false);
    UIBuilder::AddImage(*canvas, "Off", {0, 0, 10, 10})->SetEnabled(false);
    UIBuilder::AddGauge(*canvas, "Gauge", {0, 0, 10, 10}, 0.5f);

    const DrawList list = DrawList::Build(engine);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Back", "Label", "Later", "Gauge"}));
    const auto& items = list.Items();
    ExpectRect(items[0].rect, 0, 0, 1080, 1920);
    // Centre (100 + 2*10, 200 + 0.5*-20) in UI units is pixel (660, 770); the size scales too.
    ExpectRect(items[1].rect, 660 - 100, 770 - 10, 200, 20);
    EXPECT_EQ(items[1].kind, DrawList::Kind::Text);
    EXPECT_FALSE(items[1].blocksPresses);
    // The centre (0, -800) is pixel (540, 1760); half of 200 x 100 off that gives the corner (440,
    // 1710).
    ExpectRect(items[2].rect, 440, 1710, 200, 100);
    EXPECT_TRUE(items[2].blocksPresses);
    EXPECT_EQ(items[3].kind, DrawList::Kind::FilledImage);
}

TEST(DrawListTest, CanvasGroupsMultiplyAlphaAndStopPressesDownTheirBranch) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    GameObject* outer = UIBuilder::Panel(*canvas, "Outer", {0, 0, 1080, 1920});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* inner = UIBuilder::Panel(*outer, "Inner", {0, 0, 1080, 1920});
    auto* group = inner->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    group->SetBlocksRaycasts(false);
    // A second group on the same object. If it counted, B's alpha would be 0.5 * 0.5 * 0 = 0
    // instead of 0.25.
    auto* off = inner->AddComponent<CanvasGroup>();
    off->SetAlpha(0.0f);
    off->SetEnabled(false);  // a disabled group changes nothing
    UIBuilder::AddImage(*outer, "A", {0, 0, 10, 10});
    UIBuilder::AddImage(*inner, "B", {0, 0, 10, 10});

    const DrawList list = DrawList::Build(engine);
    ASSERT_EQ(Names(list), (std::vector<std::string>{"B", "A"}));  // Inner came before A
    EXPECT_FLOAT_EQ(list.Items()[0].alpha, 0.25f);
    EXPECT_FALSE(list.Items()[0].blocksPresses);
    EXPECT_FLOAT_EQ(list.Items()[1].alpha, 0.5f);
    // A hangs from Outer, beside Inner, so the group that stops B from blocking presses does not
    // reach it.
    EXPECT_TRUE(list.Items()[1].blocksPresses);
}

TEST(DrawListTest, ScrollContentHangsFromTheViewportTopLeftAndIsClippedToIt) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    GameObject* view = UIBuilder::Panel(*canvas, "View", {0, 0, 400, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIBuilder::Panel(*view, "Content", {0, 0, 400, 1000});
    scroll->SetContent(content);
    // The content reaches from -500 to 500, so an image 100 high centred at 450 fills its topmost
    // strip.
    UIBuilder::AddImage(*content, "Top", {0, 450, 400, 100});
    scroll->SetVerticalNormalizedPosition(0.0f);  // scrolled to the bottom: 800 units up

    const DrawList list = DrawList::Build(engine);
    ASSERT_EQ(list.Items().size(), 1u);
    // The viewport spans pixels (340, 860)-(740, 1060); the content's top sits 800 above its top.
    ExpectRect(list.Items()[0].rect, 340, 860 - 800, 400, 100);
    // The image, at pixels 60 to 160, lies wholly outside this clip and is still listed: the
    // rectangle is not cut, and the clip travels beside it.
    ExpectRect(list.Items()[0].clip, 340, 860, 400, 200);
}

class Rows : public Component, public IListViewDataSource {
public:
    // The root needs a ListViewCell because GetCellView below asks the list for that type.
    Prefab row = [](GameObject& root) {
        root.AddComponent<ListViewCell>();
        UIBuilder::AddImage(root, "Face", {0, 0, 100, 100});
    };
    // Ten rows of 100 units make 1000, well over the 250 of the viewport, so there is room to
    // scroll.
    int GetNumberOfCells(ListView&) override { return 10; }
    float GetCellViewSize(ListView&, int) override { return 100.0f; }
    ListViewCell* GetCellView(ListView& list, int index, int) override {
        auto* cell = list.GetCellView<ListViewCell>(row);
        // Every row's image is called "Face", so the name on the cell is what tells the rows
        // apart.
        cell->GetGameObject().SetName("Row " + std::to_string(index));
        return cell;
    }
};

TEST(DrawListTest, ListRowsStackDownFromTheTopOfTheViewportAsTheyScroll) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    ListView* list = UIBuilder::AddListView(*canvas, "List", {0, 0, 600, 250});
    auto* rows = canvas->AddComponent<Rows>();
    list->SetDataSource(rows);
    list->ReloadData();
    // The viewport now shows 150 to 400 of the content. Row 0 ends at 100 and row 4 starts right
    // at 400, so both stay out.
    list->SetScrollOffset(150.0f);

    const DrawList drawn = DrawList::Build(engine);
    // Rows 1..3 overlap the viewport (pixels 835..1085); row 1's top is 50 above it.
    ASSERT_EQ(Names(drawn), (std::vector<std::string>{"Face", "Face", "Face"}));
    ExpectRect(drawn.Items()[0].rect, 490, 835 - 50, 100, 100);
    // Row 2 starts at 200, which is 50 below the viewport's top: 835 + 50 = 885.
    ExpectRect(drawn.Items()[1].rect, 490, 885, 100, 100);
    ExpectRect(drawn.Items()[0].clip, 240, 835, 600, 250);
    EXPECT_EQ(drawn.Items()[0].object->Parent()->Name(), "Row 1");
}

}  // namespace
}  // namespace dg
