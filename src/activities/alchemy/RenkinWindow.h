#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/alchemy/ST_RENKIN_UI.h"
#include "activities/content/RenkinRecipeTable.h"
#include "collections/weapons/WeponDetailView.h"
#include "hub/ports/IRenkinWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/IListViewDataSource.h"
#include "platform/util/WeightedList.h"

namespace dg {

class GameObject;
class ListView;
class RadyManager;
class UIWindow;

// The alchemy window: a row of cauldrons, each taking two or three materials from the item box and,
// for 3000 gold, turning them at once into the weapon its preview rolled. The weapon waits in the
// cauldron, kept over restarts by four save keys, until the player receives it into the weapon box.
// Alchemy opens once main dungeon 5 is cleared.
class RenkinWindow : public Component, public IRenkinWindow, public IListViewDataSource {
public:
    static constexpr int PRICE = 3000;
    static constexpr int RECIPE_ROW_HEIGHT = 100;
    static constexpr const char* MES_NO_MATERIAL = "錬金する素材を二つ以上選択してください!";
    static constexpr const char* MES_LOCKED =
        "<size=50>「メインダンジョン：スザリーネの迷宮」\nをクリアする必要があります </size>";

    RenkinWindow();

    // Created: every cauldron idle on screen.
    void Awake() override;
    // The first frame; PUB_Init runs it too when the window was never shown.
    void Start() override;

    // --- IRenkinWindow
    void PUB_Init(DateTime now) override;
    // Nothing calls the boost: alchemy is instant.
    void PUB_RenkinBoostExec() override {}
    void PUB_ReciveItem(ItemDataPtr data, int id, int RenkinKamaId) override;
    void BTN_Recive() override;

    // --- buttons
    void BTN_Open();
    void BTN_Close();
    void BTN_MatBtnOpen(int SelectId);
    void BTN_SelectItem1(int SelectId) { SelectItem(SelectId, 0); }
    void BTN_SelectItem2(int SelectId) { SelectItem(SelectId, 1); }
    void BTN_SelectItem3(int SelectId) { SelectItem(SelectId, 2); }
    void BTN_AllSelectItem(int SelectId);
    void BTN_RecipOpen(int SelectId);
    void BTN_MatRelase(int i);
    void BTN_RenkinCheck(int id);
    void BTN_RenkinExec();
    void BTN_SelectRecip(int id);

    // The preview of the selected cauldron from its three slots.
    void Check();
    void LoadLargeData();
    void WeponDetailOpen();

    // --- the recipe list's data source
    int GetNumberOfCells(ListView& listView) override;
    float GetCellViewSize(ListView& listView, int dataIndex) override;
    ListViewCell* GetCellView(ListView& listView, int dataIndex, int cellIndex) override;

    // The recipes, for the readers that show how a weapon is made.
    [[nodiscard]] std::shared_ptr<const RenkinRecipeTable> Recipes() const { return m_Recipes; }
    // "KeyRenkinRecip" + rarity + weapon index of recipe `row`.
    [[nodiscard]] std::string RecipKey(int row) const;
    [[nodiscard]] bool AnyReady() const;

    // ---- Scene data
    std::vector<ST_RENKIN_UI> m_RU;
    Ref<GameObject> m_RenkinLock;
    Ref<GameObject> m_RenkinAlert;
    WeponDetailView m_WpnDetail;  // the result detail's widgets (m_WpnImg, m_WpnRare, ...)
    Ref<UIWindow> m_ThisWind, m_CheckWind, m_WeponDetailWind, m_RecipWindow;
    Ref<ListView> scroller;
    Prefab m_RecipCell;
    Ref<RadyManager> m_RadyMng;

    // ---- State
    std::shared_ptr<const RenkinRecipeTable> m_Recipes;
    std::vector<bool> m_Recips;
    std::vector<int> m_data;
    WeightedList<int> m_WeponWeghtList;  // EN_RARE_TYPE
    std::vector<ItemDataPtr> m_EmptyDta;
    ItemDataPtr m_Empty;
    ST_GET_WPN_DATA m_EmptyRst{-1, -1, -1};
    bool m_Rady = false;
    bool m_UnLock = false;
    int m_SelectRenkinId = 0;

private:
    void FirstFrame();
    [[nodiscard]] ST_RENKIN_UI* Cauldron(int c);
    [[nodiscard]] bool ValidResult(const ST_GET_WPN_DATA& rst) const;
    void SelectItem(int c, int slot);
    void ShowIdle(ST_RENKIN_UI& ru);
    void ShowReady(ST_RENKIN_UI& ru);
    void ShowResult(const ST_RENKIN_UI& ru);
    void HidePreview(ST_RENKIN_UI& ru);
    void EmptySlots(ST_RENKIN_UI& ru);
    void SetSlot(ST_RENKIN_UI& ru, int slot, const ItemDataPtr& item);
    void Release(int c);
    void UpdateBadge();
    // Slots whose item is no longer held for them: released by the box, taken by another cauldron or
    // used up by an earlier execution.
    [[nodiscard]] std::vector<int> StaleSlots(int c) const;
    void Toast(const std::string& mes);
    [[nodiscard]] const ParameterManager* Prm() const;

    bool m_firstFrameDone = false;
    // Items an execution handed to the box for deletion during this scene.
    std::set<std::string> m_used;
};

}  // namespace dg
