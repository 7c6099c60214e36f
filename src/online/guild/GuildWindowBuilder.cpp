/*
 * Builds the guild upgrade's widgets and stores them in the fields of a GuildUpdateWindow
 * component, which holds the behaviour. Build creates the component first, since each later button
 * needs it as target and each text or window is assigned to one of its fields. PlacesRow does this
 * for the three boxes, and the rename and its helper windows follow. PUB_Init is not run here, so
 * the capacity texts keep their placeholder "100" until it is.
 */
#include "online/guild/GuildWindowBuilder.h"

#include <string>

#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "online/guild/GuildUpdateWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr UIRect GUILD_RECT{0.0f, 0.0f, 1000.0f, 1400.0f};

// Points at the component's own Ref fields, so that PlacesRow can fill a different set for each
// box.
struct RowWidgets {
    Ref<Text>* box;
    Ref<Text>* add;
    Ref<Text>* price;
    Ref<Image>* button;
};

// One row of places: capacity, pending and price texts, the add buttons and the buy button.
void PlacesRow(GameObject& window, GuildUpdateWindow& guild, const std::string& name, float y,
               const std::string& addHandler, const std::string& buyHandler, const RowWidgets& w) {
    // Rows are 150 high and Build places them 170 apart (450, 280, 110), leaving a gap of 20.
    GameObject* row = UIBuilder::Panel(window, name, {0.0f, y, 950.0f, 150.0f});
    *w.box = UIBuilder::AddText(*row, "BoxNum", {-380.0f, 0.0f, 160.0f, 60.0f}, "100", 36);
    *w.add = UIBuilder::AddText(*row, "AddNum", {-200.0f, 0.0f, 160.0f, 60.0f}, "+0", 36);
    *w.price = UIBuilder::AddText(*row, "GoldNum", {-20.0f, 0.0f, 180.0f, 60.0f}, "0", 36);
    // The three amount buttons share one handler and differ in the number passed to it: two taps
    // on +50 and one on -10 leave 90 pending.
    HubWindows::Labelled(
        UIBuilder::AddButton(*row, "Minus", {140.0f, 0.0f, 90.0f, 90.0f}, &guild, addHandler, -10), "-10",
        30);
    HubWindows::Labelled(
        UIBuilder::AddButton(*row, "Plus10", {240.0f, 0.0f, 90.0f, 90.0f}, &guild, addHandler, 10), "+10",
        30);
    HubWindows::Labelled(
        UIBuilder::AddButton(*row, "Plus50", {340.0f, 0.0f, 90.0f, 90.0f}, &guild, addHandler, 50), "+50",
        30);
    // The buy handler takes no amount; it uses what the other buttons gathered. The button's Image
    // is kept because the window greys it when nothing is pending.
    Button* buy = HubWindows::Labelled(
        UIBuilder::AddButton(*row, "BuyBtn", {440.0f, 0.0f, 110.0f, 90.0f}, &guild, buyHandler), "拡張", 30);
    *w.button = buy->GetGameObject().GetComponent<Image>();
}

}  // namespace

GuildWindowBuilder::Built GuildWindowBuilder::Build(GameObject& parent, RadyManager& mng) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "GuildUpdateWind", GUILD_RECT);
    GameObject& win = built.window->GetGameObject();
    GuildUpdateWindow& g = *win.AddComponent<GuildUpdateWindow>();
    built.guild = &g;
    // Needed before any handler runs, as the window dereferences it without a check.
    g.m_RadyMng = &mng;
    g.m_ThisWind = built.window;
    // The home's own name text, not a copy made for this window: the current name is read from it
    // and a successful rename writes to it. RadyManager must have it set before Build.
    g.m_TopGuildNameText = mng.m_NameText;

    PlacesRow(win, g, "CharRow", 450.0f, "BTN_CharAdd", "BTN_UpdateChar",
              {&g.m_CharBoxNumText, &g.m_CharAddNumText, &g.m_CharGoldNumText, &g.m_CharBtnColor});
    PlacesRow(win, g, "WepnRow", 280.0f, "BTN_WepnAdd", "BTN_UpdateWepn",
              {&g.m_WepnBoxNumText, &g.m_WepnAddNumText, &g.m_WepnGoldNumText, &g.m_WepnBtnColor});
    PlacesRow(win, g, "ItemRow", 110.0f, "BTN_ItemAdd", "BTN_UpdateItem",
              {&g.m_ItemBoxNumText, &g.m_ItemAddNumText, &g.m_ItemGoldNumText, &g.m_ItemBtnColor});

    GameObject* name = UIBuilder::Panel(win, "Name", {0.0f, -150.0f, 950.0f, 200.0f});
    // Fades together with the change button's group below to show whether a typed name is
    // accepted.
    g.m_nameAlp = name->AddComponent<CanvasGroup>();
    g.m_GuildNameText = UIBuilder::AddText(*name, "GuildName", {-150.0f, 0.0f, 500.0f, 60.0f}, "", 36);
    HubWindows::Labelled(
        UIBuilder::AddButton(*name, "EditBtn", {250.0f, 0.0f, 200.0f, 90.0f}, &g, "BTN_NameEdit"), "入力");
    // Opens the confirmation; the request is sent by the confirmation's yes button.
    Button* update = HubWindows::Labelled(
        UIBuilder::AddButton(win, "UpdateBtn", {0.0f, -350.0f, 400.0f, 100.0f}, &g, "BTN_NameCheck"),
        "名前を変更");
    g.m_UpdateBtn = update->GetGameObject().AddComponent<CanvasGroup>();
    HubWindows::CloseButton(*built.window, nullptr, "閉じる", 0.0f);

    UIWindow* check = HubWindows::MessageWindow(parent, "GuildNameCheckWind", "ギルド名を変更しますか？");
    g.m_NameCheckWind = check;
    g.m_GuildCheckNameText =
        UIBuilder::AddText(check->GetGameObject(), "CheckName", {0.0f, 100.0f, 600.0f, 60.0f}, "", 36);
    HubWindows::Labelled(UIBuilder::AddButton(check->GetGameObject(), "YesBtn",
                                              {-200.0f, -250.0f, 300.0f, 100.0f}, &g, "BTN_NameOK"),
                         "はい");
    HubWindows::CloseButton(*check, nullptr, "いいえ", 200.0f);

    // Gets no close button here, because the backend's answer closes it.
    g.m_LoopLoadingWind = HubWindows::MessageWindow(parent, "GuildLoadingWind", "通信中");
    UIWindow* error = HubWindows::MessageWindow(parent, "GuildNetworkErrorWind", "通信エラーが発生しました");
    g.m_NetworkErrorWind = error;
    // Bound to a handler that closes this error window alone, leaving the confirmation open for
    // another try.
    UIBuilder::AddButton(error->GetGameObject(), "BtnClose", {0.0f, -250.0f, 300.0f, 100.0f}, &g,
                         "BTN_NetworkErrorClose");

    // A hub button: drawn under every window, in the row below the header.
    UIBuilder::AddButton(parent, "GuildBtn", {400.0f, 725.0f, 200.0f, 100.0f}, &g, "PUB_Open")
        ->GetGameObject()
        .SetSiblingIndex(0);
    return built;
}

}  // namespace dg
