/*
 * Sells more places for the character, weapon and item boxes and renames the guild through the
 * backend. PUB_Init reads the bought places from the save and derives the capacities; PUB_Open
 * clears unfinished choices. In the shop, AddPlaces gathers a pending amount and BuyPlaces pays
 * for it, saves it and raises the capacity, both reaching a box's fields through RowOf. A rename
 * passes from the keyboard through Update and JudgeTypedName to m_UserName, then through the
 * confirmation to the backend, and jems are charged when the success answer arrives. m_UserNameOk
 * tells whether m_UserName may be confirmed.
 */
#include "online/guild/GuildUpdateWindow.h"

#include <string_view>

#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/IKeyboard.h"
#include "platform/services/Services.h"
#include "platform/storage/SaveFile.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

using CommonLib::Common;

void SetText(Text* text, const std::string& value) {
    if (text != nullptr) {
        text->SetText(value);
    }
}

template <class G>
void Paint(G* graphic, Color color) {
    if (graphic != nullptr) {
        graphic->SetColor(color);
    }
}

// Text for a row with nothing pending: "---" marks a box at or above 1000 places, where AddPlaces
// ignores further taps.
std::string PendingText(int capacity) {
    return capacity >= GuildUpdateWindow::MAX_BOX ? "---" : "+0";
}

}  // namespace

// Order matters: a caret is refused before anything else, because friend names are cut at "^" and
// the suffix itself begins with it. "ab" is shown as "ab" but stored as "ab^A"; a name of twelve
// plain letters keeps its first ten in both forms. Empty input returns with both flags false,
// which lets the caller refuse it without a message.
GuildUpdateWindow::NameJudgement GuildUpdateWindow::JudgeName(const std::string& typed) {
    NameJudgement j;
    if (typed.find('^') != std::string::npos) {
        j.hasCaret = true;
        return j;
    }
    if (typed.empty()) {
        return j;
    }
    // The cut never splits a surrogate pair, so a name cut there is one unit short.
    j.shown = TextUtil::Utf16Cut(typed, NAME_MAX_UNITS);
    j.stored = j.shown;
    if (TextUtil::Utf16Length(typed) <= NAME_SUFFIX_UNITS) {
        j.stored += NAME_SUFFIX;
    }
    j.ok = true;
    return j;
}

// 50 character places cost 50 / 5 = 10 jems; 10 weapon or item places cost 10 * 5000 = 50000 gold.
// With pending held to at most 900 places, the product stays far inside int.
int GuildUpdateWindow::Price(Box box, int places) {
    // Rounded down: 1 to 4 character places cost nothing, as the price shown has always said.
    return box == Box::Char ? places / CHAR_PLACES_PER_JEM : places * GOLD_PER_PLACE;
}

// Binds one box to its counters, save key and widgets so that the shop logic exists once. The
// first three members are references: writing through even a const Row changes this window or, for
// the capacity, RadyManager. m_RadyMng must be set before any call.
GuildUpdateWindow::Row GuildUpdateWindow::RowOf(Box box) {
    RadyManager& m = *m_RadyMng;
    switch (box) {
        case Box::Char:
            return {m_TmpAddCharNum,         m_AddCharNum,
                    m.m_MaxCharNum,          Common::KEY_ADD_CHAR_BOX.data(),
                    m_CharBoxNumText.Get(),  m_CharAddNumText.Get(),
                    m_CharGoldNumText.Get(), m_CharBtnColor.Get()};
        case Box::Wepn:
            return {m_TmpAddWepnNum,         m_AddWepnNum,
                    m.m_MaxWeponNum,         Common::KEY_ADD_WEPN_BOX.data(),
                    m_WepnBoxNumText.Get(),  m_WepnAddNumText.Get(),
                    m_WepnGoldNumText.Get(), m_WepnBtnColor.Get()};
        // Item leaves the switch and takes the return below, which gives every path a value.
        case Box::Item:
            break;
    }
    return {m_TmpAddItemNum,         m_AddItemNum,
            m.m_MaxItemNum,          Common::KEY_ADD_ITEM_BOX.data(),
            m_ItemBoxNumText.Get(),  m_ItemAddNumText.Get(),
            m_ItemGoldNumText.Get(), m_ItemBtnColor.Get()};
}

// Character places are paid in jems, the other two boxes in gold; this must agree with the
// currency charged in BuyPlaces.
int GuildUpdateWindow::Funds(Box box) const {
    const RadyManager& m = *m_RadyMng;
    return box == Box::Char ? m.PUB_GetJemCoin() : m.PUB_GetGold();
}

