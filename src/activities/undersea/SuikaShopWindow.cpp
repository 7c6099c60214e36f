/*
 * Exchanges saved watermelon counters for rods and limited goods, and shows more panels as more
 * kinds of fish are caught. PUB_Init loads the holdings and stock into members that every later
 * step reads, so it comes before any purchase. Buying takes two steps: the first handler checks
 * the offer, fills a confirmation window and stores the index, and the Exec handler pays and hands
 * over the goods in one save transaction. Rods and goods share one price table, rods by their own
 * index and goods through m_ConertSPID.
 */
#include "activities/undersea/SuikaShopWindow.h"

#include <cstddef>
#include "activities/undersea/EN_SUIKA_ITEM.h"

#include "collections/MasterRows.h"
#include "collections/weapons/WeponDetailView.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using CommonLib::Common;

// The saved watermelon counters: 0 normal, 1 silver, 2 gold.
std::string HoldingKey(int n) {
    // The number becomes part of the save key, so renumbering the three kinds would mix up counts
    // already saved.
    return std::string(Common::SUIKA_NUM_KEY) + std::to_string(n);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

}  // namespace

SuikaShopWindow::SuikaShopWindow() {
    RegisterHandler("BTN_RodBuy", &SuikaShopWindow::BTN_RodBuy);
    RegisterHandler("BTN_RodBuyExec", &SuikaShopWindow::BTN_RodBuyExec);
    RegisterHandler("BTN_SPItemBuy", &SuikaShopWindow::BTN_SPItemBuy);
    RegisterHandler("BTN_SPItemBuyExec", &SuikaShopWindow::BTN_SPItemBuyExec);
}

void SuikaShopWindow::Toast(const std::string& mes) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes(mes);
    }
}

// Can run again at any time: it counts the fish from zero and rereads stock and holdings from the
// save.
void SuikaShopWindow::PUB_Init() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return;
    }
    m_ListNum = 0;
    const std::vector<int>& fish = m_Content.Fish();
    for (int f = 0; f < FISH; ++f) {
        // Slots beyond the end of the content's fish list count as not caught. A fish counts once,
        // however many were caught.
        const bool caught = static_cast<std::size_t>(f) < fish.size() &&
                            mng->PUB_KillData(fish[static_cast<std::size_t>(f)]) > 0;
        Show(m_FishIcon[static_cast<std::size_t>(f)], caught);
        Show(m_NonFishIcon[static_cast<std::size_t>(f)], !caught);
        m_ListNum += caught ? 1 : 0;
    }
    SetText(m_ListNumText, std::to_string(m_ListNum));

    // Levels by fish caught: 0-2, 3-7, 8-11, 12-15, 16-19, 20.
    m_ShopLevel = m_ListNum >= 20   ? 5
                  : m_ListNum >= 16 ? 4
                  : m_ListNum >= 12 ? 3
                  : m_ListNum >= 8  ? 2
                  : m_ListNum >= 3  ? 1
                                    : 0;
    // The level is stored from 0 but shown from 1, so a stored 2 reads as 3; the top level 5 reads
    // as MAX instead of 6.
    SetText(m_LevelText, m_ShopLevel == 5 ? std::string("交換所レベル：MAX")
                                          : "交換所レベル：" + std::to_string(m_ShopLevel + 1));
    // Groups add up: at level 2 the panels of groups 0, 1 and 2 are shown and those of higher
    // groups hidden.
    for (std::size_t i = 0; i < m_ShopLevelUI.size(); ++i) {
        for (const Ref<GameObject>& panel : m_ShopLevelUI[i].panel) {
            Show(panel, m_ShopLevel >= static_cast<int>(i));
        }
    }

    // A saved stock of another length is padded with the new-save stock; extra entries mean nothing.
    const std::vector<int> saved = Platform::Save().GetIntList(
        Common::SUIKA_SHOP_KEY, std::vector<int>(m_SPItemInitNums.begin(), m_SPItemInitNums.end()));
    // A saved list of two numbers fills goods 0 and 1, and goods 2 to 4 take their initial stock.
    for (int i = 0; i < ITEMS; ++i) {
        const int stock = static_cast<std::size_t>(i) < saved.size()
                              ? saved[static_cast<std::size_t>(i)]
                              : m_SPItemInitNums[static_cast<std::size_t>(i)];
        // A negative saved stock becomes 0, so the label never shows one and the good counts as
        // sold out.
        m_SPItemNums[static_cast<std::size_t>(i)] = stock < 0 ? 0 : stock;
        ShowStock(i);
    }

    SaveFile& save = Platform::Save();
    m_suika.normal = save.GetInt(HoldingKey(0), 0);
    m_suika.silver = save.GetInt(HoldingKey(1), 0);
    m_suika.gold = save.GetInt(HoldingKey(2), 0);
    ShowHoldings();
}

