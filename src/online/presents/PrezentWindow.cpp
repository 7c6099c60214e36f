/*
 * Lists the backend's inventory items as presents and turns a consumed one into jems or a
 * character. PUB_Init requests the inventory, and its answer settles a leftover receipt, builds
 * the buttons and unlocks BTN_Open. A tap on a button selects a slot in m_PrezentData, and BTN_Get
 * then keeps a receipt, consumes the item and grants it. The receipt in the save has a single
 * place and links these steps: it may be dropped only when the item is known to be still in the
 * inventory, and granted only when it is gone.
 */
#include "online/presents/PrezentWindow.h"

#include <algorithm>
#include <optional>

#include "core/ParameterManager.h"
#include "core/records/ST_GET_DATA.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/backend/IBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

constexpr std::int64_t MS_PER_DAY = 24LL * 60 * 60 * 1000;
constexpr std::int64_t NINE_HOURS_MS = 9LL * 60 * 60 * 1000;
constexpr const char* FAILED = "プレゼントの受け取りに失敗しました。";

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) {
        g->SetActive(on);
    }
}

void Turn(const Ref<UIWindow>& w, bool on) {
    if (UIWindow* win = w.Get()) {
        on ? win->TurnOn() : win->TurnOff();
    }
}

// Turns a typed backslash followed by "n" into a real line break. Two characters become one, so
// the search goes on at the next position.
std::string WithLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

}  // namespace

// Tested in order, so an id containing both "Jem" and "Char" counts as jems. Ids matching nothing
// get no button.
PrezentWindow::Kind PrezentWindow::KindOf(const std::string& itemId) {
    if (itemId.find("Jem") != std::string::npos || itemId.find("First") != std::string::npos) {
        return Kind::Jem;
    }
    return itemId.find("Char") != std::string::npos ? Kind::Char : Kind::None;
}

std::string PrezentWindow::DaysLeftText(const InventoryItem& item, DateTime now) {
    if (!item.expirationMs) {
        return {};
    }
    // Ticks are 100 ns long, so 10,000 of them make a millisecond.
    const std::int64_t nowMs = (now.Ticks() - DateTime::UNIX_EPOCH_TICKS) / 10'000;
    // The nine hours make the expiration comparable with a now that runs that far ahead of it.
    // With 36 hours left the text says 1 day, with 23 hours 0, and 30 hours after expiry -1.
    const std::int64_t left = *item.expirationMs + NINE_HOURS_MS - nowMs;
    return "残り" + std::to_string(left / MS_PER_DAY) + "日";
}

PrezentWindow::PrezentWindow() {
    RegisterHandler("BTN_Open", &PrezentWindow::BTN_Open);
    RegisterHandler("BTN_DetailOpen", &PrezentWindow::BTN_DetailOpen);
    RegisterHandler("BTN_Get", &PrezentWindow::BTN_Get);
}

void PrezentWindow::SetLabel(const std::string& text, float alpha) {
    if (Text* t = m_MenuPrezentText.Get()) {
        t->SetText(text);
    }
    if (CanvasGroup* g = m_MenuPrezentAlp.Get()) {
        g->SetAlpha(alpha);
    }
}

// Exactly one of the two marks is shown; PUB_Init hides both while the answer is pending.
void PrezentWindow::SetBadge(bool presents) {
    Show(m_PrezentAct, presents);
    Show(m_NoneText, !presents);
}

void PrezentWindow::PUB_Init(DateTime now) {
    // Stored because the day texts are made later, when the inventory arrives.
    m_now = now;
    SetLabel("読み込み中", 0.5f);
    Show(m_NoneText, false);
    Show(m_PrezentAct, false);
    Platform::Backend().GetInventory(
        this, [this](const InventoryResult& r) { OnInventory(r); },
        [this](const BackendError&) { OnInventoryFailed(); });
}

void PrezentWindow::OnInventoryFailed() {
    // A kept receipt stays kept: without the inventory nobody can tell whether it was consumed.
    SetBadge(false);
    SetLabel("プレゼント", 1.0f);
    // The window may be opened after a failure too; it then has no present buttons.
    m_OpenOk = true;
}

void PrezentWindow::OnInventory(const InventoryResult& result) {
    // Settled before m_OpenOk lets the player reach BTN_Get, whose Keep would overwrite the old
    // receipt.
    SettleKept(result);
    userInventry = result.items;
    BuildButtons();
    // As it always has, the badge counts every item, presents or not.
    SetBadge(!userInventry.empty());
    SetLabel("プレゼント", 1.0f);
    m_OpenOk = true;
}

