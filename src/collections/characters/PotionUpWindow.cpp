/*
 * Lets the player plan, pay for and erase a character's stat points. Three sets of four counts
 * drive it: m_Pall is the stock read from the save, m_Puse the points already held, and m_Pcnt the
 * potions picked but not yet paid for. PUB_Open fills them, and the right, left and reset buttons
 * change just m_Pcnt and preview the result. BTN_Use shows the price, and BTN_Exec then moves the
 * picked counts from stock to held, takes the gold and reports the new totals to the receiver.
 * m_ptotal caches the sum of m_Puse and must be renewed whenever that changes.
 */
#include "collections/characters/PotionUpWindow.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "collections/characters/CharcterFace.h"
#include "collections/list/Widgets.h"
#include "collections/stats/CharcterStats.h"
#include "collections/stats/StatText.h"
#include "core/Common.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

// The number in the key is the index used with At(), so stat 2 ends in "2". Reordering the stats
// would make existing saves yield another stat's stock.
std::string StockKey(int stat) {
    return std::string(Common::KEY_STATE_POTION) + std::to_string(stat);
}

void Paint(const Ref<Text>& text, Color color) {
    if (Text* t = text.Get()) {
        t->SetColor(color);
    }
}

}  // namespace

void PotionUpWindow::Awake() {
    using W = PotionUpWindow;
    RegisterHandler("BTN_Right", &W::BTN_Right);
    RegisterHandler("BTN_Left", &W::BTN_Left);
    RegisterHandler("BTN_Reset", &W::BTN_Reset);
    RegisterHandler("BTN_Use", &W::BTN_Use);
    RegisterHandler("BTN_Exec", &W::BTN_Exec);
    RegisterHandler("BTN_AllDelete", &W::BTN_AllDelete);
}

// This lookup and the three after it index without a check, so `stat` must be 0 to 3. Button
// handlers make sure with IsStat, and the loops stop at ST_POTION_DATA::NUM. The order of the
// texts has to match At().
const Ref<Text>& PotionUpWindow::StatLine(int stat) const {
    const std::array<const Ref<Text>*, 4> texts{&m_CharHPText, &m_CharATKText, &m_CharVITText,
                                                &m_CharSPDText};
    return *texts[static_cast<std::size_t>(stat)];
}

const Ref<Text>& PotionUpWindow::HeldText(int stat) const {
    const std::array<const Ref<Text>*, 4> texts{&m_HPTotalText, &m_ATKTotalText, &m_VITTotalText,
                                                &m_SPDTotalText};
    return *texts[static_cast<std::size_t>(stat)];
}

const Ref<Text>& PotionUpWindow::PendingText(int stat) const {
    const std::array<const Ref<Text>*, 4> texts{&m_HPUseText, &m_ATKUseText, &m_VITUseText, &m_SPDUseText};
    return *texts[static_cast<std::size_t>(stat)];
}

const Ref<Text>& PotionUpWindow::StockText(int stat) const {
    const std::array<const Ref<Text>*, 4> texts{&m_HPHaveText, &m_ATKHaveText, &m_VITHaveText,
                                                &m_SPDHaveText};
    return *texts[static_cast<std::size_t>(stat)];
}

// Level 1 stands in while no character has been opened, so a preview still has a level to
// calculate with.
int PotionUpWindow::Level() const {
    return m_data ? m_data->m_LV : 1;
}

void PotionUpWindow::ShowStat(int stat, const ST_POTION_DATA& points, Color color) {
    const CharcterStats::PotionSheet sheet =
        CharcterStats::InPotionWindow(m_chr, Level(), points.hp, points.atk, points.vit, points.spd);
    Widgets::SetText(StatLine(stat), StatText::PotionLine(sheet, stat));
    Paint(StatLine(stat), color);
}

void PotionUpWindow::Preview(int stat, Color color) {
    // Works on a copy, so m_Puse keeps the points really held. With 20 ATK held and 3 picked, the
    // line is drawn for 23 points and the pending text reads "3".
    ST_POTION_DATA points = m_Puse;
    points.At(stat) += m_Pcnt.At(stat);
    ShowStat(stat, points, color);
    Widgets::SetText(PendingText(stat), std::to_string(m_Pcnt.At(stat)));
}

