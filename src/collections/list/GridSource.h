#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Common.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ui/IListViewDataSource.h"
#include "platform/engine/ui/ListView.h"

namespace dg {

// The list view's data source for every box and encyclopedia: five records a row, every row 176
// high, a row view taken from the list view's pool of the window's row template and named
// "Cell <first> to <last>".
//
// The window derives from it beside Component (so the list view holds it by handle and drops it with
// the window) and says which list the rows show and how a row is filled:
//   class WeponListWindow : public Component, public GridSource<WeponData, WeponCell> {
//       const List& GridData() const override { return m_box.View(); }
//       void FillRow(WeponCell& row, const List& data, int start) override {
//           row.SetData(data, start, m_PrmMng, this, m_RadyMng);
//       }
//   };
//   ... m_scroller->SetDataSource(this); m_scroller->ReloadData();
template <class T, class RowT>
class GridSource : public IListViewDataSource {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;

    static constexpr int CELLS_PER_ROW = 5;
    static constexpr float ROW_HEIGHT = CommonLib::Common::UI_SIZE_CHAR_LIST;

    // Scene data: cells per row (the row template's cell count) and the row template.
    int numberOfCellsPerRow = CELLS_PER_ROW;
    Prefab cellViewPrefab;

    int GetNumberOfCells(ListView& /*listView*/) final {
        const auto count = static_cast<long long>(GridData().size());
        const long long perRow = PerRow();
        return static_cast<int>((count + perRow - 1) / perRow);
    }

    float GetCellViewSize(ListView& /*listView*/, int /*dataIndex*/) final { return ROW_HEIGHT; }

    ListViewCell* GetCellView(ListView& listView, int dataIndex, int /*cellIndex*/) final {
        RowT* row = listView.GetCellView<RowT>(cellViewPrefab);
        if (row == nullptr) {
            return nullptr;
        }
        const int first = dataIndex * PerRow();
        row->GetGameObject().SetName("Cell " + std::to_string(first) + " to " +
                                     std::to_string(first + PerRow() - 1));
        FillRow(*row, GridData(), first);
        return row;
    }

protected:
    GridSource() = default;
    ~GridSource() override = default;
    GridSource(const GridSource&) = default;
    GridSource& operator=(const GridSource&) = default;

    // The list the rows show: the view, or the master list of a window that has no view.
    [[nodiscard]] virtual const List& GridData() const = 0;
    // Binds the row to the records from `start` on.
    virtual void FillRow(RowT& row, const List& data, int start) = 0;

private:
    // A template that claims no cells would leave every record unshown; read it as one a row.
    [[nodiscard]] int PerRow() const { return std::max(1, numberOfCellsPerRow); }
};

}  // namespace dg
