/*
 * Assembles the present box in the scene and stores references to its parts in one PrezentWindow
 * component. That component sits on the box window itself, and both the menu button and the
 * receive button name it as their receiver, so their presses arrive at the same object. The menu
 * button, the detail window and the loading window hang beside the box window under the given
 * parent, not inside it.
 */
#include "online/presents/PrezentWindowBuilder.h"

#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "online/presents/PrezentWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

PrezentWindowBuilder::Built PrezentWindowBuilder::Build(GameObject& parent, RadyManager& mng) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "PrezentWind", {0.0f, 0.0f, 1000.0f, 1400.0f});
    GameObject& win = built.window->GetGameObject();
    // The component is made before the buttons below because they take its address as the receiver
    // of their presses.
    PrezentWindow& p = *win.AddComponent<PrezentWindow>();
    built.prezent = &p;
    p.m_Mng = &mng;
    p.m_ThisWind = built.window;
    // This takes what m_MaskeiSpr holds at this moment, so the manager's sprite has to be set
    // before Build runs.
    p.m_Maseki = mng.m_MaskeiSpr;
    p.m_MakeTra = UIBuilder::Panel(win, "List", {0.0f, 300.0f, 900.0f, 900.0f});
    p.m_NoneText =
        &UIBuilder::AddText(win, "NoneText", {0.0f, 0.0f, 800.0f, 60.0f}, "プレゼントはありません", 36)
             ->GetGameObject();
    HubWindows::CloseButton(*built.window, nullptr);

    Button* menu =
        UIBuilder::AddButton(parent, "PrezentBtn", {150.0f, 725.0f, 200.0f, 100.0f}, &p, "BTN_Open");
    GameObject& menuObj = menu->GetGameObject();
    // A hub button: drawn under every window, in the row below the header.
    menuObj.SetSiblingIndex(0);
    p.m_MenuPrezentText = UIBuilder::AddText(menuObj, "Label", {0.0f, 0.0f, 200.0f, 60.0f}, "読み込み中", 30);
    p.m_MenuPrezentAlp = menuObj.AddComponent<CanvasGroup>();
    p.m_PrezentAct = &UIBuilder::AddImage(menuObj, "Badge", {80.0f, 40.0f, 30.0f, 30.0f})->GetGameObject();

    UIWindow* detail = HubWindows::MessageWindow(parent, "PrezentDetailWind", "");
    p.m_DetailWind = detail;
    p.m_DetailTitle =
        UIBuilder::AddText(detail->GetGameObject(), "Title", {0.0f, 250.0f, 800.0f, 60.0f}, "", 36);
    // With rich text off, a tag inside a present's title or message appears as plain characters
    // and cannot change the layout.
    p.m_DetailTitle->SetRichText(false);
    p.m_DetailMes = UIBuilder::AddText(detail->GetGameObject(), "Mes", {0.0f, 50.0f, 800.0f, 300.0f}, "", 30);
    p.m_DetailMes->SetRichText(false);
    p.m_DetailMes->SetAlignment(TextAnchor::UpperLeft);
    HubWindows::Labelled(UIBuilder::AddButton(detail->GetGameObject(), "GetBtn",
                                              {-200.0f, -250.0f, 300.0f, 100.0f}, &p, "BTN_Get"),
                         "受け取る");
    HubWindows::CloseButton(*detail, nullptr, "閉じる", 200.0f);
    p.m_LoadWind = HubWindows::MessageWindow(parent, "PrezentLoadWind", "通信中");
    return built;
}

}  // namespace dg
