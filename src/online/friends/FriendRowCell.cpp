/*
 * Connects one portrait cell to its picker, through which it reaches everything else: the friend
 * window for drawing and for the selection, the home manager for sound. When a link in that chain
 * is gone, the step is skipped.
 */
#include "online/friends/FriendRowCell.h"

#include <utility>

#include "hub/home/RadyManager.h"
#include "online/friends/FriendIconWindow.h"
#include "online/friends/FriendWindow.h"
#include "platform/engine/ui/Image.h"

namespace dg {

void FriendRowCell::SetData(Ptr data, FriendIconWindow* FW) {
    // The picker is set before the data because Draw finds its picture through it.
    SetPicker(FW);
    SetData(std::move(data));
}

void FriendRowCell::SetPicker(FriendIconWindow* FW) {
    m_FIconWind = FW;
}

void FriendRowCell::OnTap(const Ptr& record) {
    // A cell without a record ignores the tap.
    if (FriendIconWindow* picker = m_FIconWind.Get(); picker != nullptr && record) {
        picker->BTN_SelectIcon(*record);
    }
}

void FriendRowCell::PlaySE(EN_SE se) {
    if (FriendIconWindow* picker = m_FIconWind.Get()) {
        if (RadyManager* mng = picker->m_RadyMng.Get()) {
            mng->PUB_PlaySE(se);
        }
    }
}

void FriendRowCell::Draw(const AllCharcterData& data) {
    const FriendIconWindow* picker = m_FIconWind.Get();
    const FriendWindow* friends = picker != nullptr ? picker->m_FreWind.Get() : nullptr;
    if (friends != nullptr) {
        friends->PlaceIcon(m_Img.Get(), data.m_Rare, data.m_Idx);
    }
}

}  // namespace dg
