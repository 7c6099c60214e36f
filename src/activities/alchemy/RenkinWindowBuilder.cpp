/*
 * Builds the whole alchemy screen as engine objects and wires it to one RenkinWindow component.
 * Build creates the main window first, since the component added to it is the target of nearly
 * every button made afterwards, then adds the cauldron panels, the confirm, detail and recipe
 * windows, and a menu button if there is a menu. Widgets that change at run time are stored in the
 * component's fields, and buttons name their handler as a string, so renaming a BTN_ method means
 * changing the strings here too.
 */
#include "activities/alchemy/RenkinWindowBuilder.h"

#include <string>

#include "activities/alchemy/RenkinRecipCell.h"
#include "activities/alchemy/RenkinWindow.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr UIRect WINDOW_RECT{0.0f, 0.0f, 1040.0f, 1600.0f};

// Serves as the recipe list's cell prefab, so it runs on a bare root and leaves the icon and texts
// empty. The tallest widgets are 90, which fits the 100 of RECIPE_ROW_HEIGHT. Btn gets no handler
// here.
void BuildRecipRow(GameObject& root) {
    auto* cell = root.AddComponent<RenkinRecipCell>();
    cell->m_WeponIcon = UIBuilder::AddImage(root, "Icon", {-400, 0, 90, 90});
    cell->m_RareText = UIBuilder::AddText(root, "Rare", {-280, 0, 100, 60}, "", 36);
    cell->m_RareOutline = cell->m_RareText->GetGameObject().AddComponent<MultiOutline>();
    cell->m_NameText = UIBuilder::AddText(root, "Name", {50, 0, 500, 60}, "", 36);
    cell->m_Btn = UIBuilder::AddButton(root, "Btn", {400, 0, 160, 90}, "選択");
}

// Builds cauldron c and registers it with the window. Every button passes c back as its argument,
// so c must equal the entry's index in m_RU.
void BuildCauldron(GameObject& win, RenkinWindow& w, int c, AudioManager* audio) {
    ST_RENKIN_UI ru;
    // Panels step down by 420 for a height of 400, leaving a gap of 20: c = 0, 1, 2 gives y = 500,
    // 80, -340.
    GameObject* kama = UIBuilder::Panel(win, "Kama" + std::to_string(c),
                                        {0.0f, 500.0f - 420.0f * static_cast<float>(c), 1000.0f, 400.0f});
    for (int s = 0; s < 3; ++s) {
        ru.m_ItemIcon[static_cast<std::size_t>(s)] = UIBuilder::AddImage(
            *kama, "Item" + std::to_string(s), {-400.0f + 130.0f * static_cast<float>(s), 80, 110, 110});
    }
    ru.m_WeponIcon = UIBuilder::AddImage(*kama, "WeponIcon", {150, 80, 150, 150});
    // Shares the weapon icon's rectangle, so the question mark and the icon take the same place.
    ru.m_Questyon = UIBuilder::AddText(*kama, "Questyon", {150, 80, 150, 150}, "？", 80);
    ru.m_WeponRare = UIBuilder::AddText(*kama, "Rare", {320, 80, 120, 60}, "", 40);
    ru.m_WeponRareOutline = ru.m_WeponRare->GetGameObject().AddComponent<MultiOutline>();

    Button* main = UIBuilder::AddButton(*kama, "MainBtn", {250, -110, 360, 110}, &w, "BTN_RenkinCheck", c);
    // The CanvasGroup sits on the button's own object, so it covers the label added below it as
    // well.
    ru.m_BtnApl = main->GetGameObject().AddComponent<CanvasGroup>();
    ru.m_BtnState = UIBuilder::AddText(main->GetGameObject(), "State", {0, 0, 360, 110}, "錬金する", 36);
    Button* mat = UIBuilder::AddButton(*kama, "MatBtn", {-150, -110, 220, 110}, &w, "BTN_MatBtnOpen", c);
    UIBuilder::AddText(mat->GetGameObject(), "Text", {0, 0, 220, 110}, "素材選択", 34);
    ru.m_MatSelBtnApl = mat->GetGameObject().AddComponent<CanvasGroup>();
    Button* release =
        UIBuilder::AddButton(*kama, "ReleaseBtn", {-390, -110, 220, 110}, &w, "BTN_MatRelase", c);
    UIBuilder::AddText(release->GetGameObject(), "Text", {0, 0, 220, 110}, "解除", 34);
    ru.m_ReleasBtnApl = release->GetGameObject().AddComponent<CanvasGroup>();

    UIWindow* menu = UIBuilder::AddWindow(*kama, "MatWind", {0, 0, 900, 380});
    ru.m_MatWind = menu;
    GameObject& m = menu->GetGameObject();
    // A button passes one int, already taken by the cauldron, so the slot is carried by the choice
    // of method: index s leads to SelectItem(c, s).
    const char* slotHandlers[] = {"BTN_SelectItem1", "BTN_SelectItem2", "BTN_SelectItem3"};
    for (int s = 0; s < 3; ++s) {
        Button* b = UIBuilder::AddButton(m, "Slot" + std::to_string(s),
                                         {-300.0f + 300.0f * static_cast<float>(s), 100, 260, 100}, &w,
                                         slotHandlers[s], c);
        UIBuilder::AddText(b->GetGameObject(), "Text", {0, 0, 260, 100}, "素材" + std::to_string(s + 1), 34);
    }
    UIBuilder::AddText(
        UIBuilder::AddButton(m, "AllBtn", {-220, -60, 300, 100}, &w, "BTN_AllSelectItem", c)->GetGameObject(),
        "Text", {0, 0, 300, 100}, "まとめて選択", 34);
    UIBuilder::AddText(
        UIBuilder::AddButton(m, "RecipBtn", {220, -60, 300, 100}, &w, "BTN_RecipOpen", c)->GetGameObject(),
        "Text", {0, 0, 300, 100}, "固定レシピ", 34);
    HubWindows::CloseButton(*menu, audio, "閉じる", 0.0f);
    // Stores a copy, so this must come after every field of ru is set.
    w.m_RU.push_back(ru);
}

}  // namespace

