#pragma once

#include <array>
#include <string>
#include <vector>

#include "collections/items/ItemCell.h"
#include "collections/list/BoxModel.h"
#include "collections/list/ChoicePanel.h"
#include "collections/list/CloseReset.h"
#include "collections/list/GridSource.h"
#include "core/records/ItemData.h"
#include "hub/ports/IItemListWindow.h"
#include "hub/ports/IItemRenkinSelect.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class ListView;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;

// The item box: the owner of the player's material units ("KeyItem"; units never stack), their list
// with 34 filters in five category panels and four sorts (both kept in the save), the detail, sale of
// one unit or a multi-selection, box-full mode, and the box's side of choosing alchemy materials.
//
// The box holds the materials of one cauldron at a time (the remembered cauldron): up to three units,
// one per material slot. A held unit carries its slot and is ticked; it cannot be opened, ticked,
// sold or taken by a recipe until its slot lets it go. Every report to the alchemy window goes through
// the home controller's PUB_SelectRenkinItem, inside the operation that makes it.
class ItemListWindow : public Component,
                       public IItemListWindow,
                       public IItemRenkinSelect,
                       public GridSource<ItemData, ItemCell> {
public:
    static constexpr int SLOTS = 3;

    ItemListWindow();

    // --- the home controller's calls
    void PUB_Init() override;
    void PUB_Add(const std::vector<int>& get) override;
    [[nodiscard]] int PUB_GetBoxNum() const override;
    void PUB_BoxNumTextUpdate() override;
    void PUB_Delete(const std::vector<std::string>& ids) override;
    [[nodiscard]] ItemDataPtr PUB_GetData(const std::string& id) const;
    [[nodiscard]] int PUB_GetID(const ItemData& data) const { return m_box.MasterIndexOf(data); }
    [[nodiscard]] int PUB_GetRefID(const ItemData& data) const { return m_box.ViewIndexOf(data); }

    // --- alchemy materials
    void PUB_SelectRenkinModeOpen(int id, int SelectId, bool AllSelecMode) override;
    ItemDataPtr PUB_GetRenkinRecipItem(int item, int SelectId, int id) override;
    void PUB_RenkinEnd(int SelectId) override;
    void BTN_Renkin();

    // --- the box's controls
    void BTN_SortOpen() { m_sort.Open(); }
    void BTN_SortChoose(int id) { m_sort.Choose(id); }
    void BTN_SelectOpen() { m_select.Open(); }
    void BTN_SelectChoose(int id);
    void PUB_SelectClose();
    void BTN_ToggleOn();
    void BTN_SelectAll();
    void BTN_RelesAll();
    void BTN_SelectCell(const ItemDataPtr& id);
    void BTN_Sell();
    void BTN_SellExec();
    void PUB_BoxFullOpen();
    void PUB_DetailOpen();
    void PUB_DetailClose();
    void PUB_Close();

    // A new unit of that item kind, in no alchemy slot.
    [[nodiscard]] static ItemData NewItem(int kind, std::string id);
    // The 34 filters and the four sorts; units of a kind the tables lack are never listed.
    [[nodiscard]] static BoxRules<ItemData> Rules(const ParameterManager* prm);

    [[nodiscard]] const BoxModel<ItemData>& Box() const { return m_box; }
    [[nodiscard]] int SortMode() const { return m_sort.Value(); }
    [[nodiscard]] int SelectMode() const { return m_SelectMode; }
    [[nodiscard]] bool CollectMode() const { return m_CollectMode; }
    [[nodiscard]] bool BoxFull() const { return m_BoxFull; }
    [[nodiscard]] int SellGold() const { return m_SellGold; }
    [[nodiscard]] int SelectRenkinID() const { return m_SelectRenkinID; }
    [[nodiscard]] int RenkinID() const { return m_RenkinID; }
    [[nodiscard]] bool RenkinSelectAllMode() const { return m_RenkinSelectAllMode; }
    [[nodiscard]] const std::array<std::string, SLOTS>& RenkinIDs() const { return m_RenkinIDs; }

    // Scene data.
    Ref<RadyManager> m_RadyMng;
    Ref<ListView> m_scroller;
    Ref<Text> m_ListNumText, m_SortText, m_SelectText, m_SellMes, m_AllSellMes, m_DetailName;
    Ref<Image> m_DetailImg, m_ToggleImg;
    std::string m_ToggleOn, m_ToggleOff;
    Ref<UIWindow> m_ThisWind, m_SortWind, m_SelectWind, m_CheckWind, m_AllSellCheckWind, m_DetailWind;
    Ref<GameObject> m_AllSelectPanel, m_WoodSelectPanel, m_OreSelectPanel, m_GoldSelectPanel,
        m_SkinSelectPanel, m_ZokuseiSelectPanel;
    Ref<GameObject> m_NoneText, m_AllToggle, m_DetailBtns, m_SelectBtns;
    Ref<GameObject> m_CloseBtn, m_SellBtn, m_BoxFullSellBtn, m_DetailCloseBtn;
    Ref<Button> m_AllCheckOnBtn, m_AllCheckOffBtn;
    Ref<CanvasGroup> m_AllCheckOnAlp, m_AllCheckOffAlp;
    Ref<GameObject> m_CloseBtnRec, m_SellBtnRec;

protected:
    [[nodiscard]] const List& GridData() const override { return m_box.View(); }
    void FillRow(ItemCell& row, const List& data, int start) override;

private:
    void SaveData();
    // Filter (with its label, the filter window closed and the empty notice), then sort.
    void Rebuild();
    void ShowFilterState();
    void Reload();
    void RefreshCells();
    void SetTickAllEnabled(bool enabled);
    void ShowNormalLook();
    void ShowTopPanel();
    // The selection emptied; its records unticked, except the ones a slot holds, which stay ticked.
    void ClearSelection();
    [[nodiscard]] ParameterManager* Prm() const;
    [[nodiscard]] int SellPrice(const ItemData& item) const;

    // Material slots of the remembered cauldron.
    void Hold(const ItemDataPtr& item, int slot);
    void Release(int slot);
    void ReleaseAll();
    // Turns the box to cauldron `selectId`: the remembered one is told its slots are empty, and every
    // slot lets go.
    void TurnToCauldron(int selectId);
    void Report(const ItemDataPtr& data, int id, int renkinKamaId);
    void AllMaterialsTap(const ItemDataPtr& item);

    BoxModel<ItemData> m_box;
    ChoicePanel m_sort, m_select;
    CloseReset m_closeReset;
    int m_SelectMode = 0;
    bool m_CollectMode = false;
    bool m_BoxFull = false;
    int m_SellGold = 0;
    int m_SelectRenkinID = -1;
    int m_RenkinID = -1;
    bool m_RenkinSelectAllMode = false;
    std::array<std::string, SLOTS> m_RenkinIDs{"null", "null", "null"};
};

}  // namespace dg
