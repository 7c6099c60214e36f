#include "collections/BoxWindowsBuilder.h"

#include "collections/ItemListWindow.h"
#include "collections/characters/CharcterBoxBuilder.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/weapons/WeponBoxBuilder.h"
#include "collections/weapons/WeponListWindow.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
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
    window = UIBuilder::AddWindow(parent, name, BOX_RECT);
    auto* box = window->GetGameObject().AddComponent<Box>();
    box->m_RadyMng = &mng;
    box->m_ListNumText = UIBuilder::AddText(window->GetGameObject(), "ListNum", COUNT_RECT, "", 36);
    return box;
}

}  // namespace

BoxWindowsBuilder::Built BoxWindowsBuilder::Build(GameObject& parent, RadyManager& mng) {
    Built built;
    built.charList = CountedBox<CharcterListWindow>(parent, "CharListWind", mng, built.charWindow);
    GameObject* potions =
        UIBuilder::Panel(built.charWindow->GetGameObject(), "Potion", {-300.0f, 680.0f, 400.0f, 60.0f});
    built.charList->m_PotionNumText =
        UIBuilder::AddText(*potions, "Luck", {-100.0f, 0.0f, 180.0f, 60.0f}, "", 32);
    built.charList->m_SPPotionNumText =
        UIBuilder::AddText(*potions, "SPLuck", {100.0f, 0.0f, 180.0f, 60.0f}, "", 32);
    CharcterBoxBuilder::Build(*built.charWindow, *built.charList);
    built.weponList = CountedBox<WeponListWindow>(parent, "WeponListWind", mng, built.weponWindow);
    WeponBoxBuilder::Build(*built.weponWindow, *built.weponList);
    built.itemList = CountedBox<ItemListWindow>(parent, "ItemListWind", mng, built.itemWindow);
    return built;
}

}  // namespace dg
