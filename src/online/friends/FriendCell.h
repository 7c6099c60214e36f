#pragma once

#include "online/friends/ST_FRIEND_DATA.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ListViewCell.h"

namespace dg {

class Button;
class FriendWindow;
class Image;
class Text;

// One friend of the list: name, rank, last login and portrait; a tap opens the friend's detail.
class FriendCell : public ListViewCell {
public:
    // Fills row `id` with `FD` for the window `FW`; the tap listeners of a reused row are replaced.
    void SetData(int id, const ST_FRIEND_DATA& FD, FriendWindow* FW);

    Ref<Text> m_NameText, m_RankText, m_TimeText;
    Ref<Image> m_CharIcon;
    Ref<Button> m_Btn;
};

}  // namespace dg
