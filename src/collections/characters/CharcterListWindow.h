/*
 * Ties one roster to a scrolling list and to the modes that decide what a tap means. The box model
 * holds the master list, the view and the selection; GridData and FillRow pass the view to the
 * list, and the port interfaces let other screens drive the same object. Mode flags, fusion luck
 * and the level-up offer are members because they must last from one button press to the next. The
 * roster is loaded in PUB_Init, so calls that need it have to come after that.
 */
#pragma once

#include <string>
#include <vector>

#include "collections/characters/CharcterCell.h"
#include "collections/characters/IStatePotionReceiver.h"
#include "collections/list/BoxModel.h"
#include "collections/list/ChoicePanel.h"
#include "collections/list/CloseReset.h"
#include "collections/list/GridSource.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/records/CharcterData.h"
#include "core/records/ST_GET_DATA.h"
#include "hub/ports/ICharcterEpic.h"
#include "hub/ports/ICharcterListButtons.h"
#include "hub/ports/ICharcterListWindow.h"
#include "hub/ports/ICharcterMemberPick.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;
class ListView;
class PotionUpWindow;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;

// The character box: the single owner of the player's characters ("KeyChar"), its list with filters,
// sorts and tap modes (normal, multi-select, member pick, fusion, box-full), and the operations on the
// selected character: level-up, fusion, luck potions, equipping, sale, lock, membership, stat potions.
class CharcterListWindow : public Component,
                           public GridSource<CharcterData, CharcterCell>,
                           public ICharcterListWindow,
                           public ICharcterEpic,
                           public ICharcterListButtons,
                           public ICharcterMemberPick,
                           public IStatePotionReceiver {
public:
    using Ptr = CharcterDataPtr;

    // Registers the button handlers and nothing else; the roster is not loaded here.
    void Awake() override;

    // ---- the roster -----------------------------------------------------------------------------
    void PUB_Init() override;
    // `gatya` affects only the starting luck. The box is refreshed and saved before this returns.
    void PUB_AddChar(const std::vector<ST_GET_DATA>& get, bool gatya) override;
    void PUB_FirstPartyIn() override;
    void PUB_ResetBugUseSlot() override;
    [[nodiscard]] CharcterDataPtr PUB_GetCharData(const std::string& id) const override;
    [[nodiscard]] int PUB_GetBoxNum() const override;
    void PUB_BoxNumTextUpdate() override;
    void PUB_UpdatePotion() override;
    // Index in the master list, while PUB_GetRefID gives the index in the view; a filter or sort
    // can make the two differ.
    [[nodiscard]] int PUB_GetID(const CharcterData& data) const;
    [[nodiscard]] int PUB_GetRefID(const CharcterData& data) const;
    // Accepts null, which sets both indices to -1 and blanks m_info.
    void PUB_SetSelectData(const Ptr& data);
    void PUB_UnSetSelectData();

    // A new owned character for `get`: level 1, luck 5 for a gacha SR or UR and 1 otherwise, job and
    // element from its master row (left unset when the tables have no such row).
    [[nodiscard]] static CharcterData NewCharcter(const ST_GET_DATA& get, bool gatya, std::string id,
                                                  const ParameterManager* prm);

    // ---- list, filters, sorts, modes --------------------------------------------------------------
    void BTN_SortOpen();
    void BTN_SortChoose(int id);
    void BTN_SelectOpen();
    void BTN_SelectChoose(int id);
    void BTN_ToggleOn();
    void BTN_SelectAll();
    void BTN_RelesAll();
    void BTN_SelectCell(const Ptr& data);
    void PUB_Open();
    void PUB_BoxFullOpen();
    void PUB_SelectMemberModeOpen(int slot, const std::string& id) override;
    void PUB_DetailOpen();
    void PUB_DetailClose();
    void PUB_Close();
    void BTN_Close() override;

    // ---- detail and level-up ------------------------------------------------------------------------
    void DetailOpen();
    void ParamSet();
    void WeponSet();
    void BTN_LevelUp();
    void BTN_MaxLevelUpCheck();
    void BTN_MaxLevelUpExec(bool exe);
    bool PUB_LevelUp();
    bool PUB_MaxLevelUpCheck(int& gold, int& lv);
    // Takes level then price, the reverse of PUB_MaxLevelUpCheck. Both are ints, so swapped
    // arguments would still compile.
    void PUB_MaxLevelUpExec(int lv, int gold);

    // ---- fusion and luck potions ----------------------------------------------------------------------
    void BTN_GouseiOpen();
    void BTN_Gousei();
    void BTN_GouseiCheck();
    void BTN_GouseiExec();
    void BTN_GouseiEnd() override;
    void BTN_GouseiClose() override;
    void BTN_LucPotionUse(int id);
    void BTN_LucPotionUseExec();

    // ---- equipping, sale, lock, membership, stat potions -------------------------------------------------
    void PUB_Epic(const std::string& id) override;
    std::string PUB_UnEpicAndEpic(const std::string& id) override;
    void PUB_SelectIDUnEpic(const std::string& id) override;
    void PUB_UnEpic();
    [[nodiscard]] bool PUB_CheckWepon(const std::string& id) const override;
    // Shares its name with the overload above; passing the two int references selects this one.
    void PUB_CheckWepon(const std::string& id, int& cr, int& ci) const override;
    void PUB_EpicChangeWindOpen();
    void BTN_WeponDetail();
    void BTN_Sell() override;
    void BTN_SellExec();
    void BTN_Lock();
    void PUB_Lock(bool lo);
    void BTN_PartyIn();
    void BTN_StatePotionUse();
    void PUB_StatePotionUse(const ST_POTION_DATA& pd) override;

    // ---- state other Parts read ---------------------------------------------------------------------
    [[nodiscard]] const std::vector<Ptr>& Master() const { return m_box.Master(); }
    // These lists are returned by reference and change with the box, so copy one before changing
    // the box while walking through it.
    [[nodiscard]] const std::vector<Ptr>& View() const { return m_box.View(); }
    [[nodiscard]] const std::vector<Ptr>& Selection() const { return m_box.Selection(); }
    [[nodiscard]] Ptr Selected() const;
    [[nodiscard]] int SortMode() const { return m_sort.Value(); }
    [[nodiscard]] int SelectMode() const { return m_select.Value(); }

    // A copy of the selected character's master row, blank when it has none. PUB_UnSetSelectData
    // leaves it as it was.
    ST_CHAR_DETAIL m_info;
    // Taken along with m_RefId at the moment of selection, -1 for none; neither follows a later
    // change of filter, sort or roster.
    int m_MasterId = -1;
    int m_RefId = -1;
    bool m_CollectMode = false;
    // Read by BTN_SelectCell only while m_CollectMode is set, so picking fusion materials needs
    // both flags.
    bool m_GouseiMode = false;
    // Previewed luck with the ticked materials. m_GouseiLucOri is the value each preview starts
    // from, and ticking does not change it.
    int m_GouseiLuc = 1;
    int m_GouseiLucOri = 1;
    bool m_BoxFull = false;
    bool m_SelecetMemberMode = false;
    // The preset being filled in member pick mode, -1 after PUB_Close.
    int m_SelecetSlot = -1;
    // No character is the text "null", not an empty string; PUB_Close puts back Common::STR_NULL.
    std::string m_SelecetUniiqId = "null";
    int m_SellGold = 0;
    // Level and price of the pending offer, both reset to 0 when the detail closes outside fusion
    // mode.
    int m_MaxLvUp = 0;
    int m_MaxLvUpGold = 0;
    int m_SelectPotion = 0;

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    // Get on these references may give null, so code that calls into a widget directly tests the
    // result first.
    Ref<PotionUpWindow> m_PotionMng;
    Ref<ListView> m_scroller;
    Ref<Text> m_ListNumText, m_PotionNumText, m_SPPotionNumText;
    Ref<UIWindow> m_ThisWind, m_SortWind, m_SelectWind, m_DetailWind, m_MaxLVCheckWind;
    Ref<UIWindow> m_LucUpWind, m_PotionWind, m_PotionCheckWind, m_GouseiCheckWind, m_GouseiResultWind;
    Ref<UIWindow> m_SellCheckWind, m_AllSellCheckWind, m_EpicChangeWind;
    Ref<Text> m_SortText, m_SelectText, m_SellMes, m_AllSellMes, m_GouseiLucText, m_PotionNameText;
    Ref<Text> m_GouseiResultLucBefText, m_GouseiResultLucAftText, m_MaxLVText, m_MaxLVGoldText;
    Ref<Text> m_DetailName, m_DetailLV, m_DetailWepon, m_DetailLevelUpGold;
    Ref<Text> m_DetailHP, m_DetailATK, m_DetailVIT, m_DetailSPD;
    // Held as CanvasGroup so that their alpha can be set; hiding one goes through its game object.
    Ref<CanvasGroup> m_ReleasBtn, m_GouseiBtn, m_LockAlp, m_MaxLVBtnAlp, m_UnEpicBtnAlp;
    Ref<CanvasGroup> m_AllCheckOnAlp, m_AllCheckOffAlp;
    Ref<GameObject> m_NoneText, m_AllToggle, m_DetailBtns, m_SelectBtns, m_DetailCloseBtn, m_CloseBtn;
    Ref<GameObject> m_FullReleasBtn, m_GouseiObj, m_GouseiCloseBtn, m_SortObj, m_SelectObj, m_NumObj;
    // The four buttons handed to CloseReset in PUB_Init and PUB_Close; the multi-select toggle
    // slides the first two.
    Ref<GameObject> m_CloseBtnRec, m_ReleasBtnRec, m_GouseiBtnRec, m_GouseiCloseBtnRec;

protected:
    // The list shows the view, so the `start` that FillRow gets counts in the view, not in the
    // roster.
    [[nodiscard]] const List& GridData() const override { return m_box.View(); }
    void FillRow(CharcterCell& row, const List& data, int start) override;

private:
    void SaveData();
    void LoadData();
    void UpdateAndBugFix();
    void Reload();
    void Redraw();
    void ShowNoneText();
    void SetSellAlpha();
    void SetMultiSelectButtons(bool enabled);
    void NormalButtons();
    [[nodiscard]] bool Tickable(const CharcterData& c) const;
    [[nodiscard]] const ST_CHAR_DETAIL* RowOf(const CharcterData& c) const;
    [[nodiscard]] int Gold() const;
    void Toast(const std::string& mes);
    void LevelUpDone();
    void LuckResult(int before, int after);
    void ReleaseWepon(const std::string& id);

    // Filters and sorts rebuild only its view; the master list stays complete, and that is what
    // SaveData writes.
    BoxModel<CharcterData> m_box;
    ChoicePanel m_sort;
    ChoicePanel m_select;
    // The opening methods call its Reopen before anything else, and PUB_Close calls its Close
    // last, once the modes are cleared.
    CloseReset m_closeReset;
    bool m_salePending = false;
};

}  // namespace dg
