#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/content/SuikaShopContent.h"
#include "activities/undersea/ST_SUIKA_SHOP_UI.h"
#include "core/content/ST_SUIKA_SHOP_DATA.h"
#include "hub/ports/ISuikaShopWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class Image;
class MultiOutline;
class RadyManager;
class Text;
class UIWindow;

// The undersea event's exchange shop: watermelons (normal, silver, gold) buy fishing rods and a stock of
// limited goods that never refills. Its level grows with the number of different event fish caught, and
// each level shows further panels.
class SuikaShopWindow : public Component, public ISuikaShopWindow {
public:
    static constexpr int ITEMS = 5;
    static constexpr int FISH = 20;
    static constexpr std::array<int, ITEMS> m_SPItemInitNums = {20, 15, 15, 3, 1};
    static constexpr std::array<int, ITEMS> m_ConertSPID = {9, 10, 11, 12, 13};
    static constexpr std::array<const char*, ITEMS> m_ItemName = {
        "ジェムコイン", "ジェムコイン", "ジェムコイン", "ラックポーション", "SPラックポーション"};
    static constexpr std::array<const char*, ITEMS> m_ItemMes = {
        "この世界で使用できる貴重なコイン", "この世界で使用できる貴重なコイン",
        "この世界で使用できる貴重なコイン", "キャラクターのラック値を1〜30上昇させる",
        "好きなキャラクターのラック値を最大(99)まで上昇させる"};
    static constexpr const char* MES_SHORT = "スイカが足りていません！";

    SuikaShopWindow();

    // --- ISuikaShopWindow
    void PUB_Init() override;

    void BTN_RodBuy(int i);
    void BTN_RodBuyExec();
    void BTN_SPItemBuy(int i);
    void BTN_SPItemBuyExec();

    // ---- Scene data
    std::vector<ST_SUIKA_SHOP_UI> m_ShopLevelUI;
    std::array<std::string, ITEMS> m_ItemSpr;
    Ref<Text> m_LevelText, m_ListNumText;
    std::array<Ref<GameObject>, FISH> m_FishIcon, m_NonFishIcon;
    std::array<Ref<Text>, ITEMS> m_SPItemNumText;
    std::array<Ref<GameObject>, ITEMS> m_SPItemSoldOut;
    Ref<Text> m_NormalText, m_SilverText, m_GoldText;
    Ref<UIWindow> m_WeponWind;
    Ref<MultiOutline> m_WeponRareOutline;
    Ref<Text> m_WeponRareText, m_WeponNameText, m_WeponMesText;
    Ref<Image> m_WeponIcon;
    Ref<UIWindow> m_ItemWind;
    Ref<Text> m_ItemNameText, m_ItemMesText;
    Ref<Image> m_ItemIcon;
    Ref<RadyManager> m_RadyMng;

    // ---- State
    SuikaShopContent m_Content;  // the price rows (m_ShopData), the rods' weapons, the fish
    int m_ListNum = 0;
    int m_ShopLevel = 0;
    ST_SUIKA_SHOP_DATA m_suika;
    std::array<int, ITEMS> m_SPItemNums = m_SPItemInitNums;
    int m_SelectRodID = 0;
    int m_SelectItemID = 0;

private:
    [[nodiscard]] const ST_SUIKA_SHOP_DATA* Price(int row) const;
    [[nodiscard]] bool Affords(const ST_SUIKA_SHOP_DATA& price) const;
    // Lowers the holdings by each positive price and saves only those counters.
    void Pay(const ST_SUIKA_SHOP_DATA& price);
    void ShowHoldings();
    void ShowStock(int i);
    void Toast(const std::string& mes);
};

}  // namespace dg
