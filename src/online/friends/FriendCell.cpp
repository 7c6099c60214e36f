/*
 * Fills one row of the friend list and rewires its button. SetData runs again whenever the list
 * reuses the row, so everything it shows comes from the record passed in.
 */
#include "online/friends/FriendCell.h"

#include "core/enums/EN_SE.h"
#include "hub/home/RadyManager.h"
#include "online/friends/FriendWindow.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

void Put(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) {
        t->SetText(value);
    }
}

}  // namespace

void FriendCell::SetData(int id, const ST_FRIEND_DATA& FD, FriendWindow* FW) {
    Put(m_NameText, FD.Name);
    Put(m_RankText, FD.Rank);
    Put(m_TimeText, FD.LastLogin);
    if (Image* icon = m_CharIcon.Get()) {
        // Until the details have arrived the portrait is hidden, so a reused row does not show the
        // previous friend's picture.
        icon->SetEnabled(FD.Loaded);
        if (FW != nullptr && FD.Loaded) {
            FW->PlaceIcon(icon, FD.rare, FD.idx);
        }
    }
    Button* button = m_Btn.Get();
    if (button == nullptr) {
        return;
    }
    button->OnClick().RemoveAllListeners();
    Ref<FriendWindow> window = FW;
    // Captures the row index, not the player, so the row must be filled again after the list
    // changes order or length.
    button->OnClick().AddListener([window, id] {
        if (FriendWindow* w = window.Get()) {
            w->BTN_SelectFriend(id);
        }
    });
    button->OnClick().AddListener([window] {
        FriendWindow* w = window.Get();
        if (RadyManager* mng = w != nullptr ? w->m_RadyMng.Get() : nullptr) {
            mng->PUB_PlaySE(EN_SE::CLICK);
        }
    });
}

}  // namespace dg
