#pragma once

#include <typeindex>
#include <typeinfo>

#include "platform/engine/Component.h"

namespace dg {

// Base of a list view's row view (a component on the row template's root). The list view tells it
// which row it shows; RefreshActiveCellViews calls RefreshCellView on every row shown.
class ListViewCell : public Component {
public:
    // The row this view shows, -1 while it waits in the pool.
    [[nodiscard]] int DataIndex() const { return m_dataIndex; }
    [[nodiscard]] int CellIndex() const { return m_cellIndex; }

    virtual void RefreshCellView() {}

private:
    friend class ListView;

    int m_dataIndex = -1;
    int m_cellIndex = -1;
    std::type_index m_poolKey{typeid(ListViewCell)};
};

}  // namespace dg