void PrezentWindow::SettleKept(const InventoryResult& result) {
    const std::optional<Receipt> kept = Kept();
    if (!kept) {
        return;
    }
    // BTN_Get consumes all remaining uses at once, so an instance missing from the inventory is
    // taken as consumed and one still listed as untouched.
    const bool stillThere = std::any_of(result.items.begin(), result.items.end(),
                                        [&](const InventoryItem& i) { return i.itemInstanceId == kept->id; });
    if (stillThere) {
        Drop();  // never consumed: it is offered again
    } else {
        Grant(*kept);
    }
}

void PrezentWindow::BuildButtons() {
    // Slots run parallel to userInventry: the index is also the button's argument. Skipped items
    // keep an empty slot with no obj, which the handlers test, and leave a gap in the list.
    m_PrezentData.assign(userInventry.size(), {});
    GameObject* parent = m_MakeTra.Get();
    for (std::size_t i = 0; i < userInventry.size(); ++i) {
        const InventoryItem& item = userInventry[i];
        const Kind kind = KindOf(item.itemId);
        // An item without a remaining-use count has nothing to consume or grant: no button.
        if (kind == Kind::None || !item.remainingUses || parent == nullptr) {
            continue;
        }
        const float y = -120.0f * static_cast<float>(i);
        Button* b = UIBuilder::AddButton(*parent, "Prezent" + std::to_string(i), {0.0f, y, 800.0f, 110.0f},
                                         this, "BTN_DetailOpen", static_cast<int>(i));
        GameObject& obj = b->GetGameObject();
        UIBuilder::AddText(obj, "Title", {-100.0f, 0.0f, 560.0f, 60.0f}, item.displayName, 32)
            ->SetRichText(false);
        UIBuilder::AddText(obj, "Days", {300.0f, 0.0f, 180.0f, 60.0f}, DaysLeftText(item, m_now), 28);
        ST_PREZENT_DATA& d = m_PrezentData[i];
        // The instance id, not the item id: consumption and receipts must name this one copy,
        // while the item id only decides the kind.
        d.item_id = item.itemInstanceId;
        d.item_num = *item.remainingUses;
        d.item_title = item.displayName;
        d.item_mes = item.itemClass;
        d.sp_item = kind == Kind::Char;
        d.obj = &obj;
    }
}

void PrezentWindow::BTN_Open() {
    if (m_OpenOk) {
        Turn(m_ThisWind, true);
    }
}

void PrezentWindow::BTN_DetailOpen(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= m_PrezentData.size() || !m_PrezentData[id].obj) {
        return;
    }
    if (RadyManager* m = m_Mng.Get()) {
        m->PUB_PlaySE(EN_SE::CLICK);
    }
    // Remembered for BTN_Get, which takes no argument.
    m_SlectId = id;
    if (Text* t = m_DetailTitle.Get()) {
        t->SetText(m_PrezentData[id].item_title);
    }
    if (Text* t = m_DetailMes.Get()) {
        t->SetText(WithLineBreaks(m_PrezentData[id].item_mes));
    }
    Turn(m_DetailWind, true);
}

void PrezentWindow::CloseWindows() {
    Turn(m_LoadWind, false);
    Turn(m_DetailWind, false);
}

void PrezentWindow::BTN_Get() {
    // The cast turns a negative index into a huge one, so a single comparison covers both ends.
    if (static_cast<std::size_t>(m_SlectId) >= m_PrezentData.size() || !m_PrezentData[m_SlectId].obj) {
        return;
    }
    const ST_PREZENT_DATA& d = m_PrezentData[m_SlectId];
    Turn(m_LoadWind, true);
    // Checked before consuming: afterwards the item would be gone from the server with no room for
    // the character.
    if (d.sp_item && !m_Mng->PUB_CharBoxNumCheck()) {
        m_Mng->PUB_ShowMes("キャラBOXが一杯の為、受け取れませんでした");
        CloseWindows();
        return;
    }
    // Receipt and slot are copied into the callbacks, since m_SlectId may point elsewhere by the
    // time the answer comes.
    const Receipt receipt{d.item_id, d.sp_item, d.item_num};
    const int slot = m_SlectId;
    // Kept before the request: an answer lost after the server consumed the item is still granted.
    Keep(receipt);
    Platform::Backend().ConsumeItem(
        this, receipt.id, receipt.num,
        [this, receipt, slot](const ConsumeItemResult&) {
            if (Grant(receipt)) {
                Received(slot);
            }
        },
        [this, receipt, slot](const BackendError&) { OnConsumeFailed(receipt, slot); });
}