// Held points, their sum, stocks and pending counts as they now stand.
void PotionUpWindow::ShowCounts() {
    Widgets::SetText(m_TotalText, std::to_string(m_ptotal));
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        Widgets::SetText(HeldText(k), std::to_string(m_Puse.At(k)));
        Widgets::SetText(PendingText(k), std::to_string(m_Pcnt.At(k)));
        Widgets::SetText(StockText(k), "x" + std::to_string(m_Pall.At(k)));
    }
}

void PotionUpWindow::PUB_Open(const CharcterDataPtr& data, const ST_CHAR_DETAIL& chr,
                              Port<IStatePotionReceiver> receiver) {
    if (!data) {
        return;
    }
    SaveFile& save = Platform::Save();
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        // The stocks are read again at each opening, and a key that is not in the save counts as 0
        // potions.
        m_Pall.At(k) = save.GetInt(StockKey(k), 0);
    }
    const RadyManager* mng = m_RadyMng.Get();
    CharcterFace::Rare(m_CharRareText, m_CharRareOutline, mng != nullptr ? mng->m_PrmMng.Get() : nullptr,
                       data->m_Rare);
    Widgets::SetText(m_CharNameText, chr.Name);
    if (Image* img = m_CharImg.Get()) {
        img->SetSpriteKey(chr.Icon);
    }
    Widgets::SetText(m_CharLVText, std::to_string(data->m_LV));

    m_data = data;
    m_chr = chr;
    // Replaced on each opening, because more than one detail can open this window and the totals
    // must go to the latest.
    m_receiver = std::move(receiver);
    m_Puse = {data->m_HPP, data->m_ATKP, data->m_VITP, data->m_SPDP};
    // Picks left over from an earlier opening are dropped, so they cannot be charged to this
    // character.
    m_Pcnt = {};
    m_ptotal = m_Puse.Sum();
    const CharcterStats::PotionSheet sheet =
        CharcterStats::InPotionWindow(chr, data->m_LV, m_Puse.hp, m_Puse.atk, m_Puse.vit, m_Puse.spd);
    m_php = sheet.hp;
    m_patk = sheet.atk;
    m_pvit = sheet.vit;
    m_pspd = sheet.spd;
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        Widgets::SetText(StatLine(k), StatText::PotionLine(sheet, k));
        Paint(StatLine(k), Color::White());
    }
    // The gauges show the stats as the window opened; the preview does not move them.
    CharcterFace::Gauges(m_CharHPGage, m_CharATKGage, m_CharVITGage, m_CharSPDGage, sheet.hpFill,
                         sheet.atkFill, sheet.vitFill, sheet.spdFill);
    ShowCounts();
    Widgets::Open(m_ThisWind);
}

void PotionUpWindow::BTN_Right(int id) {
    if (!IsStat(id)) {
        return;
    }
    // A reference into m_Pcnt, so the Sum() below already includes the added potion. With 95
    // points held, 3 ATK and 2 HP picked, one more HP makes 95 + 6 = 101, and the HP count returns
    // to 0.
    int& pending = m_Pcnt.At(id);
    ++pending;
    // Past the stock or the character's limit the count goes round to 0 rather than refusing.
    if (pending > m_Pall.At(id) || m_Pcnt.Sum() + m_ptotal > MAX_POINTS) {
        pending = 0;
        Preview(id, Color::White());
        return;
    }
    Preview(id, PENDING_COLOR);
}

void PotionUpWindow::BTN_Left(int id) {
    if (!IsStat(id)) {
        return;
    }
    int& pending = m_Pcnt.At(id);
    --pending;
    if (pending < 0) {
        // From 0 back round to the largest count allowed.
        const int others = m_Pcnt.Sum() - pending;
        // Sum() includes the -1 in `pending`, so subtracting it leaves the other stats' picks.
        // With a stock of 30, 80 points held and 5 picked elsewhere, the count becomes min(30, 100
        // - 5 - 80) = 15. The max keeps it at 0 when there is no room.
        pending = std::max(0, std::min(m_Pall.At(id), MAX_POINTS - others - m_ptotal));
    }
    // Going round can also end on 0, with no stock or no room, so the colour follows the final
    // count.
    Preview(id, pending >= 1 ? PENDING_COLOR : Color::White());
}

