/*
 * Holds the item box as one list that PUB_Init loads and PUB_Add extends, refreshes on screen and
 * saves whole. The limit beside the count comes from the home manager, or is 0 without one.
 */
#include "collections/ItemListWindow.h"

#include <utility>

#include "collections/OwnedRecords.h"
#include "collections/list/BoxCountText.h"
#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using CommonLib::Common;
using Records = OwnedRecords<ItemData>;

}  // namespace

ItemData ItemListWindow::NewItem(int kind, std::string id) {
    ItemData data;
    data.m_ID = std::move(id);
    data.m_Idx = kind;
    data.m_UseRenkinSlot = -1;
    return data;
}

void ItemListWindow::SaveData() {
    Records::Save(Platform::Save(), Common::KEY_ITEM, m_MasterData);
}

void ItemListWindow::PUB_Init() {
    m_MasterData = Records::Load(Platform::Save(), Common::KEY_ITEM);
    PUB_BoxNumTextUpdate();
}

void ItemListWindow::PUB_Add(const std::vector<int>& get) {
    // Each number in `get` is one unit's kind, so {3, 3} appends two separate records of kind 3
    // with different identifiers.
    Records::Append(m_MasterData, get, &NewItem);
    PUB_BoxNumTextUpdate();
    SaveData();
}

int ItemListWindow::PUB_GetBoxNum() const {
    return static_cast<int>(m_MasterData.size());
}

void ItemListWindow::PUB_BoxNumTextUpdate() {
    const RadyManager* mng = m_RadyMng.Get();
    BoxCountText::Write(m_ListNumText.Get(), PUB_GetBoxNum(), mng != nullptr ? mng->m_MaxItemNum : 0);
}

}  // namespace dg
