/*
 * Builds the character, weapon and item box windows under one parent and returns pointers to them.
 * CountedBox makes a window with its component, manager link and count text, and the matching box
 * builder then fills it. The order in Build matters, because the box-full notices and the
 * equipment window's change button need a box that already exists. Tap, Confirm and WeponPick
 * supply the buttons and dialogs, with the behaviour passed in or captured as callbacks.
 */
#include "collections/BoxWindowsBuilder.h"

#include <utility>

#include "collections/characters/CharcterBoxBuilder.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/items/ItemBoxBuilder.h"
#include "collections/items/ItemListWindow.h"
#include "collections/weapons/WeponBoxBuilder.h"
#include "collections/weapons/WeponListWindow.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr UIRect BOX_RECT{0.0f, -80.0f, 1080.0f, 1500.0f};
constexpr UIRect COUNT_RECT{300.0f, 680.0f, 400.0f, 60.0f};

// A box window that starts closed, with its box component and its count text.
template <class Box>
Box* CountedBox(GameObject& parent, const char* name, RadyManager& mng, UIWindow*& window) {
    // The window goes back through the reference parameter, since the return value is the box
    // component.
    window = UIBuilder::AddWindow(parent, name, BOX_RECT);
    auto* box = window->GetGameObject().AddComponent<Box>();
    box->m_RadyMng = &mng;
    box->m_ListNumText = UIBuilder::AddText(window->GetGameObject(), "ListNum", COUNT_RECT, "", 36);
    return box;
}

}  // namespace

// The action is added as a click listener, and the button is returned for callers that need to
// keep it.
Button* BoxWindowsBuilder::Tap(GameObject& parent, std::string name, UIRect rect, std::string label,
                               std::function<void()> action) {
    Button* button = UIBuilder::AddButton(parent, std::move(name), rect, std::move(label));
    button->OnClick().AddListener(std::move(action));
    return button;
}

UIWindow* BoxWindowsBuilder::Confirm(GameObject& parent, const char* name, Text*& mes,
                                     std::function<void()> accept) {
    UIWindow* window = UIBuilder::AddWindow(parent, name, {0, 0, 800, 500});
    GameObject& root = window->GetGameObject();
    // The text starts empty and is handed back through mes, so the caller can write the question
    // before opening the window.
    mes = UIBuilder::AddText(root, "Mes", {0, 80, 700, 200}, "", 40);
    // Yes runs accept and nothing else; closing the window is up to accept.
    Tap(root, "Yes", {-180, -160, 300, 110}, "はい", std::move(accept));
    Tap(root, "No", {180, -160, 300, 110}, "いいえ", [window] { window->TurnOff(); });
    return window;
}

void BoxWindowsBuilder::WeponPick(UIWindow& epic, WeponListWindow& wepons, std::string name,
                                  std::string label) {
    Tap(epic.GetGameObject(), std::move(name), {0.0f, 150.0f, 300.0f, 100.0f}, std::move(label),
        [epicRef = Ref<UIWindow>(&epic), ref = Ref<WeponListWindow>(&wepons)] {
            if (UIWindow* e = epicRef.Get()) {
                e->TurnOff();
            }
            if (WeponListWindow* w = ref.Get()) {
                w->PUB_SelectMemberModeOpen();
            }
        });
}

BoxWindowsBuilder::Built BoxWindowsBuilder::Build(GameObject& parent, RadyManager& mng) {
    Built built;
    built.charList = CountedBox<CharcterListWindow>(parent, "CharListWind", mng, built.charWindow);
    // The two potion counts share a panel of their own, so their positions are relative to it and
    // not to the window.
    GameObject* potions =
        UIBuilder::Panel(built.charWindow->GetGameObject(), "Potion", {-300.0f, 680.0f, 400.0f, 60.0f});
    built.charList->m_PotionNumText =
        UIBuilder::AddText(*potions, "Luck", {-100.0f, 0.0f, 180.0f, 60.0f}, "", 32);
    built.charList->m_SPPotionNumText =
        UIBuilder::AddText(*potions, "SPLuck", {100.0f, 0.0f, 180.0f, 60.0f}, "", 32);
    CharcterBoxBuilder::Build(*built.charWindow, *built.charList);
    built.weponList = CountedBox<WeponListWindow>(parent, "WeponListWind", mng, built.weponWindow);
    WeponBoxBuilder::Build(*built.weponWindow, *built.weponList);
    // Adds nothing when the manager has no such notice window.
    BoxFullNotice(mng.m_WeponBoxFullWind, *built.weponList);
    // The character detail's equipment window: its change button opens the weapon box to pick a weapon
    // for the character open in the detail.
    if (UIWindow* epic = built.charList->m_EpicChangeWind.Get()) {
        // Has to follow the creation of the weapon box, which the button opens; without an
        // equipment window no button is made.
        WeponPick(*epic, *built.weponList, "Change", "装備変更");
    }
    built.itemList = CountedBox<ItemListWindow>(parent, "ItemListWind", mng, built.itemWindow);
    ItemBoxBuilder::Build(*built.itemWindow, *built.itemList);
    BoxFullNotice(mng.m_ItemBoxFullWind, *built.itemList);
    return built;
}

}  // namespace dg
