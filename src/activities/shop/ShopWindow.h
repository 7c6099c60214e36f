#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/shop/ST_DAY_SHOP_DATA.h"
#include "collections/weapons/WeponDetailView.h"
#include "hub/ports/IShopWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/util/WeightedList.h"

namespace dg {

class GameObject;
class IRenkinRecipes;
class Image;
class MultiOutline;
class ParameterManager;
class RadyManager;
class Text;
class UIWindow;

// The home's shop: the daily shop, one weapon or item per panel drawn at each daily reset and kept in
// the save in between, bought with gold; and the gold exchange, gem coins into gold at five rates.
class ShopWindow : public Component, public IShopWindow {
public:
    enum class EN_SHOP_TYPE : int { WEPON = 0, ITEM = 1 };
    enum class EN_SHOP_OPMODE : int { NONE = 0, ITEM = 2, GOLD = 3 };

    static constexpr std::array<int, 5> m_Gold2JemId = {1, 5, 10, 20, 50};
    static constexpr std::array<int, 5> m_GoldId = {50000, 250000, 500000, 1000000, 3000000};

    ShopWindow();

    // --- IShopWindow
    void PUB_Init(bool day_Change) override;
    void BTN_Close() override;

    void ChooseDayItem();
    [[nodiscard]] ST_DAY_SHOP_DATA GetWepon();
    [[nodiscard]] ST_DAY_SHOP_DATA GetItem();
    void PUB_ItemShopOpen();
    void PUB_GoldShopOpen();
    void BTN_ShopItemSelect(int id);
    void ItemDetailOpen();
    void WeponDetailOpen();
    void BTN_ItemBuy();
    void BTN_BuyGold(int id);

    // ---- Scene data
    Ref<UIWindow> m_ThisWind, m_ItemWind, m_GoldWind, m_ItemDetailWind, m_WeponDetailWind;
    struct Panel {
        Ref<GameObject> m_ItemPanel, m_ItemSoldOut;
        Ref<Image> m_ItemFrame, m_ItemIcon;
        Ref<Text> m_ItemGoldText, m_ItemNameText, m_ItemRareText, m_ItemNumText;
        Ref<MultiOutline> m_ItemRareOutline;
    };
    std::vector<Panel> m_Panels;  // in panel order; their number is the assortment's length
    Ref<Image> m_DetailImg;
    Ref<Text> m_DetailName;
    WeponDetailView m_WpnDetail;  // the weapon detail's widgets with its recipe hint
    std::string m_GoldSpr = "gold";
    std::shared_ptr<const IRenkinRecipes> m_RenkinMng;
    Ref<RadyManager> m_RadyMng;

    // ---- State
    std::vector<ST_DAY_SHOP_DATA> m_ShopData;
    WeightedList<int> m_WeponWeghtList;  // EN_RARE_TYPE
    int m_SelectId = 0;
    EN_SHOP_OPMODE m_OpenMode = EN_SHOP_OPMODE::NONE;

private:
    void ShowPanel(int i);
    void ShowStock(int i);
    // A saved assortment the panels can show: one entry per panel, each naming a master row.
    [[nodiscard]] bool Usable(const std::vector<ST_DAY_SHOP_DATA>& list) const;
    [[nodiscard]] const ParameterManager* Prm() const;
    void Toast(const std::string& mes);
};

}  // namespace dg
