/*
 * Draws the day's assortment or reloads it from the save, paints it into the panels and carries
 * out purchases in gold or gem coins. PUB_Init has to run first: it builds the rarity weights the
 * draw needs and fills m_ShopData, whose index is the panel number everywhere. A press on a panel
 * stores that number in m_SelectId and opens a detail window, and BTN_ItemBuy later works on the
 * same entry. A purchase changes currency, goods and stock inside one save transaction and shows
 * its popup afterwards. m_OpenMode remembers the open page, so one close handler can serve them
 * all.
 */
#include "activities/shop/ShopWindow.h"

#include <cstddef>

#include "activities/content/EligibleDraw.h"
#include "collections/MasterRows.h"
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

// Odds of a weapon entry's rarity: N, R, SR, UR.
constexpr std::array<float, 4> RARE_WEIGHTS = {30.0f, 30.0f, 30.0f, 10.0f};

// A label that is not wired is skipped, so callers pass their refs without checking them.
void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void TurnOff(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOff();
    }
}

void TurnOn(const Ref<UIWindow>& window) {
    if (UIWindow* w = window.Get()) {
        w->TurnOn();
    }
}

const ST_WEPON_DETAIL* WeponRow(const ParameterManager& prm, int rare, int idx) {
    return MasterRows::Row(prm.m_WeponInfo, rare, idx);
}

// Null stands for a kind outside the table: with three items, 0 to 2 give a row, while -1 and 3
// give null. Usable relies on this to reject a saved entry.
const ST_ITEM_DETAIL* ItemRow(const ParameterManager& prm, int kind) {
    return kind >= 0 && static_cast<std::size_t>(kind) < prm.m_ItemInfo.size()
               ? &prm.m_ItemInfo[static_cast<std::size_t>(kind)]
               : nullptr;
}

}  // namespace

// Buttons find their handler by these strings, so a renamed handler needs the same change where
// its button is built.
ShopWindow::ShopWindow() {
    RegisterHandler("BTN_Close", &ShopWindow::BTN_Close);
    RegisterHandler("PUB_ItemShopOpen", &ShopWindow::PUB_ItemShopOpen);
    RegisterHandler("PUB_GoldShopOpen", &ShopWindow::PUB_GoldShopOpen);
    RegisterHandler("BTN_ShopItemSelect", &ShopWindow::BTN_ShopItemSelect);
    RegisterHandler("BTN_ItemBuy", &ShopWindow::BTN_ItemBuy);
    RegisterHandler("BTN_BuyGold", &ShopWindow::BTN_BuyGold);
}

// Null while the manager or its parameter tables are not set; callers test for it before they
// touch a table.
const ParameterManager* ShopWindow::Prm() const {
    const RadyManager* mng = m_RadyMng.Get();
    return mng != nullptr ? mng->m_PrmMng.Get() : nullptr;
}

void ShopWindow::Toast(const std::string& mes) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes(mes);
    }
}

bool ShopWindow::Usable(const std::vector<ST_DAY_SHOP_DATA>& list) const {
    const ParameterManager* prm = Prm();
    // m_ShopData and m_Panels are indexed with the same number, so a list of another length cannot
    // be shown.
    if (prm == nullptr || list.size() != m_Panels.size()) {
        return false;
    }
    for (const ST_DAY_SHOP_DATA& e : list) {
        // m_type decides how m_idx is read: as a row within rarity m_rare for a weapon, as an
        // index into the item table for an item. An entry of another type fails the whole list.
        const bool named =
            e.m_type == static_cast<int>(EN_SHOP_TYPE::WEPON)  ? WeponRow(*prm, e.m_rare, e.m_idx) != nullptr
            : e.m_type == static_cast<int>(EN_SHOP_TYPE::ITEM) ? ItemRow(*prm, e.m_idx) != nullptr
                                                               : false;
        if (!named) {
            return false;
        }
    }
    return true;
}

void ShopWindow::PUB_Init(bool day_Change) {
    const ParameterManager* prm = Prm();
    if (prm == nullptr) {
        return;
    }
    // Built before the branch because both paths can end in a draw, and GetWepon picks its rarity
    // from this list.
    m_WeponWeghtList = EligibleDraw::Rarities(*prm, RARE_WEIGHTS, EligibleDraw::Flag::Shop);
    // On a day change the saved assortment is not even read; ChooseDayItem overwrites it.
    if (day_Change) {
        ChooseDayItem();
    } else {
        m_ShopData = Platform::Save().GetRecords<ST_DAY_SHOP_DATA>(Common::KEY_SHOP);
        // No assortment yet, one of another panel count, or one naming rows the tables no longer have:
        // the day starts with a new one.
        if (!Usable(m_ShopData)) {
            ChooseDayItem();
        }
    }
    for (int i = 0; i < static_cast<int>(m_ShopData.size()); ++i) {
        ShowPanel(i);
    }
}