// Buttons reach these methods by name, so the strings must match those GuildWindowBuilder passes,
// including "PUB_Open" for the home's guild button.
GuildUpdateWindow::GuildUpdateWindow() {
    RegisterHandler("PUB_Open", &GuildUpdateWindow::PUB_Open);
    RegisterHandler("BTN_CharAdd", &GuildUpdateWindow::BTN_CharAdd);
    RegisterHandler("BTN_WepnAdd", &GuildUpdateWindow::BTN_WepnAdd);
    RegisterHandler("BTN_ItemAdd", &GuildUpdateWindow::BTN_ItemAdd);
    RegisterHandler("BTN_UpdateChar", &GuildUpdateWindow::BTN_UpdateChar);
    RegisterHandler("BTN_UpdateWepn", &GuildUpdateWindow::BTN_UpdateWepn);
    RegisterHandler("BTN_UpdateItem", &GuildUpdateWindow::BTN_UpdateItem);
    RegisterHandler("BTN_NameEdit", &GuildUpdateWindow::BTN_NameEdit);
    RegisterHandler("BTN_NameCheck", &GuildUpdateWindow::BTN_NameCheck);
    RegisterHandler("BTN_NameOK", &GuildUpdateWindow::BTN_NameOK);
    RegisterHandler("BTN_NetworkErrorClose", &GuildUpdateWindow::BTN_NetworkErrorClose);
}

void GuildUpdateWindow::Awake() {
    keyboard = &Platform::Svc().Keyboard();
}

void GuildUpdateWindow::PUB_Init() {
    const SaveFile& save = Platform::Save();
    // The save holds only the bought places, not the capacity: 30 saved places give a capacity of
    // 130. A missing key counts as none bought.
    m_AddCharNum = save.GetInt(Common::KEY_ADD_CHAR_BOX, 0);
    m_AddWepnNum = save.GetInt(Common::KEY_ADD_WEPN_BOX, 0);
    m_AddItemNum = save.GetInt(Common::KEY_ADD_ITEM_BOX, 0);
    for (Box box : {Box::Char, Box::Wepn, Box::Item}) {
        const Row row = RowOf(box);
        // No ceiling at load: a save holding more places keeps them.
        row.capacity = BASE_BOX + row.extra;
        SetText(row.boxText, std::to_string(row.capacity));
    }
}

// Reads the capacity for the pending text, so a purchase must raise the capacity first: going from
// 990 to 1000 then shows "---" instead of "+0".
void GuildUpdateWindow::ResetRow(const Row& row) {
    row.pending = 0;
    Paint(row.button, GREY);
    Paint(row.addText, Color::White());
    Paint(row.priceText, Color::White());
    SetText(row.priceText, "0");
    SetText(row.addText, PendingText(row.capacity));
}

void GuildUpdateWindow::PUB_Open() {
    for (Box box : {Box::Char, Box::Wepn, Box::Item}) {
        ResetRow(RowOf(box));
    }
    // Each opening starts from the home's current name and forgets an accepted but unconfirmed
    // one.
    SetText(m_GuildNameText.Get(), HomeName());
    SetNameAlpha(0.5f);
    m_UserNameOk = false;
    m_UserName.clear();
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
}

// Changes the pending amount only; nothing is paid or saved here. num may be negative, as from the
// minus button, and the total never drops below zero.
void GuildUpdateWindow::AddPlaces(Box box, int num) {
    const Row row = RowOf(box);
    if (row.capacity >= MAX_BOX) {
        return;
    }
    // Summed in 64 bits: a scene amount near the int bound must not wrap.
    const long long sum = static_cast<long long>(row.pending) + num;
    if (sum <= 0) {
        row.pending = 0;
        Paint(row.addText, Color::White());
    } else if (sum + row.capacity > MAX_BOX) {
        // Clamped to what still fits: with capacity 980 and 10 pending, +50 would reach 1040, so
        // pending becomes 20 and turns red. Landing exactly on 1000 stays yellow.
        row.pending = MAX_BOX - row.capacity;
        Paint(row.addText, RED);
    } else {
        row.pending = static_cast<int>(sum);
        Paint(row.addText, YELLOW);
    }
    SetText(row.addText, "+" + std::to_string(row.pending));
    const int price = Price(box, row.pending);
    SetText(row.priceText, std::to_string(price));
    // A red price is just a hint: the button keeps its normal colour, and BuyPlaces checks the
    // funds again and shows the message.
    Paint(row.priceText, Funds(box) >= price ? Color::White() : RED);
    Paint(row.button, row.pending <= 0 ? GREY : Color::White());
}

// m_Exec turns away a second purchase entered while one is running. Grey is only a colour, so a
// tap with nothing pending also has to be stopped here.
void GuildUpdateWindow::BuyPlaces(Box box) {
    const Row row = RowOf(box);
    if (m_Exec || row.pending <= 0) {
        return;
    }
    m_Exec = true;
    RadyManager& m = *m_RadyMng;
    // Taken before ResetRow sets pending to zero.
    const int price = Price(box, row.pending);
    if (Funds(box) < price) {
        m.PUB_ShowMes(box == Box::Char ? "ジェムコインが足りません！" : "ゴールドが足りません！");
    } else {
        if (box == Box::Char) {
            m.PUB_UpdateJemCoin(-price);
        } else {
            m.PUB_UpdateGold(-price);
        }
        // Pending is added to both the saved extra and the live capacity before ResetRow clears
        // it; the count texts on RadyManager follow once the new capacity is in place.
        row.extra += row.pending;
        Platform::Save().SetInt(row.key, row.extra);
        row.capacity += row.pending;
        ResetRow(row);
        SetText(row.boxText, std::to_string(row.capacity));
        switch (box) {
            case Box::Char:
                m.PUB_UpdateCharNumText();
                break;
            case Box::Wepn:
                m.PUB_UpdateWeponNumText();
                break;
            case Box::Item:
                m.PUB_UpdateItemNumText();
                break;
        }
        m.PUB_PlaySE(EN_SE::GET_ITEM);
    }
    m_Exec = false;
}