void PrezentWindow::OnConsumeFailed(const Receipt& receipt, int slot) {
    // The failure may have come after the server consumed the item: look again before saying so.
    Platform::Backend().GetInventory(
        this,
        [this, receipt, slot](const InventoryResult& r) {
            const bool stillThere = std::any_of(r.items.begin(), r.items.end(), [&](const InventoryItem& i) {
                return i.itemInstanceId == receipt.id;
            });
            // Three outcomes: gone and granted counts as a normal receipt; still listed drops the
            // receipt and reports failure; gone but refused by the save reports failure and leaves
            // the receipt for the next start.
            if (!stillThere && Grant(receipt)) {
                Received(slot);
                return;
            }
            if (stillThere) {
                Drop();
            }
            Turn(m_LoadWind, false);
            m_Mng->PUB_ShowMes(FAILED);
        },
        [this](const BackendError&) {
            // Still unknown: the receipt stays kept and the next start settles it.
            Turn(m_LoadWind, false);
            m_Mng->PUB_ShowMes(FAILED);
        });
}

void PrezentWindow::Received(int slot) {
    // The button is hidden, not removed: the slot's data is still read below, and RecomputeBadge
    // counts the buttons left active.
    Show(m_PrezentData[slot].obj, false);
    CloseWindows();
    RadyManager& m = *m_Mng;
    if (m_PrezentData[slot].sp_item) {
        // Stays empty when the parameter tables lack that row; both sizes are checked before
        // indexing.
        std::string icon;
        if (const ParameterManager* prm = m.m_PrmMng.Get();
            prm != nullptr && static_cast<std::size_t>(UR_RARE) < prm->m_CharInfo.size() &&
            static_cast<std::size_t>(UR_ROW) < prm->m_CharInfo[UR_RARE].get.size()) {
            icon = prm->m_CharInfo[UR_RARE].get[UR_ROW].Icon;
        }
        m.PUB_GetItem(icon, UR_NAME);
    } else {
        m.PUB_GetItem(m_Maseki, "ジェムコイン " + std::to_string(m_PrezentData[slot].item_num) + "枚");
    }
    RecomputeBadge();
}

void PrezentWindow::RecomputeBadge() {
    const bool any = std::any_of(m_PrezentData.begin(), m_PrezentData.end(), [](const ST_PREZENT_DATA& d) {
        const GameObject* o = d.obj.Get();
        return o != nullptr && o->ActiveSelf();
    });
    SetBadge(any);
}

// Grant and deletion belong together: saved apart, an interruption between them could grant the
// same receipt again or lose it. A character receipt gives one character whatever its count, while
// a jem receipt adds num coins.
bool PrezentWindow::Grant(const Receipt& receipt) {
    RadyManager& m = *m_Mng;
    return Platform::Save().Transact([&] {
        if (receipt.sp) {
            m.PUB_AddChar({ST_GET_DATA{UR_RARE, UR_ROW, false}});
        } else {
            m.PUB_UpdateJemCoin(receipt.num);
        }
        return Platform::Save().DeleteKey(KEY_RECEIPT);
    });
}

// Replaces any earlier receipt. Five jems are stored as the instance id, "Jem" and "5", the order
// Kept reads back.
void PrezentWindow::Keep(const Receipt& receipt) {
    Platform::Save().SetStringList(KEY_RECEIPT,
                                   {receipt.id, receipt.sp ? "Char" : "Jem", std::to_string(receipt.num)});
}

std::optional<PrezentWindow::Receipt> PrezentWindow::Kept() {
    const std::vector<std::string> kept = Platform::Save().GetStringList(KEY_RECEIPT, {});
    // A missing key yields the empty default and so no receipt; a list of another length or an
    // unreadable count is treated the same way.
    if (kept.size() != 3) {
        return std::nullopt;
    }
    Receipt r{kept[0], kept[1] == "Char", 0};
    try {
        r.num = std::stoi(kept[2]);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return r;
}

// Called when the item is still in the inventory, so nothing is owed to the player.
void PrezentWindow::Drop() {
    Platform::Save().DeleteKey(KEY_RECEIPT);
}

}  // namespace dg