// Makes one entry per panel, which is the length Usable expects at the next load, and saves at
// once so that reopening the shop on the same day shows the same goods. Panels are drawn
// independently, so the same goods can appear twice.
void ShopWindow::ChooseDayItem() {
    m_ShopData.clear();
    Random& random = Random::Game();
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        m_ShopData.push_back(random.Chance(0.5f) ? GetWepon() : GetItem());
    }
    Platform::Save().SetRecords<ST_DAY_SHOP_DATA>(Common::KEY_SHOP, m_ShopData);
}

// Draws in steps that build on each other: the rarity by weight, a row within that rarity, then
// the level, from which the price follows.
ST_DAY_SHOP_DATA ShopWindow::GetWepon() {
    const ParameterManager* prm = Prm();
    Random& random = Random::Game();
    const int* rare = prm != nullptr ? m_WeponWeghtList.Pick(random) : nullptr;
    if (rare == nullptr) {
        // The tables offer no weapon at all: the panel sells an item instead.
        return GetItem();
    }
    ST_DAY_SHOP_DATA e;
    e.m_type = static_cast<int>(EN_SHOP_TYPE::WEPON);
    e.m_rare = *rare;
    // Filters by the same Shop flag that PUB_Init used for the rarity weights. The two must stay
    // alike, or a rarity could be picked that has no row to offer.
    e.m_idx = EligibleDraw::Pick(random, EligibleDraw::WeponRows(*prm, *rare, EligibleDraw::Flag::Shop));
    e.m_lv = random.Range(1, 101);
    const ST_WEPON_DETAIL& row = *WeponRow(*prm, e.m_rare, e.m_idx);
    // The price grows linearly with the level: a base of 1000 and a bias of 50 at level 20 give
    // 1000 + 20 * 50 = 2000 gold.
    e.m_gold = row.BaseBuyGold + e.m_lv * row.BiasBuyGold;
    e.m_num = random.Range(1, 3);
    return e;
}

// Also the fallback of GetWepon, so it must not call back into it. Rarity and level keep their
// default of -1, and the price is the table's base price alone.
ST_DAY_SHOP_DATA ShopWindow::GetItem() {
    const ParameterManager* prm = Prm();
    Random& random = Random::Game();
    ST_DAY_SHOP_DATA e;
    e.m_type = static_cast<int>(EN_SHOP_TYPE::ITEM);
    e.m_idx = prm != nullptr ? EligibleDraw::Pick(random, EligibleDraw::ShopItems(*prm)) : -1;
    if (e.m_idx < 0) {
        // Nothing the shop may sell: an empty, sold-out panel.
        e.m_idx = 0;
        // With no stock, ShowStock turns on the sold-out mark and BTN_ShopItemSelect ignores the
        // panel.
        e.m_num = 0;
        return e;
    }
    e.m_gold = ItemRow(*prm, e.m_idx)->BaseBuyGold;
    e.m_num = random.Range(1, 4);
    return e;
}

