#pragma once

#include <array>
#include <vector>

#include "activities/alchemy/EN_RENKIN_STATE.h"
#include "core/records/ItemData.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class Image;
class MultiOutline;
class Text;
class UIWindow;

// One cauldron of the alchemy window: its widgets (scene data) and its state. The three slots hold the
// item box's own records, shared, or the window's empty item.
struct ST_RENKIN_UI {
    std::array<Ref<Image>, 3> m_ItemIcon;
    Ref<Image> m_WeponIcon;
    Ref<Text> m_Questyon;
    Ref<Text> m_WeponRare;
    Ref<MultiOutline> m_WeponRareOutline;
    Ref<Text> m_BtnState;
    Ref<CanvasGroup> m_BtnApl;
    Ref<CanvasGroup> m_ReleasBtnApl;
    Ref<CanvasGroup> m_MatSelBtnApl;
    Ref<UIWindow> m_MatWind;

    EN_RENKIN_STATE m_RenkinState = EN_RENKIN_STATE::NONE;
    bool m_Exec = false;
    int m_SelectItemId = 0;
    std::vector<ItemDataPtr> m_ItemDta;
    ST_GET_WPN_DATA m_rst{-1, -1, -1};
    std::vector<ST_GET_WPN_DATA> m_listrst;
    // Whether this cauldron's latest preview came from a recipe, and which. Kept per cauldron: a
    // window-wide pair would credit one cauldron's execution with another's roll.
    bool m_PaternOK = false;
    int m_PaternIdx = -1;
};

}  // namespace dg
