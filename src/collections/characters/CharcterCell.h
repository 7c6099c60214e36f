#pragma once

#include "collections/characters/CharcterRowCell.h"
#include "collections/list/GridRow.h"

namespace dg {

// A row of five characters of the box's view.
class CharcterCell : public GridRow<CharcterData, CharcterRowCell> {
public:
    void SetData(const List& data, int startingIndex, ParameterManager* prm_mng, CharcterListWindow* chr_mng,
                 RadyManager* mng) {
        // The references go to every cell at every fill.
        Fill(data, startingIndex, [&](CharcterRowCell& cell) { cell.PUB_Init(prm_mng, chr_mng, mng); });
    }
};

}  // namespace dg
