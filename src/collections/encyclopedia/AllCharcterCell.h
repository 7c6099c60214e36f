#pragma once

#include "collections/encyclopedia/AllCharcterRowCell.h"
#include "collections/list/GridRow.h"
#include "core/records/AllCharcterData.h"

namespace dg {

class AllCharListWindow;
class ParameterManager;
class RadyManager;

// A row of five characters in the character encyclopedia.
class AllCharcterCell : public GridRow<AllCharcterData, AllCharcterRowCell> {
public:
    // Scene flag, never set here: the cells get their references again at every fill.
    bool m_Init = false;

    void SetData(const List& data, int startingIndex, ParameterManager* prm_mng, AllCharListWindow* chr_mng,
                 RadyManager* mng) {
        Fill(data, startingIndex, [&](AllCharcterRowCell& cell) { cell.PUB_Init(prm_mng, chr_mng, mng); });
    }
};

}  // namespace dg
