/*
 * Drives a ListView through its data-source interface and checks which rows it binds, where it
 * places them and how it reuses their views. The fixture builds a 1000x1000 list on a canvas and
 * connects Rows, which hands out cells and logs each bind and button press. Scrolling, reloading
 * or refreshing the list calls back into that source, and the tests compare its logs with the
 * list's own account of its active rows. Connecting a source binds nothing the tests rely on, so
 * each one calls ReloadData before it looks at rows. Presses and destruction take effect only once
 * the engine is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/IListViewDataSource.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float ROW = 176.0f;

class RowCell : public ListViewCell {
public:
    // Belongs to the view, not to the row, so the count survives recycling; binding a row does not
    // raise it.
    int refreshes = 0;
    void RefreshCellView() override { ++refreshes; }
};

// A box window feeding its list: `count` rows of ROW units, each row view named "Cell i" with a button
// whose listener is replaced at every bind, as the game's cells do.
class Rows : public Component, public IListViewDataSource {
public:
    int count = 1000;
    // Data indexes in the order the list asked for them; tests clear it to see only the binds
    // caused by the next call.
    std::vector<int> bound;
    std::vector<int> pressed;
    Prefab cellViewPrefab = [](GameObject& root) {
        root.AddComponent<RowCell>();
        UIBuilder::AddButton(root, "Btn", {0, 0, 100, 100});
    };

    int GetNumberOfCells(ListView&) override { return count; }
    float GetCellViewSize(ListView&, int) override { return ROW; }
    ListViewCell* GetCellView(ListView& list, int dataIndex, int cellIndex) override {
        // The list does not loop its rows, so the position of a cell and the index of its data
        // must agree.
        EXPECT_EQ(cellIndex, dataIndex);
        // Hands back a pooled view made from this prefab when there is one, so whatever an earlier
        // row left on it must be overwritten below.
        auto* cell = list.GetCellView<RowCell>(cellViewPrefab);
        // The name is part of the path by which a queued press finds its button, so it has to
        // follow the row on each bind.
        cell->GetGameObject().SetName("Cell " + std::to_string(dataIndex));
        Button* button = cell->GetGameObject().FindChild("Btn")->GetComponent<Button>();
        // A recycled button still carries the listener of its former row; without this, one press
        // would log both the old index and the new one.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener([this, dataIndex] { pressed.push_back(dataIndex); });
        bound.push_back(dataIndex);
        return cell;
    }
};

// Both ends are included: Range(0, 5) holds six indexes, and a first above last gives an empty
// vector.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int i = first; i <= last; ++i) {
        out.push_back(i);
    }
    return out;
}

class ListViewTest : public ::testing::Test {
protected:
    // Declared first because the initialisers below build into it in declaration order; the
    // pointers that follow do not own what they point to.
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    ListView* list = UIBuilder::AddListView(*canvas, "List", {0, 0, 1000, 1000});
    Rows* rows = canvas->AddComponent<Rows>();

    void SetUp() override { list->SetDataSource(rows); }
};

TEST_F(ListViewTest, ThousandRowsBindOnlyTheVisibleOnesAndRecycleWhileScrolling) {
    list->ReloadData();
    // Rows 0..5 overlap [0, 1000): row 5 spans 880..1056, row 6 starts at 1056.
    EXPECT_EQ(list->ActiveDataIndexes(), Range(0, 5));
    EXPECT_EQ(rows->bound, Range(0, 5));
    EXPECT_FLOAT_EQ(list->ContentHeight(), 176000.0f);

    rows->bound.clear();
    // The window becomes [100, 1100): row 0 still reaches 176 and stays, while row 6 starts at
    // 1056 and comes in.
    list->SetScrollOffset(100.0f);
    EXPECT_EQ(rows->bound, (std::vector<int>{6})) << "a small scroll binds only the row coming in";
    EXPECT_EQ(list->ActiveDataIndexes(), Range(0, 6));

    list->SetScrollOffset(5000.0f);  // [5000, 6000): rows 28 (4928..5104) to 34 (5984..6160)
    EXPECT_EQ(list->ActiveDataIndexes(), Range(28, 34));
    // Rows 0 to 6 were active before the jump, and the seven rows 28 to 34 can be served by those
    // same seven views.
    EXPECT_LE(list->InstantiatedCount(), 7) << "row views are recycled, not made per row";
    ListViewCell* cell = list->CellViewAt(30);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->DataIndex(), 30);
    // Anchored y points up, so row 30 lies 30 * 176 = 5280 below the top of the content, while the
    // content itself moves up by the scroll offset.
    EXPECT_EQ(cell->GetTransform().AnchoredPosition(), (Vec2{0, -30 * ROW}));
    EXPECT_EQ(cell->GetTransform().SizeDelta(), (Vec2{1000, ROW}));
    EXPECT_EQ(list->Content()->GetTransform().AnchoredPosition().y, 5000.0f);
    EXPECT_EQ(list->CellViewAt(3), nullptr);

    // The offset clamps to content minus view height, 176000 - 1000 = 175000, where row 994
    // (174944..175120) is the first one showing.
    list->SetScrollOffset(1e9f);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 175000.0f);
    EXPECT_EQ(list->ActiveDataIndexes(), Range(994, 999));
    list->SetScrollOffset(-5.0f);
    EXPECT_EQ(list->ScrollOffset(), 0.0f);
    EXPECT_EQ(list->ActiveDataIndexes(), Range(0, 5));
    // Views made minus views pooled are the ones in use, which must match the six active rows.
    EXPECT_EQ(list->InstantiatedCount() - static_cast<int>(list->PooledCount()), 6);
}

TEST_F(ListViewTest, ReloadKeepsOrResetsTheScrollAndFollowsAShrunkRowCount) {
    list->ReloadData();
    list->SetScrollOffset(5000.0f);
    // Cleared so that the log shows the reload alone; Keep leaves the window in place but still
    // asks the source for each row again.
    rows->bound.clear();
    list->ReloadData(ListView::ScrollPolicy::Keep);
    EXPECT_EQ(list->ScrollOffset(), 5000.0f);
    EXPECT_EQ(rows->bound, Range(28, 34)) << "a reload binds every visible row afresh";

    rows->count = 10;  // content 1760, so the offset clamps to 760: rows 4 (704..880) to 9
    list->ReloadData(ListView::ScrollPolicy::Keep);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 760.0f);
    EXPECT_EQ(list->ActiveDataIndexes(), Range(4, 9));

    list->ReloadData(ListView::ScrollPolicy::ToStart);
    EXPECT_EQ(list->ScrollOffset(), 0.0f);
    EXPECT_EQ(list->ActiveDataIndexes(), Range(0, 5));

    rows->count = 0;
    list->ReloadData();
    EXPECT_TRUE(list->ActiveDataIndexes().empty());
    EXPECT_EQ(list->NumberOfCells(), 0);
}

TEST_F(ListViewTest, MarginKeepsExtraRowsOnBothSides) {
    list->SetMargin(ROW);
    list->ReloadData();
    // The margin widens the window by 176 at each end, so row 27 (4752..4928) and row 35
    // (6160..6336) now overlap it.
    list->SetScrollOffset(5000.0f);  // [4824, 6176)
    EXPECT_EQ(list->ActiveDataIndexes(), Range(27, 35));
}

TEST_F(ListViewTest, ShownRowAnswersItsPathAfterRecyclingLeftStaleNames) {
    list->ReloadData();
    rows->count = 2;  // rows 0 and 1 reuse two views; four pooled views keep their old names
    list->ReloadData();
    ASSERT_EQ(list->ActiveDataIndexes(), Range(0, 1));
    // A pooled view may still be called "Cell 0" or "Cell 1", so the path has to resolve to the
    // shown row and not to a leftover with the same name.
    engine.GetInput().QueuePress("Canvas/List/Content/Cell 0/Btn");
    engine.GetInput().QueuePress("Canvas/List/Content/Cell 1/Btn");
    engine.Step(FRAME);
    const auto& results = engine.GetInput().PressResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].status, Input::PressStatus::Pressed);
    EXPECT_EQ(results[1].status, Input::PressStatus::Pressed);
    EXPECT_EQ(rows->pressed, (std::vector<int>{0, 1}));
}

TEST_F(ListViewTest, WorksWhileHiddenAndRefreshesOnlyShownRows) {
    canvas->SetActive(false);
    list->ReloadData();
    EXPECT_EQ(list->ActiveDataIndexes(), Range(0, 5)) << "a box reloads before it is ever shown";
    // The window is now [176, 1176). Row 0 ends exactly at 176 and drops out, since touching the
    // edge is no overlap, which leaves rows 1 to 6.
    list->SetScrollOffset(ROW);
    list->RefreshActiveCellViews();
    int refreshed = 0;
    for (int i = 0; i < 7; ++i) {
        // The cast holds because Rows builds its views from a prefab that adds a RowCell; row 0
        // has no view and is skipped.
        if (auto* cell = static_cast<RowCell*>(list->CellViewAt(i))) {
            refreshed += cell->refreshes;
            EXPECT_EQ(cell->refreshes, 1) << i;
        }
    }
    EXPECT_EQ(refreshed, 6);
}

TEST_F(ListViewTest, DestroyedDataSourceReadsAsNone) {
    list->ReloadData();
    engine.Destroy(rows);
    // Destroy is carried out by the step; afterwards the list must report no source instead of a
    // dangling pointer.
    engine.Step(FRAME);
    EXPECT_EQ(list->DataSource(), nullptr);
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 0);
    EXPECT_TRUE(list->ActiveDataIndexes().empty());
}

// A source that reloads its own list from inside GetCellView (a cell's fill that changes the data).
class ReentrantRows : public Rows {
public:
    bool reloaded = false;
    ListViewCell* GetCellView(ListView& list, int dataIndex, int cellIndex) override {
        if (!reloaded) {
            // Set before the reload, because the new pass comes through GetCellView again and
            // would otherwise ask for yet another reload.
            reloaded = true;
            count = 3;
            list.ReloadData(ListView::ScrollPolicy::ToStart);
        }
        return Rows::GetCellView(list, dataIndex, cellIndex);
    }
};

TEST(ListViewReentry, ReloadFromInsideABindRunsAfterThePass) {
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    ListView* list = UIBuilder::AddListView(*canvas, "List", {0, 0, 1000, 1000});
    auto* rows = canvas->AddComponent<ReentrantRows>();
    list->SetDataSource(rows);
    list->ReloadData();
    // The first pass started with 1000 rows; the reload requested during it must win, leaving the
    // three rows of the changed count.
    EXPECT_EQ(list->NumberOfCells(), 3);
    EXPECT_EQ(list->ActiveDataIndexes(), Range(0, 2));
}

}  // namespace
}  // namespace dg