// Reads m_SPItemNums, so the count has to be updated before this is called.
void SuikaShopWindow::ShowStock(int i) {
    const int stock = m_SPItemNums[static_cast<std::size_t>(i)];
    Show(m_SPItemSoldOut[static_cast<std::size_t>(i)], stock < 1);
    SetText(m_SPItemNumText[static_cast<std::size_t>(i)], "残り" + std::to_string(stock) + "個");
}

void SuikaShopWindow::ShowHoldings() {
    SetText(m_NormalText, std::to_string(m_suika.normal));
    SetText(m_SilverText, std::to_string(m_suika.silver));
    SetText(m_GoldText, std::to_string(m_suika.gold));
}

// Null for a row outside the table, on which the buy handlers stop without a message.
const ST_SUIKA_SHOP_DATA* SuikaShopWindow::Price(int row) const {
    const auto& rows = m_Content.ShopData();
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() ? &rows[static_cast<std::size_t>(row)]
                                                                   : nullptr;
}

// Each kind has to suffice by itself: for a price of 5 normal and 1 silver, holding 10 normal and
// no silver is not enough.
bool SuikaShopWindow::Affords(const ST_SUIKA_SHOP_DATA& price) const {
    return m_suika.normal >= price.normal && m_suika.silver >= price.silver && m_suika.gold >= price.gold;
}

// Keeps the members and the save in step and refreshes the labels. It opens no transaction of its
// own; callers run it inside one so that the payment is stored along with the goods.
void SuikaShopWindow::Pay(const ST_SUIKA_SHOP_DATA& price) {
    SaveFile& save = Platform::Save();
    // A kind that costs nothing is skipped, so its saved counter is not rewritten.
    if (price.normal > 0) {
        m_suika.normal -= price.normal;
        save.SetInt(HoldingKey(0), m_suika.normal);
    }
    if (price.silver > 0) {
        m_suika.silver -= price.silver;
        save.SetInt(HoldingKey(1), m_suika.silver);
    }
    if (price.gold > 0) {
        m_suika.gold -= price.gold;
        save.SetInt(HoldingKey(2), m_suika.gold);
    }
    ShowHoldings();
}

// i is the price row and also the position in the content's lists of weapon ids and rarities, so
// those must keep the same order. Nothing is paid here.
void SuikaShopWindow::BTN_RodBuy(int i) {
    RadyManager* mng = m_RadyMng.Get();
    const ST_SUIKA_SHOP_DATA* price = Price(i);
    const ParameterManager* prm = mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
    if (price == nullptr || prm == nullptr ||
        static_cast<std::size_t>(i) >= m_Content.ConertWeponID().size()) {
        return;
    }
    if (!Affords(*price)) {
        Toast(MES_SHORT);
        return;
    }
    if (mng->PUB_GetWeponNum() >= mng->m_MaxWeponNum) {
        Toast("装備品BOXが一杯です！");
        return;
    }
    const int r = m_Content.ConertWeponRARE()[static_cast<std::size_t>(i)];
    // The content names the rod by rarity and id; if the weapon table has no such row, the
    // confirmation does not open.
    const ST_WEPON_DETAIL* found =
        MasterRows::Row(prm->m_WeponInfo, r, m_Content.ConertWeponID()[static_cast<std::size_t>(i)]);
    if (found == nullptr) {
        return;
    }
    const ST_WEPON_DETAIL& w = *found;
    if (MultiOutline* outline = m_WeponRareOutline.Get();
        outline != nullptr && static_cast<std::size_t>(r) < Common::CLR_RARE.size()) {
        const Common::Rgba c = Common::CLR_RARE[static_cast<std::size_t>(r)];
        outline->_color = {c.r, c.g, c.b, c.a};
    }
    SetText(m_WeponRareText, prm->m_WeponInfo[static_cast<std::size_t>(r)].Rare);
    SetText(m_WeponNameText, w.Name);
    SetText(m_WeponMesText, WeponDetailView::WithLineBreaks(w.PushibMes));
    if (Image* icon = m_WeponIcon.Get()) {
        icon->SetSpriteKey(w.Icon);
    }
    // Stored only once all checks have passed, so a refused press leaves the earlier selection in
    // place.
    m_SelectRodID = i;
    if (UIWindow* wind = m_WeponWind.Get()) {
        wind->TurnOn();
    }
}

