#pragma once

#include "collections/encyclopedia/AllMonsterRowCell.h"
#include "collections/list/GridRow.h"
#include "core/records/AllMonsterData.h"

namespace dg {

class AllMonsterListWindow;
class ParameterManager;
class RadyManager;

// A row of five monsters in the monster encyclopedia.
class AllMonsterCell : public GridRow<AllMonsterData, AllMonsterRowCell> {
public:
    // Scene flag: the cells already hold their references.
    bool m_Init = false;

    void SetData(const List& data, int startingIndex, ParameterManager* prm_mng,
                 AllMonsterListWindow* chr_mng, RadyManager* mng) {
        Fill(data, startingIndex, [&](AllMonsterRowCell& cell) {
            if (!m_Init) {
                cell.PUB_Init(prm_mng, chr_mng, mng);
            }
        });
    }
};

}  // namespace dg