void GuildUpdateWindow::BTN_NameEdit() {
    // Rearms Update, which otherwise ignores the keyboard after the previous entry was handled.
    m_KeybordEnd = false;
    if (keyboard != nullptr) {
        keyboard->Open("");
    }
}

void GuildUpdateWindow::Update() {
    if (keyboard == nullptr || m_KeybordEnd || !keyboard->IsDone()) {
        return;
    }
    // Set before judging, so one finished entry is handled once and not again on later frames.
    m_KeybordEnd = true;
    JudgeTypedName(keyboard->Text());
}

void GuildUpdateWindow::JudgeTypedName(const std::string& typed) {
    const NameJudgement j = JudgeName(typed);
    if (!j.ok) {
        if (j.hasCaret) {
            m_RadyMng->PUB_ShowMes("文字「^」は使用できません！");
        }
        // A refusal puts back the home's name and withdraws any name accepted earlier.
        SetNameAlpha(0.5f);
        SetText(m_GuildNameText.Get(), HomeName());
        m_UserNameOk = false;
        return;
    }
    SetText(m_GuildNameText.Get(), j.shown);
    m_UserName = j.stored;
    SetNameAlpha(1.0f);
    m_UserNameOk = true;
}

void GuildUpdateWindow::BTN_NameCheck() {
    if (!m_UserNameOk) {
        m_RadyMng->PUB_ShowMes("ギルド名の入力に不備があります");
        return;
    }
    // Shows the stored form, so a short name appears here with its suffix.
    SetText(m_GuildCheckNameText.Get(), m_UserName);
    if (UIWindow* w = m_NameCheckWind.Get()) {
        w->TurnOn();
    }
}

void GuildUpdateWindow::BTN_NameOK() {
    // The balance is checked before the request, while the 5 jems are taken on success, so a
    // failed request costs nothing.
    if (m_RadyMng->PUB_GetJemCoin() < RENAME_JEM) {
        m_RadyMng->PUB_ShowMes("ジェムコインが足りません！");
        return;
    }
    UpdateUserName(m_UserName);
}

// The success handler works from m_UserName, not from name, so callers must pass that same value.
// The loading window opened here is closed by either answer.
void GuildUpdateWindow::UpdateUserName(const std::string& name) {
    if (UIWindow* w = m_LoopLoadingWind.Get()) {
        w->TurnOn();
    }
    Platform::Backend().UpdateDisplayName(
        this, name, [this](const DisplayNameResult&) { OnUpdateUserNameSuccess(); },
        [this](const BackendError&) { OnUpdateUserNameFailure(); });
}

void GuildUpdateWindow::OnUpdateUserNameSuccess() {
    if (UIWindow* w = m_LoopLoadingWind.Get()) {
        w->TurnOff();
    }
    SetText(m_TopGuildNameText.Get(), m_UserName);
    m_RadyMng->PUB_UpdateJemCoin(-RENAME_JEM);
    SetText(m_GuildNameText.Get(), m_UserName);
    SetNameAlpha(0.5f);
    // Another rename needs a newly typed name; m_UserName itself keeps its value for the save
    // below.
    m_UserNameOk = false;
    Platform::Save().SetString(Common::KEY_NAME, m_UserName);
    if (UIWindow* w = m_NameCheckWind.Get()) {
        w->TurnOff();
    }
    m_RadyMng->PUB_ShowMes("ギルド名を更新しました");
}

void GuildUpdateWindow::OnUpdateUserNameFailure() {
    // Nothing paid or saved; the name stays accepted so the player can confirm again.
    if (UIWindow* w = m_LoopLoadingWind.Get()) {
        w->TurnOff();
    }
    if (UIWindow* w = m_NetworkErrorWind.Get()) {
        w->TurnOn();
    }
}

void GuildUpdateWindow::BTN_NetworkErrorClose() {
    if (UIWindow* w = m_NetworkErrorWind.Get()) {
        w->TurnOff();
    }
}

// Full alpha marks an accepted name, half alpha none; the tap itself is judged by m_UserNameOk in
// BTN_NameCheck.
void GuildUpdateWindow::SetNameAlpha(float alpha) {
    for (CanvasGroup* g : {m_UpdateBtn.Get(), m_nameAlp.Get()}) {
        if (g != nullptr) {
            g->SetAlpha(alpha);
        }
    }
}

std::string GuildUpdateWindow::HomeName() const {
    const Text* top = m_TopGuildNameText.Get();
    return top != nullptr ? top->GetText() : std::string();
}

}  // namespace dg