void ShopWindow::ShowPanel(int i) {
    const ParameterManager* prm = Prm();
    if (prm == nullptr || static_cast<std::size_t>(i) >= m_Panels.size()) {
        return;
    }
    const ST_DAY_SHOP_DATA& e = m_ShopData[static_cast<std::size_t>(i)];
    Panel& p = m_Panels[static_cast<std::size_t>(i)];
    Image* frame = p.m_ItemFrame.Get();
    // The frame sprite is chosen by entry type, 0 for a weapon and 1 for an item; a type without a
    // sprite leaves the frame as it is.
    if (frame != nullptr && e.m_type >= 0 && static_cast<std::size_t>(e.m_type) < prm->m_ShopFrame.size()) {
        frame->SetSpriteKey(prm->m_ShopFrame[static_cast<std::size_t>(e.m_type)]);
    }
    Text* rareText = p.m_ItemRareText.Get();
    if (e.m_type == static_cast<int>(EN_SHOP_TYPE::WEPON)) {
        const ST_WEPON_DETAIL* row = WeponRow(*prm, e.m_rare, e.m_idx);
        const auto r = static_cast<std::size_t>(e.m_rare);
        if (rareText != nullptr) {
            // The label's parent is switched, not the label, so whatever else sits in that holder
            // appears and disappears with it.
            rareText->GetGameObject().Parent()->SetActive(true);
            rareText->SetText(std::string(Common::STR_RARE[r]));
        }
        if (MultiOutline* outline = p.m_ItemRareOutline.Get()) {
            const Common::Rgba c = Common::CLR_RARE[r];
            outline->_color = {c.r, c.g, c.b, c.a};
        }
        if (frame != nullptr && r < prm->m_RareMat.size()) {
            frame->SetMaterialKey(prm->m_RareMat[r]);
        }
        if (Image* icon = p.m_ItemIcon.Get()) {
            icon->SetSpriteKey(row->Icon);
        }
        SetText(p.m_ItemNameText, row->Name + ":LV" + std::to_string(e.m_lv));
    } else {
        const ST_ITEM_DETAIL* row = ItemRow(*prm, e.m_idx);
        if (rareText != nullptr) {
            // PUB_Init can repaint a panel that showed a weapon before, so the rarity has to be
            // hidden explicitly.
            rareText->GetGameObject().Parent()->SetActive(false);
        }
        if (frame != nullptr) {
            frame->SetMaterialKey("");
        }
        if (Image* icon = p.m_ItemIcon.Get()) {
            icon->SetSpriteKey(row->Icon);
        }
        SetText(p.m_ItemNameText, row->Name);
    }
    SetText(p.m_ItemGoldText, std::to_string(e.m_gold) + "G");
    ShowStock(i);
}

// Redraws just the parts that depend on the stock, so a purchase can refresh its panel without
// repainting icon, name and price.
void ShopWindow::ShowStock(int i) {
    const ST_DAY_SHOP_DATA& e = m_ShopData[static_cast<std::size_t>(i)];
    Panel& p = m_Panels[static_cast<std::size_t>(i)];
    // A negative count is treated as sold out and displayed as 0.
    const bool soldOut = e.m_num <= 0;
    SetText(p.m_ItemNumText, "残り" + std::to_string(soldOut ? 0 : e.m_num) + "個");
    if (GameObject* mark = p.m_ItemSoldOut.Get()) {
        mark->SetActive(soldOut);
    }
}

void ShopWindow::PUB_ItemShopOpen() {
    // BTN_Close reads this mode to know which page to turn off.
    m_OpenMode = EN_SHOP_OPMODE::ITEM;
    TurnOn(m_ItemWind);
}

void ShopWindow::PUB_GoldShopOpen() {
    m_OpenMode = EN_SHOP_OPMODE::GOLD;
    TurnOn(m_GoldWind);
}

// Goes back one step per press: with a page open it closes that page and returns to NONE, and the
// next press closes the shop itself.
void ShopWindow::BTN_Close() {
    switch (m_OpenMode) {
        case EN_SHOP_OPMODE::NONE:
            TurnOff(m_ThisWind);
            break;
        case EN_SHOP_OPMODE::ITEM:
            TurnOff(m_ItemWind);
            m_OpenMode = EN_SHOP_OPMODE::NONE;
            break;
        case EN_SHOP_OPMODE::GOLD:
            TurnOff(m_GoldWind);
            m_OpenMode = EN_SHOP_OPMODE::NONE;
            break;
    }
}

void ShopWindow::BTN_ShopItemSelect(int id) {
    // A sold-out panel does not react, and the earlier selection stays.
    if (id < 0 || static_cast<std::size_t>(id) >= m_ShopData.size() ||
        m_ShopData[static_cast<std::size_t>(id)].m_num <= 0) {
        return;
    }
    // Must be set before the detail opens, since both detail methods take their entry from it.
    m_SelectId = id;
    if (m_ShopData[static_cast<std::size_t>(id)].m_type == static_cast<int>(EN_SHOP_TYPE::ITEM)) {
        ItemDetailOpen();
    } else {
        WeponDetailOpen();
    }
}

// Expects m_SelectId to be a valid index. The picture and name set here are read back by
// BTN_ItemBuy for its popup.
void ShopWindow::ItemDetailOpen() {
    const ParameterManager* prm = Prm();
    const ST_ITEM_DETAIL* row =
        prm != nullptr ? ItemRow(*prm, m_ShopData[static_cast<std::size_t>(m_SelectId)].m_idx) : nullptr;
    if (row == nullptr) {
        return;
    }
    if (Image* img = m_DetailImg.Get()) {
        img->SetSpriteKey(row->Icon);
    }
    SetText(m_DetailName, row->Name);
    TurnOn(m_ItemDetailWind);
}