RenkinWindowBuilder::Built RenkinWindowBuilder::Build(GameObject& parent, GameObject* menu, RadyManager& mng,
                                                      AudioManager* audio) {
    Built built;
    built.window = UIBuilder::AddWindow(parent, "RenkinWind", WINDOW_RECT);
    GameObject& win = built.window->GetGameObject();
    RenkinWindow& w = *win.AddComponent<RenkinWindow>();
    built.renkin = &w;
    w.m_RadyMng = &mng;
    w.m_ThisWind = built.window;
    // Ascending order matters: each call appends to m_RU, which makes the position match c.
    for (int c = 0; c < CAULDRONS; ++c) {
        BuildCauldron(win, w, c, audio);
    }
    HubWindows::Labelled(UIBuilder::AddButton(win, "CloseBtn", {0, -720, 300, 110}, &w, "BTN_Close"),
                         "閉じる");

    // The price is written out in this text, so a change to RenkinWindow::PRICE has to be repeated
    // here.
    built.check = HubWindows::MessageWindow(parent, "RenkinCheckWind", "3000Gで錬金しますか？");
    w.m_CheckWind = built.check;
    // BTN_RenkinExec takes no index, so the cauldron being confirmed has to be kept in the
    // window's state.
    HubWindows::Labelled(UIBuilder::AddButton(built.check->GetGameObject(), "YesBtn", {-200, -250, 300, 100},
                                              &w, "BTN_RenkinExec"),
                         "はい");
    HubWindows::CloseButton(*built.check, audio, "いいえ", 200.0f);

    built.detail = UIBuilder::AddWindow(parent, "RenkinDetailWind", {0, 0, 1000, 1400});
    w.m_WeponDetailWind = built.detail;
    WeponDetailView& detail = w.m_WpnDetail;
    // Has to run before the steps below, which dereference the hint widgets and empty the lists.
    detail.BuildWidgets(built.detail->GetGameObject(), true);
    // The result detail tells nothing of recipes: the hint's widgets stay hidden and unbound.
    for (Ref<GameObject>* hint : {&detail.m_RenkinHint, &detail.m_RenkinNone, &detail.m_RenkinAllNone}) {
        (*hint)->SetActive(false);
        *hint = nullptr;
    }
    detail.m_Item.clear();
    detail.m_Hide.clear();
    // Closing the result goes through BTN_Recive instead of a plain close, which ties leaving this
    // view to receiving the weapon.
    HubWindows::Labelled(UIBuilder::AddButton(built.detail->GetGameObject(), "BtnClose", {0, -560, 300, 110},
                                              &w, "BTN_Recive"),
                         "閉じる");

    built.recip = UIBuilder::AddWindow(parent, "RenkinRecipWind", {0, 0, 1000, 1500});
    w.m_RecipWindow = built.recip;
    w.scroller = UIBuilder::AddListView(built.recip->GetGameObject(), "List", {0, 40, 1000, 1200});
    w.m_RecipCell = BuildRecipRow;
    // Uses the same argument-free BTN_Close as the main window, so that handler serves both.
    HubWindows::Labelled(
        UIBuilder::AddButton(built.recip->GetGameObject(), "CloseBtn", {0, -680, 300, 110}, &w, "BTN_Close"),
        "閉じる");

    // Without a menu, m_RenkinLock and m_RenkinAlert are left unset here, so code using them must
    // allow for that.
    if (menu != nullptr) {
        Button* open =
            UIBuilder::AddButton(*menu, "RenkinBtn", {390.0f, -100.0f, 200.0f, 100.0f}, &w, "BTN_Open");
        UIBuilder::AddText(open->GetGameObject(), "Text", {0, 0, 200, 100}, "錬金", 36);
        // Same size as the button and added after its label, so it covers the whole button when
        // active.
        w.m_RenkinLock = UIBuilder::Panel(open->GetGameObject(), "RenkinLock", {0, 0, 200, 100});
        w.m_RenkinAlert =
            &UIBuilder::AddImage(open->GetGameObject(), "RenkinAlert", {80, 40, 40, 40}, "alert")
                 ->GetGameObject();
    }
    return built;
}

}  // namespace dg
