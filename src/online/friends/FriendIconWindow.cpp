/*
 * Flattens the character master into one list for the picker grid and passes a chosen character on
 * to the friend window. PUB_Init must run before the grid has anything to show, and it may be run
 * again because it starts from an empty list.
 */
#include "online/friends/FriendIconWindow.h"

#include <memory>

#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "online/friends/FriendWindow.h"
#include "platform/engine/ui/ListView.h"

namespace dg {

void FriendIconWindow::PUB_Init() {
    m_MasterData.clear();
    const RadyManager* mng = m_RadyMng.Get();
    if (const ParameterManager* prm = mng != nullptr ? mng->m_PrmMng.Get() : nullptr) {
        for (std::size_t r = 0; r < prm->m_CharInfo.size(); ++r) {
            const auto& rows = prm->m_CharInfo[r].get;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Rarity and index are positions in the master, which FriendWindow::PlaceIcon
                // later uses to find the picture.
                m_MasterData.push_back(std::make_shared<AllCharcterData>(
                    AllCharcterData{rows[i].Job, static_cast<int>(r), static_cast<int>(i)}));
            }
        }
    }
    if (ListView* list = m_ListView.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

void FriendIconWindow::BTN_SelectIcon(const AllCharcterData& data) {
    if (FriendWindow* friends = m_FreWind.Get()) {
        friends->PUB_IconSelect(data);
    }
}

}  // namespace dg