void PotionUpWindow::BTN_Reset(int id) {
    if (!IsStat(id)) {
        return;
    }
    m_Pcnt.At(id) = 0;
    Preview(id, Color::White());
}

void PotionUpWindow::BTN_Use() {
    // Tested first because at the limit the buttons cannot leave a potion picked, and the message
    // about an empty selection would hide the real reason.
    if (m_ptotal >= MAX_POINTS) {
        Toast("これ以上ポーションを使えません！");
        return;
    }
    const int n = m_Pcnt.Sum();
    if (n <= 0) {
        Toast("ポーションが選択されていません");
        return;
    }
    // Only the price is shown here, such as "1500G" for 3 potions; gold and stocks stay untouched
    // until BTN_Exec.
    Widgets::SetText(m_GoldNumText, std::to_string(n * GOLD_PER_POTION) + "G");
    Widgets::Open(m_CheckWind);
}

void PotionUpWindow::BTN_Exec() {
    RadyManager* mng = m_RadyMng.Get();
    IStatePotionReceiver* receiver = m_receiver.Get();
    const int n = m_Pcnt.Sum();
    // Without the detail that opened the window the points would have nowhere to go: nothing is spent.
    if (mng == nullptr || receiver == nullptr || n <= 0) {
        return;
    }
    const int price = n * GOLD_PER_POTION;
    // Checked before any count changes, so a player short of gold keeps the stocks, held points
    // and picks as they were.
    if (mng->PUB_GetGold() < price) {
        Toast("ゴールドが足りません！");
        return;
    }
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        // With a stock of 8, 10 points held and 3 picked, this leaves 5 in stock and 13 held, for
        // 1500 gold.
        m_Pall.At(k) -= m_Pcnt.At(k);
        m_Puse.At(k) += m_Pcnt.At(k);
    }
    mng->PUB_UpdateGold(-price);
    SaveFile& save = Platform::Save();
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        save.SetInt(StockKey(k), m_Pall.At(k));
    }
    receiver->PUB_StatePotionUse(m_Puse);
    m_ptotal = m_Puse.Sum();
    // Cleared after the loop has used the picks. It also makes a second press harmless, since the
    // count is then 0 and the method returns early.
    m_Pcnt = {};
    ShowCounts();
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        // Changing the colour is enough: Preview last drew each picked stat with held plus picked
        // points, which is what it now holds.
        Paint(StatLine(k), Color::White());
    }
    Widgets::Close(m_CheckWind);
    Toast("ポーションによって強化されました！", /*good=*/true);
}

void PotionUpWindow::BTN_AllDelete() {
    IStatePotionReceiver* receiver = m_receiver.Get();
    if (receiver == nullptr) {
        return;
    }
    // Neither the potions nor the gold come back.
    m_Puse = {};
    // Erasing takes the same path as spending, with totals of zero. m_Pall and the saved stocks
    // are not changed.
    receiver->PUB_StatePotionUse(m_Puse);
    m_ptotal = 0;
    m_Pcnt = {};
    ShowCounts();
    for (int k = 0; k < ST_POTION_DATA::NUM; ++k) {
        // Unlike after a spend, the text has to be redrawn, because the lines still show stats
        // with the erased points.
        ShowStat(k, m_Puse, Color::White());
    }
    Widgets::Close(m_DeleteCheckWind);
    Toast("このキャラに使用したポーションを\n全て消去しました");
}

// Without the home controller the message is dropped, and the caller's work goes on unaffected.
void PotionUpWindow::Toast(const std::string& mes, bool good) {
    if (RadyManager* mng = m_RadyMng.Get()) {
        good ? mng->PUB_ShowGoodMes(mes) : mng->PUB_ShowMes(mes);
    }
}

}  // namespace dg