void SuikaShopWindow::BTN_RodBuyExec() {
    RadyManager* mng = m_RadyMng.Get();
    const ST_SUIKA_SHOP_DATA* price = Price(m_SelectRodID);
    if (mng == nullptr || price == nullptr ||
        static_cast<std::size_t>(m_SelectRodID) >= m_Content.ConertWeponID().size()) {
        return;
    }
    // The level is drawn at this point and not in the confirmation. Keeping it in got makes the
    // rod handed over and the popup agree.
    const ST_GET_WPN_DATA got{m_Content.ConertWeponRARE()[static_cast<std::size_t>(m_SelectRodID)],
                              m_Content.ConertWeponID()[static_cast<std::size_t>(m_SelectRodID)],
                              Random::Game().Range(1, 101)};
    // The watermelons and the rod reach the file together.
    SaveFile& save = Platform::Save();
    save.Transact([&] {
        Pay(*price);
        mng->PUB_AddWepon({got});
        return true;
    });
    if (UIWindow* wind = m_WeponWind.Get()) {
        wind->TurnOff();
    }
    // Picture and name come from the confirmation's widgets as BTN_RodBuy filled them, and the
    // level is added from the draw.
    const Image* icon = m_WeponIcon.Get();
    const Text* name = m_WeponNameText.Get();
    mng->PUB_GetItem(icon != nullptr ? icon->SpriteKey() : "",
                     (name != nullptr ? name->GetText() : "") + " LV" + std::to_string(got.lv));
}

void SuikaShopWindow::BTN_SPItemBuy(int i) {
    if (i < 0 || i >= ITEMS || m_SPItemNums[static_cast<std::size_t>(i)] <= 0) {
        return;
    }
    // Goods are numbered apart from the price table, so the index is translated into a row first.
    const ST_SUIKA_SHOP_DATA* price = Price(m_ConertSPID[static_cast<std::size_t>(i)]);
    if (price == nullptr) {
        return;
    }
    if (!Affords(*price)) {
        Toast(MES_SHORT);
        return;
    }
    // BTN_SPItemBuyExec takes the good from here, together with its stock and price row.
    m_SelectItemID = i;
    SetText(m_ItemNameText, m_ItemName[static_cast<std::size_t>(i)]);
    SetText(m_ItemMesText, m_ItemMes[static_cast<std::size_t>(i)]);
    if (Image* icon = m_ItemIcon.Get()) {
        icon->SetSpriteKey(m_ItemSpr[static_cast<std::size_t>(i)]);
    }
    if (UIWindow* wind = m_ItemWind.Get()) {
        wind->TurnOn();
    }
}

void SuikaShopWindow::BTN_SPItemBuyExec() {
    RadyManager* mng = m_RadyMng.Get();
    const int i = m_SelectItemID;
    // The stock is tested again because the selection outlives the purchase: after the last piece
    // is sold, another press finds 0 and ends here.
    if (mng == nullptr || i < 0 || i >= ITEMS || m_SPItemNums[static_cast<std::size_t>(i)] <= 0) {
        return;
    }
    const ST_SUIKA_SHOP_DATA* price = Price(m_ConertSPID[static_cast<std::size_t>(i)]);
    if (price == nullptr) {
        return;
    }
    // Lowered before the transaction, since the whole stock array is written inside it.
    m_SPItemNums[static_cast<std::size_t>(i)] -= 1;
    std::string popup;
    SaveFile& save = Platform::Save();
    // Stock, payment and the good reach the file together.
    save.Transact([&] {
        Pay(*price);
        // The outcome of this write is what the transaction gets as its result.
        bool ok = save.SetIntList(Common::SUIKA_SHOP_KEY,
                                  std::vector<int>(m_SPItemNums.begin(), m_SPItemNums.end()));
        // The two potions differ in the first argument, 1 for the SP potion and 0 for the normal
        // one. Goods 0 to 2 all reach the last branch and give one gem coin each.
        if (i == static_cast<int>(EN_SUIKA_ITEM::EN05_SP_POTION)) {
            mng->PUB_UpdatePotion(1, 1);
            popup = "SPラックアップポーション";
        } else if (i == static_cast<int>(EN_SUIKA_ITEM::EN04_POTION)) {
            mng->PUB_UpdatePotion(0, 1);
            popup = "ラックアップポーション";
        } else {
            mng->PUB_UpdateJemCoin(1);
            popup = "ジェムコイン 1枚";
        }
        return ok;
    });
    ShowStock(i);
    // The picture comes from the goods array and not from the confirmation's icon, so the popup
    // does not depend on that widget.
    mng->PUB_GetItem(m_ItemSpr[static_cast<std::size_t>(i)], popup);
    if (UIWindow* wind = m_ItemWind.Get()) {
        wind->TurnOff();
    }
}

}  // namespace dg
