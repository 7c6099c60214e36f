// The item box's side of choosing alchemy materials: the pick modes, the recipe takes, the release and
// the reports to the alchemy window.

#include <cstddef>
#include <memory>

#include "collections/OwnedRecords.h"
#include "collections/items/ItemListWindow.h"
#include "collections/list/Widgets.h"
#include "core/Common.h"
#include "hub/home/RadyManager.h"

namespace dg {
namespace {

using CommonLib::Common;

bool IsSlot(int slot) {
    return slot >= 0 && slot < ItemListWindow::SLOTS;
}

}  // namespace

void ItemListWindow::Report(const ItemDataPtr& data, int id, int renkinKamaId) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_SelectRenkinItem(data, id, renkinKamaId);
    }
}

void ItemListWindow::Hold(const ItemDataPtr& item, int slot) {
    item->m_UseRenkinSlot = slot;
    item->m_Colect = true;
    m_RenkinIDs[static_cast<std::size_t>(slot)] = item->m_ID;
}

void ItemListWindow::Release(int slot) {
    std::string& id = m_RenkinIDs[static_cast<std::size_t>(slot)];
    // The unit may have left the box already: an alchemy start consumes it.
    if (const ItemDataPtr item = PUB_GetData(id)) {
        item->m_UseRenkinSlot = -1;
        item->m_Colect = false;
    }
    id = Common::STR_NULL;
}

void ItemListWindow::ReleaseAll() {
    for (int k = 0; k < SLOTS; ++k) {
        Release(k);
    }
}

void ItemListWindow::TurnToCauldron(int selectId) {
    if (m_SelectRenkinID != -1) {
        for (int k = 0; k < SLOTS; ++k) {
            Report(nullptr, k, m_SelectRenkinID);
        }
    }
    m_SelectRenkinID = selectId;
    ReleaseAll();
}

void ItemListWindow::PUB_SelectRenkinModeOpen(int id, int SelectId, bool AllSelecMode) {
    m_closeReset.Reopen();
    Widgets::Show(m_AllToggle, false);
    Widgets::Show(m_DetailBtns, false);
    Widgets::Show(m_SelectBtns, true);
    Widgets::Show(m_DetailCloseBtn, false);
    Widgets::Show(m_CloseBtn, true);
    Widgets::Show(m_SellBtn, false);
    Widgets::Show(m_BoxFullSellBtn, false);
    // All-materials mode always starts from three empty slots, even for the remembered cauldron.
    if (SelectId != m_SelectRenkinID || AllSelecMode) {
        TurnToCauldron(SelectId);
    }
    m_RenkinID = id;
    m_RenkinSelectAllMode = AllSelecMode;
    RefreshCells();
    Widgets::Open(m_ThisWind);
}

ItemDataPtr ItemListWindow::PUB_GetRenkinRecipItem(int item, int SelectId, int id) {
    // A recipe for another cauldron than the one the box holds materials for: that cauldron is told
    // its slots are empty first, or its units would stay in its slots while the box let them go.
    if (SelectId != m_SelectRenkinID) {
        TurnToCauldron(SelectId);
    }
    if (!IsSlot(id)) {
        return nullptr;
    }
    if (item == -1) {
        Release(id);
        RefreshCells();
        return std::make_shared<ItemData>();
    }
    for (const ItemDataPtr& unit : m_box.Master()) {
        if (unit->m_Idx == item && unit->m_UseRenkinSlot == -1) {
            Release(id);
            Hold(unit, id);
            RefreshCells();
            return unit;
        }
    }
    return nullptr;
}

void ItemListWindow::PUB_RenkinEnd(int SelectId) {
    // Another cauldron's release: the units here are the remembered cauldron's, still in its slots.
    if (SelectId != m_SelectRenkinID) {
        return;
    }
    ReleaseAll();
    m_RenkinSelectAllMode = false;
    m_RenkinID = -1;
    RefreshCells();
}

void ItemListWindow::BTN_Renkin() {
    const List& selection = m_box.Selection();
    if (selection.empty() || !IsSlot(m_RenkinID)) {
        return;
    }
    const ItemDataPtr item = selection.front();
    if (item->m_UseRenkinSlot != -1) {
        return;
    }
    if (m_RenkinIDs[static_cast<std::size_t>(m_RenkinID)] != Common::STR_NULL) {
        Release(m_RenkinID);
    }
    Hold(item, m_RenkinID);
    Report(item, -1, -1);
    Widgets::Close(m_DetailWind);
    Widgets::Close(m_ThisWind);
    RefreshCells();
}

void ItemListWindow::AllMaterialsTap(const ItemDataPtr& item) {
    if (item->m_UseRenkinSlot != -1) {
        for (int k = 0; k < SLOTS; ++k) {
            if (m_RenkinIDs[static_cast<std::size_t>(k)] == item->m_ID) {
                Release(k);
                return;
            }
        }
        item->m_UseRenkinSlot = -1;
        item->m_Colect = false;
        return;
    }
    for (int k = 0; k < SLOTS; ++k) {
        if (m_RenkinIDs[static_cast<std::size_t>(k)] == Common::STR_NULL) {
            Hold(item, k);
            if (k == SLOTS - 1) {
                // The closing report already includes this third unit.
                Widgets::Close(m_ThisWind);
                Widgets::Close(m_SortWind);
                Widgets::Close(m_SelectWind);
            }
            return;
        }
    }
    Release(SLOTS - 1);
    Hold(item, SLOTS - 1);
}

}  // namespace dg
