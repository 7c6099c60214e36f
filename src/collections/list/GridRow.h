#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/ListViewCell.h"

namespace dg {

// The row view of a grid list: one cell per column (m_RowCells, scene data of the row template),
// each bound to consecutive records of the list the window shows.
//
// A window's row derives from it and keeps its SetData signature, handing the cells the window's
// references on the way when its cells want them:
//   class WeponCell : public GridRow<WeponData, WeponRowCell> {
//   public:
//       void SetData(const List& data, int start, ParameterManager* prm, WeponListWindow* w, RadyManager* m)
//       {
//           Fill(data, start, [&](WeponRowCell& cell) { if (!m_Init) cell.PUB_Init(prm, w, m); });
//       }
//   };
template <class T, class CellT>
class GridRow : public ListViewCell {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;

    std::vector<Ref<CellT>> m_RowCells;

    // Redraws every cell with the record it holds.
    void RefreshCellView() override {
        for (const Ref<CellT>& ref : m_RowCells) {
            if (CellT* cell = ref.Get()) {
                cell->RefreshCellView();
            }
        }
    }

protected:
    // Cell i gets entry start + i of `data`, or none past its end, right after `handOver(cell)`.
    template <class HandOver>
    void Fill(const List& data, int start, HandOver&& handOver) {
        for (std::size_t i = 0; i < m_RowCells.size(); ++i) {
            CellT* cell = m_RowCells[i].Get();
            if (cell == nullptr) {
                continue;
            }
            handOver(*cell);
            const long long at = static_cast<long long>(start) + static_cast<long long>(i);
            const bool inside = at >= 0 && at < static_cast<long long>(data.size());
            cell->SetData(inside ? data[static_cast<std::size_t>(at)] : Ptr{});
        }
    }
    void Fill(const List& data, int start) {
        Fill(data, start, [](CellT&) {});
    }
};

}  // namespace dg
