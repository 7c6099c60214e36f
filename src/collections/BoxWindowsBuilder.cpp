#include "collections/BoxWindowsBuilder.h"

#include "collections/CharcterListWindow.h"
#include "collections/ItemListWindow.h"
#include "collections/WeponListWindow.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr UIRect BOX_RECT{0.0f, -80.0f, 1080.0f, 1500.0f};
constexpr UIRect COUNT_RECT{300.0f, 680.0f, 400.0f, 60.0f};

}  // namespace

BoxWindowsBuilder::Built BoxWindowsBuilder::Build(GameObject& parent, RadyManager& mng) {
    Built built;

    UIWindow* chars = UIBuilder::AddWindow(parent, "CharListWind", BOX_RECT);
    GameObject& charBody = chars->GetGameObject();
    auto* charList = charBody.AddComponent<CharcterListWindow>();
    charList->m_RadyMng = &mng;
    charList->m_ListNumText = UIBuilder::AddText(charBody, "ListNum", COUNT_RECT, "", 36);
    GameObject* potions = UIBuilder::Panel(charBody, "Potion", {-300.0f, 680.0f, 400.0f, 60.0f});
    charList->m_PotionNumText = UIBuilder::AddText(*potions, "Luck", {-100.0f, 0.0f, 180.0f, 60.0f}, "", 32);
    charList->m_SPPotionNumText =
        UIBuilder::AddText(*potions, "SPLuck", {100.0f, 0.0f, 180.0f, 60.0f}, "", 32);
    built.charList = charList;
    built.charWindow = chars;

    UIWindow* wepons = UIBuilder::AddWindow(parent, "WeponListWind", BOX_RECT);
    auto* weponList = wepons->GetGameObject().AddComponent<WeponListWindow>();
    weponList->m_RadyMng = &mng;
    weponList->m_ListNumText = UIBuilder::AddText(wepons->GetGameObject(), "ListNum", COUNT_RECT, "", 36);
    built.weponList = weponList;
    built.weponWindow = wepons;

    UIWindow* items = UIBuilder::AddWindow(parent, "ItemListWind", BOX_RECT);
    auto* itemList = items->GetGameObject().AddComponent<ItemListWindow>();
    itemList->m_RadyMng = &mng;
    itemList->m_ListNumText = UIBuilder::AddText(items->GetGameObject(), "ListNum", COUNT_RECT, "", 36);
    built.itemList = itemList;
    built.itemWindow = items;
    return built;
}

}  // namespace dg
