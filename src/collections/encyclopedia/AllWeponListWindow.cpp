/*
 * Lists the weapons of the master tables and shows the detail of the one tapped. PUB_Init makes
 * one record per master row and reloads the list, FillRow hands a row its cells' references, and a
 * cell's tap returns through BTN_DetailOpen.
 */
#include "collections/encyclopedia/AllWeponListWindow.h"

#include <cstddef>

#include "activities/content/IRenkinRecipes.h"
#include "collections/list/Widgets.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

using CommonLib::Common;

AllWeponListWindow::AllWeponListWindow() {
    numberOfCellsPerRow = CELLS_PER_ROW;
}

ParameterManager* AllWeponListWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

// Clearing first keeps a second call from doubling the records. The reload waits until they are
// complete.
void AllWeponListWindow::PUB_Init() {
    m_MasterData.clear();
    if (ListView* scroller = m_scroller.Get()) {
        scroller->SetDataSource(this);
    }
    if (const ParameterManager* prm = Prm()) {
        for (std::size_t i = 0; i < prm->m_WeponInfo.size(); ++i) {
            for (std::size_t j = 0; j < prm->m_WeponInfo[i].get.size(); ++j) {
                // A record holds only its two indexes: tables of 2 and 1 rows give (0,0), (0,1),
                // (1,0).
                m_MasterData.push_back(
                    std::make_shared<AllWeponData>(AllWeponData{static_cast<int>(i), static_cast<int>(j)}));
            }
        }
    }
    if (ListView* scroller = m_scroller.Get()) {
        scroller->ReloadData();
    }
}

void AllWeponListWindow::FillRow(AllWeponCell& row, const List& data, int start) {
    row.SetData(data, start, Prm(), this, m_RadyMng.Get());
}

// When Show refuses the weapon, the window stays closed and the buttons keep their state.
void AllWeponListWindow::BTN_DetailOpen(const AllWeponData& data) {
    const ParameterManager* prm = Prm();
    if (prm == nullptr ||
        !m_Detail.Show(*prm, m_RenkinMng.get(), data.m_Rare, data.m_Idx, Common::PRM_MAX_LV)) {
        return;
    }
    Widgets::Show(m_DetailCloseBtn, true);
    Widgets::Show(m_CloseBtn, false);
    Widgets::Open(m_DetailWind);
}

void AllWeponListWindow::PUB_CloseDetail() {
    Widgets::Show(m_CloseBtn, true);
    Widgets::Show(m_DetailCloseBtn, false);
}

}  // namespace dg
