/*
 * Holds the weapon box as one list: PUB_Init replaces it from the save, and PUB_Add appends,
 * rewrites the counter and saves the whole list. Lookups go by identifier over that same list.
 */
#include "collections/WeponListWindow.h"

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
using Records = OwnedRecords<WeponData>;

}  // namespace

WeponData WeponListWindow::NewWepon(const ST_GET_WPN_DATA& get, std::string id) {
    WeponData data;
    data.m_ID = std::move(id);
    data.m_Rare = get.rare;
    data.m_Idx = get.idx;
    // The level comes from the entry, while a new character starts at 1 whatever its entry says.
    data.m_LV = get.lv;
    return data;
}

void WeponListWindow::SaveData() {
    Records::Save(Platform::Save(), Common::KEY_WEPN, m_MasterData);
}

void WeponListWindow::PUB_Init() {
    m_MasterData = Records::Load(Platform::Save(), Common::KEY_WEPN);
    PUB_BoxNumTextUodate();
}

void WeponListWindow::PUB_Add(const std::vector<ST_GET_WPN_DATA>& get) {
    Records::Append(m_MasterData, get, &NewWepon);
    PUB_BoxNumTextUodate();
    SaveData();
}

int WeponListWindow::PUB_GetBoxNum() const {
    return static_cast<int>(m_MasterData.size());
}

WeponDataPtr WeponListWindow::PUB_GetData(const std::string& id) const {
    // Returns the box's own shared record, so a change made through it shows in the box at once
    // but is not saved by this call.
    return Records::Find(m_MasterData, id);
}

void WeponListWindow::PUB_BoxNumTextUodate() {
    const RadyManager* mng = m_RadyMng.Get();
    BoxCountText::Write(m_ListNumText.Get(), PUB_GetBoxNum(), mng != nullptr ? mng->m_MaxWeponNum : 0);
}

}  // namespace dg
