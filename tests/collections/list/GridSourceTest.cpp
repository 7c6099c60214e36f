/*
 * Runs a list view whose rows each show five records, from the model's view down to a button
 * press. CardWindow supplies the data and fills a row, CardRow passes its slice to the cells, and
 * a pressed cell calls back into the window, which logs the action and the sound. The fixture must
 * set the row builder, fill the model and attach the source before it reloads the list.
 */
#include "collections/list/GridSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/list/BoxModel.h"
#include "collections/list/CardBox.h"
#include "collections/list/GridCell.h"
#include "collections/list/GridRow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg::test {
namespace {

// Declared ahead because the cell stores a pointer to the window, while the window's base needs
// the complete row and cell types.
class CardWindow;

class CardCell : public GridCell<Card> {
public:
    Ref<Text> m_LV;
    CardWindow* m_window = nullptr;  // handed over at every fill, as the character box does

protected:
    void OnTap(const CardPtr& card) override;
    void PlaySE(EN_SE se) override;
    void Draw(const Card& card) override { m_LV->SetText("LV" + std::to_string(card.m_LV)); }
};

class CardRow : public GridRow<Card, CardCell> {
public:
    void SetData(const List& data, int start, CardWindow* window) {
        // The callback gives a cell its window during the fill, which a tap relies on: OnTap and
        // PlaySE use the pointer without a null check.
        Fill(data, start, [window](CardCell& cell) { cell.m_window = window; });
    }
};

// A box window on the pattern: its model's view feeds the list view five cards a row.
class CardWindow : public Component, public GridSource<Card, CardRow> {
public:
    BoxModel<Card> m_box{CardRules()};
    std::vector<std::string> m_log;

    void BTN_SelectCell(const CardPtr& card) { m_log.push_back("tap " + card->m_ID); }
    void PUB_PlaySE(EN_SE se) { m_log.push_back("se " + std::to_string(static_cast<int>(se))); }

protected:
    // The list sees the filtered and sorted view, not the master list, so a changed master shows
    // only after the view is rebuilt and the list reloaded.
    const List& GridData() const override { return m_box.View(); }
    void FillRow(CardRow& row, const List& data, int start) override { row.SetData(data, start, this); }
};

// Defined after CardWindow because the body calls its members, which needs the complete type.
void CardCell::OnTap(const CardPtr& card) {
    m_window->BTN_SelectCell(card);
}
void CardCell::PlaySE(EN_SE se) {
    m_window->PUB_PlaySE(se);
}

// Builds one row's objects for the list view. The cell component sits on the slot and the
// container is a child of it, so hiding the container leaves the cell's own object active.
void BuildRow(GameObject& root) {
    auto* row = root.AddComponent<CardRow>();
    for (int i = 0; i < GridSource<Card, CardRow>::CELLS_PER_ROW; ++i) {
        GameObject* slot = UIBuilder::Panel(root, "Slot" + std::to_string(i), {200.0f * i, 0, 176, 176});
        auto* cell = slot->AddComponent<CardCell>();
        GameObject* box = UIBuilder::Panel(*slot, "container", {0, 0, 176, 176});
        cell->container = box;
        cell->m_Btn = UIBuilder::AddButton(*box, "Btn", {0, 0, 176, 176});
        cell->m_LV = UIBuilder::AddText(*box, "LV", {0, 0, 176, 40}, "");
        // Pushed from left to right: the position in m_RowCells is the column that CellAt looks
        // up.
        row->m_RowCells.push_back(cell);
    }
}

class GridSourceTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    ListView* list = UIBuilder::AddListView(*canvas, "List", {0, 0, 1000, 1000});
    CardWindow* window = canvas->AddComponent<CardWindow>();

    void SetUp() override {
        window->cellViewPrefab = BuildRow;
        CardList cards;
        for (int i = 0; i < 11; ++i) {
            // Record i is named "c" plus i and has level i + 1, so a label tells which record a
            // cell shows.
            cards.push_back(MakeCard("c" + std::to_string(i), i % 4, i, i + 1));
        }
        window->m_box.SetMaster(std::move(cards));
        window->m_box.Refresh(0, 0);
        list->SetDataSource(window);
        list->ReloadData();
    }

    CardCell& CellAt(int row, int column) const {
        auto* view = dynamic_cast<CardRow*>(list->CellViewAt(row));
        EXPECT_NE(view, nullptr) << "row " << row << " is not shown";
        return *view->m_RowCells.at(static_cast<std::size_t>(column));
    }
    void Tap(int row, int column) const { CellAt(row, column).m_Btn->Press(); }
};

TEST_F(GridSourceTest, ElevenRecordsFillThreeRowsOfFiveAndTheLastHidesFourCells) {
    // Eleven records at five a row need two full rows and a third holding one record.
    EXPECT_EQ(list->NumberOfCells(), 3);
    EXPECT_FLOAT_EQ(list->RowTop(1), 176.0f);
    EXPECT_FLOAT_EQ(list->ContentHeight(), 3 * 176.0f);
    EXPECT_EQ(list->CellViewAt(0)->GetGameObject().Name(), "Cell 0 to 4");
    // The name comes from the row's full range, start to start + 4, even though record 10 is the
    // last one.
    EXPECT_EQ(list->CellViewAt(2)->GetGameObject().Name(), "Cell 10 to 14");

    // Row 1, column 2 is record 1 x 5 + 2 = 7, whose level is 8.
    EXPECT_EQ(CellAt(1, 2).m_LV->GetText(), "LV8");
    EXPECT_TRUE(CellAt(2, 0).container->ActiveSelf());
    EXPECT_EQ(CellAt(2, 0).Data()->m_ID, "c10");
    for (int column = 1; column < 5; ++column) {
        EXPECT_FALSE(CellAt(2, column).container->ActiveSelf()) << "column " << column;
        // An unused cell must also drop its record, not just hide, so that it keeps nothing from
        // an earlier fill.
        EXPECT_EQ(CellAt(2, column).Data(), nullptr);
    }

    window->m_box.SetMaster({});
    window->m_box.Refresh(0, 0);
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 0);
}

TEST_F(GridSourceTest, ATapRunsTheWindowsActionThenTheClickAndRedrawsReplaceTheListeners) {
    Tap(0, 1);
    // The order matters here: the window's action is logged before the click sound.
    EXPECT_EQ(window->m_log, (std::vector<std::string>{"tap c1", "se 0"}));

    list->RefreshActiveCellViews();
    list->RefreshActiveCellViews();
    // One listener for the action and one for the sound. After the first draw and two redraws,
    // listeners that piled up would number six.
    EXPECT_EQ(CellAt(0, 1).m_Btn->OnClick().ListenerCount(), 2u);
    window->m_log.clear();
    Tap(0, 1);
    EXPECT_EQ(window->m_log, (std::vector<std::string>{"tap c1", "se 0"}))
        << "one action and one click a tap";

    // After a re-sort the same cell acts on the record it shows now.
    window->m_box.ApplySort(1, 0);
    list->ReloadData();
    window->m_log.clear();
    Tap(0, 0);
    // The sort puts c10 first, so a listener still bound to the record from the first fill would
    // log c0.
    EXPECT_EQ(window->m_log, (std::vector<std::string>{"tap c10", "se 0"}));
    EXPECT_EQ(CellAt(0, 0).m_LV->GetText(), "LV11");
}

}  // namespace
}  // namespace dg::test
