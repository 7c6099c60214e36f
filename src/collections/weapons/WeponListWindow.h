#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/list/BoxModel.h"
#include "collections/list/ChoicePanel.h"
#include "collections/list/CloseReset.h"
#include "collections/list/GridSource.h"
#include "collections/weapons/WeponCell.h"
#include "collections/weapons/WeponDetailView.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "hub/ports/IWeponEpic.h"
#include "hub/ports/IWeponListWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Button;
class CanvasGroup;
class GameObject;
class IRenkinRecipes;
class Image;
class ListView;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;

// The weapon box: the owner of the player's weapons ("KeyWepn"), their list with its rarity filter and
// four sorts (both kept in the save), multi-select and sale, the box-full and member-pick modes, and the
// weapon detail with its lock and the weapon half of equipping. The other half is the character box's,
// reached through the home controller; after every step a weapon's m_Use is true exactly when some
// character holds it.
class WeponListWindow : public Component,
                        public IWeponListWindow,
                        public IWeponEpic,
                        public GridSource<WeponData, WeponCell> {
public:
    static constexpr const char* MES_LOCKED = "ロック中の装備品は売却できません！";

    WeponListWindow();

    // --- the home controller's calls
    void PUB_Init() override;
    void PUB_Add(const std::vector<ST_GET_WPN_DATA>& get) override;
    [[nodiscard]] int PUB_GetBoxNum() const override;
    [[nodiscard]] WeponDataPtr PUB_GetData(const std::string& id) const override;
    void PUB_BoxNumTextUodate() override;
    void PUB_SelectIdUnEpic(const std::string& id) override;
    // The read-only detail of an owned weapon (the character box's and party detail's weapon buttons).
    void PUB_DetailOpen(const std::string& id) override;
    [[nodiscard]] int PUB_GetID(const WeponData& data) const { return m_box.MasterIndexOf(data); }
    [[nodiscard]] int PUB_GetRefID(const WeponData& data) const { return m_box.ViewIndexOf(data); }

    // --- the box's controls
    void BTN_SortOpen() { m_sort.Open(); }
    void BTN_SelectOpen() { m_select.Open(); }
    void BTN_SortChoose(int id) { m_sort.Choose(id); }
    void BTN_SelectChoose(int id) { m_select.Choose(id); }
    void BTN_ToggleOn();
    void BTN_SelectAll();
    void BTN_RelesAll();
    void BTN_SelectCell(const WeponDataPtr& record);
    void BTN_Sell();
    void BTN_SellExec();
    void PUB_SelectMemberModeOpen();
    void PUB_BoxFullOpen();
    void PUB_Close();

    // --- the detail
    void DetailOpen();
    void PUB_DetailOpen();
    void PUB_DetailClose();
    void BTN_Lock();
    void BTN_CheckSetWepon();
    void BTN_UnEpicAndEpic();
    void BTN_SelectIdUnEpic();
    void PUB_GetUseChar(const std::string& id, int& cr, int& ci) const;

    // A new owned weapon of that rarity, row and level, not in use.
    [[nodiscard]] static WeponData NewWepon(const ST_GET_WPN_DATA& get, std::string id);
    // The rarity filter and the four sorts; weapons without a master row are never listed.
    [[nodiscard]] static BoxRules<WeponData> Rules(const ParameterManager* prm);

    [[nodiscard]] const BoxModel<WeponData>& Box() const { return m_box; }
    [[nodiscard]] int SortMode() const { return m_sort.Value(); }
    [[nodiscard]] int SelectMode() const { return m_select.Value(); }
    [[nodiscard]] bool CollectMode() const { return m_CollectMode; }
    [[nodiscard]] bool SelectMemberMode() const { return m_SelecetMemberMode; }
    [[nodiscard]] bool BoxFull() const { return m_BoxFull; }
    [[nodiscard]] int SellGold() const { return m_SellGold; }

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    // The alchemy recipes the detail's hint reads (the alchemy window's table, shared with it).
    std::shared_ptr<const IRenkinRecipes> m_RenkinMng;
    Ref<ListView> m_scroller;
    Ref<UIWindow> m_PartyDetailWind;
    Ref<GameObject> m_PartyDetailHeader;
    Ref<Text> m_ListNumText, m_SortText, m_SelectText, m_SellMes, m_AllSellMes;
    Ref<UIWindow> m_SortWind, m_SelectWind;
    Ref<GameObject> m_NoneText, m_AllToggle;
    Ref<Image> m_ToggleImg;
    std::string m_ToggleOn, m_ToggleOff;
    Ref<Button> m_AllCheckOnBtn, m_AllCheckOffBtn;
    Ref<CanvasGroup> m_AllCheckOnAlp, m_AllCheckOffAlp;
    Ref<UIWindow> m_ThisWind, m_CheckWind, m_SellCheckWind, m_AllSellCheckWind, m_DetailWind;
    Ref<GameObject> m_DetailBtns, m_SelectBtns, m_CloseBtns;
    Ref<GameObject> m_CloseBtn, m_SellBtn, m_BoxFullSellBtn, m_DetailCloseBtn;
    Ref<GameObject> m_CloseBtnRec, m_SellBtnRec;
    // The detail's own widgets: its lock control (whose parent is the lock row) and unequip control.
    WeponDetailView m_Detail;
    Ref<CanvasGroup> m_Lock, m_UnEpicCan;

protected:
    [[nodiscard]] const List& GridData() const override { return m_box.View(); }
    void FillRow(WeponCell& row, const List& data, int start) override;

private:
    void SaveData();
    void Reload();
    void RefreshCells();
    void SetTickAllEnabled(bool enabled);
    void SetButtonGroups(bool detail, bool select, bool close);
    void SetShown(const Ref<GameObject>& object, bool shown) const;
    [[nodiscard]] ParameterManager* Prm() const;
    [[nodiscard]] int SellPrice(const WeponData& w) const;
    // The weapon of the open detail (the selection's element 0), or none.
    [[nodiscard]] WeponDataPtr DetailWepon() const;
    void SetWepon(WeponDataPtr w);  // a copy: the selection that holds it is emptied inside

    BoxModel<WeponData> m_box;
    ChoicePanel m_sort, m_select;
    CloseReset m_closeReset;
    bool m_CollectMode = false;
    bool m_SelecetMemberMode = false;
    bool m_BoxFull = false;
    int m_SellGold = 0;
};

}  // namespace dg
