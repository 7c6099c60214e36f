#pragma once

#include "collections/items/ItemRowCell.h"
#include "collections/list/GridRow.h"
#include "core/records/ItemData.h"

namespace dg {

class ItemListWindow;
class ParameterManager;
class RadyManager;

// A row of five item units in the item box's list.
class ItemCell : public GridRow<ItemData, ItemRowCell> {
public:
    // Scene flag: while false the cells are handed their references at every fill.
    bool m_Init = false;

    void SetData(const List& data, int startingIndex, ParameterManager* prm_mng, ItemListWindow* itm_mng,
                 RadyManager* mng) {
        Fill(data, startingIndex, [&](ItemRowCell& cell) {
            if (!m_Init) {
                cell.PUB_Init(prm_mng, itm_mng, mng);
            }
        });
    }
};

}  // namespace dg