void ShopWindow::WeponDetailOpen() {
    const ParameterManager* prm = Prm();
    const ST_DAY_SHOP_DATA& e = m_ShopData[static_cast<std::size_t>(m_SelectId)];
    // The window opens only if the view reports that it could show this weapon.
    if (prm != nullptr && m_WpnDetail.Show(*prm, m_RenkinMng.get(), e.m_rare, e.m_idx, e.m_lv)) {
        TurnOn(m_WeponDetailWind);
    }
}

void ShopWindow::BTN_ItemBuy() {
    RadyManager* mng = m_RadyMng.Get();
    // The cast turns a negative selection into a huge number, so this one comparison covers both
    // ends of the range.
    if (mng == nullptr || static_cast<std::size_t>(m_SelectId) >= m_ShopData.size()) {
        return;
    }
    ST_DAY_SHOP_DATA e = m_ShopData[static_cast<std::size_t>(m_SelectId)];
    if (e.m_num <= 0) {
        return;
    }
    // Holding exactly the price is enough. Gold is tested before space, so a player short of both
    // sees the gold message.
    if (mng->PUB_GetGold() < e.m_gold) {
        Toast("ゴールドが足りません！");
        return;
    }
    const bool item = e.m_type == static_cast<int>(EN_SHOP_TYPE::ITEM);
    // Items and weapons have separate limits, and a count equal to the limit already refuses the
    // purchase.
    if (item ? mng->PUB_GetItemNum() >= mng->m_MaxItemNum : mng->PUB_GetWeponNum() >= mng->m_MaxWeponNum) {
        Toast("BOXが一杯です！");
        return;
    }
    SaveFile& save = Platform::Save();
    e.m_num -= 1;
    // Stored before the transaction because SetRecords below writes the whole of m_ShopData.
    m_ShopData[static_cast<std::size_t>(m_SelectId)] = e;
    // Price, goods and the lowered stock reach the file together.
    save.Transact([&] {
        mng->PUB_UpdateGold(-e.m_gold);
        if (item) {
            mng->PUB_AddItem({e.m_idx});
        } else {
            mng->PUB_AddWepon({{e.m_rare, e.m_idx, e.m_lv}});
        }
        return save.SetRecords<ST_DAY_SHOP_DATA>(Common::KEY_SHOP, m_ShopData);
    });
    ShowStock(m_SelectId);
    // The popup takes its picture and text from the detail widgets filled at selection; a missing
    // widget gives an empty string.
    if (item) {
        TurnOff(m_ItemDetailWind);
        const Image* img = m_DetailImg.Get();
        const Text* name = m_DetailName.Get();
        mng->PUB_GetItem(img != nullptr ? img->SpriteKey() : "", name != nullptr ? name->GetText() : "");
    } else {
        TurnOff(m_WeponDetailWind);
        const Image* img = m_WpnDetail.m_DetailImg.Get();
        const Text* name = m_WpnDetail.m_DetailName.Get();
        const Text* lv = m_WpnDetail.m_DetailLV.Get();
        mng->PUB_GetItem(
            img != nullptr ? img->SpriteKey() : "",
            (name != nullptr ? name->GetText() : "") + " LV" + (lv != nullptr ? lv->GetText() : ""));
    }
}

// id selects the same position in two parallel arrays: 1 costs 5 gem coins and gives 250000 gold,
// 4 costs 50 and gives 3000000. That last rate yields 60000 per coin, the others 50000.
void ShopWindow::BTN_BuyGold(int id) {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr || id < 0 || static_cast<std::size_t>(id) >= m_Gold2JemId.size()) {
        return;
    }
    const int price = m_Gold2JemId[static_cast<std::size_t>(id)];
    if (mng->PUB_GetJemCoin() < price) {
        Toast("ジェムコインが足りません！");
        return;
    }
    const int gold = m_GoldId[static_cast<std::size_t>(id)];
    SaveFile& save = Platform::Save();
    // Both currencies change in one transaction, so the payment and the gold it buys are saved as
    // a unit.
    save.Transact([&] {
        mng->PUB_UpdateJemCoin(-price);
        mng->PUB_UpdateGold(gold);
        return true;
    });
    mng->PUB_GetItem(m_GoldSpr, std::to_string(gold) + "G");
}

}  // namespace dg
