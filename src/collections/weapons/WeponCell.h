#pragma once

#include "collections/list/GridRow.h"
#include "collections/weapons/WeponRowCell.h"
#include "core/records/WeponData.h"

namespace dg {

class ParameterManager;
class RadyManager;
class WeponListWindow;

// A row of five weapons in the weapon box's list.
class WeponCell : public GridRow<WeponData, WeponRowCell> {
public:
    // Scene flag: the cells already hold their references.
    bool m_Init = false;

    void SetData(const List& data, int startingIndex, ParameterManager* prm_mng, WeponListWindow* wpn_mng,
                 RadyManager* mng) {
        Fill(data, startingIndex, [&](WeponRowCell& cell) {
            if (!m_Init) {
                cell.PUB_Init(prm_mng, wpn_mng, mng);
            }
        });
    }
};

}  // namespace dg
