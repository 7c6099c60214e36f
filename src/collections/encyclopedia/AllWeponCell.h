#pragma once

#include "collections/encyclopedia/AllWeponRowCell.h"
#include "collections/list/GridRow.h"
#include "core/records/AllWeponData.h"

namespace dg {

class AllWeponListWindow;
class ParameterManager;
class RadyManager;

// A row of five weapons in the weapon encyclopedia.
class AllWeponCell : public GridRow<AllWeponData, AllWeponRowCell> {
public:
    // Scene flag: the cells already hold their references.
    bool m_Init = false;

    void SetData(const List& data, int startingIndex, ParameterManager* prm_mng, AllWeponListWindow* chr_mng,
                 RadyManager* mng) {
        Fill(data, startingIndex, [&](AllWeponRowCell& cell) {
            if (!m_Init) {
                cell.PUB_Init(prm_mng, chr_mng, mng);
            }
        });
    }
};

}  // namespace dg
