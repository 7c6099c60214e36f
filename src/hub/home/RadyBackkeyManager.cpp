#include "hub/home/RadyBackkeyManager.h"

#include "core/enums/EN_SE.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/IAppLifecycle.h"
#include "platform/services/Services.h"

namespace dg {

bool RadyBackkeyManager::IsOpen(const Ref<UIWindow>& window) {
    const UIWindow* w = window.Get();
    return w != nullptr && w->IsOn() && w->Target()->ActiveInHierarchy();
}

bool RadyBackkeyManager::Shown(const Ref<GameObject>& object) {
    const GameObject* o = object.Get();
    return o != nullptr && o->ActiveInHierarchy();
}

bool RadyBackkeyManager::CloseFirst(std::initializer_list<const Ref<UIWindow>*> windows) {
    for (const Ref<UIWindow>* window : windows) {
        if (IsOpen(*window)) {
            window->Get()->TurnOff();
            return true;
        }
    }
    return false;
}

void RadyBackkeyManager::Awake() {
    RegisterHandler("BTN_Quite", &RadyBackkeyManager::BTN_Quite);
}

void RadyBackkeyManager::BTN_Quite() {
    Platform::Svc().App().Quit();
}

void RadyBackkeyManager::Title() {
    m_Exec = false;
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_Title();
    }
}

void RadyBackkeyManager::Update() {
    if (!GetEngine().GetInput().BackKeyReleasedThisFrame() || !m_Exec) {
        return;
    }
    if (Route() == Outcome::Acted) {
        if (RadyManager* mng = m_RadyMng.Get()) {
            mng->PUB_PlaySE(EN_SE::CLOSE);
        }
    }
}

RadyBackkeyManager::Outcome RadyBackkeyManager::Route() {
    // 1. The loading error leads to the title, even over a loading indicator.
    if (IsOpen(m_NetworkErrorWind)) {
        Title();
        return Outcome::Acted;
    }
    // 2. A loading indicator holds the key.
    if (Shown(m_LoopImg1) || Shown(m_LoopImg2) || IsOpen(m_LoopWind)) {
        return Outcome::Blocked;
    }
    // 3. Stamina refilled, then the item popup.
    if (CloseFirst({&m_StaminaMaxWind, &m_GetItemWind})) {
        return Outcome::Acted;
    }
    // 4. The day changed while the hub was open: to the title.
    if (IsOpen(m_DayChangeWind)) {
        Title();
        return Outcome::Acted;
    }
    // 5-12. Notices, the login bonus, information, encyclopedia, item and weapon boxes, party details.
    if (CloseFirst({&m_RenkinErrorWind, &m_EmptyWind, &m_PartyErrorWind})) {
        return Outcome::Acted;
    }
    if (IsOpen(m_LoginBonusWind)) {
        m_LoginBonusWind->TurnOff();
        // The key confirms the bonus as its button does.
        if (ILoginBounusWindow* bonus = m_LoginBounusWindow.Get()) {
            bonus->BTN_GetItemView();
        }
        return Outcome::Acted;
    }
    // The character box's luck windows sit over its detail and close before it.
    for (const Ref<UIWindow>& w : m_PartyLucUpWinds) {
        if (IsOpen(w)) {
            w->TurnOff();
            return Outcome::Acted;
        }
    }
    if (CloseFirst({&m_InfoWind, &m_ReviewWind}) ||
        CloseFirst({&m_AllListCharDetailWind, &m_AllListMonsterDetailWind, &m_AllListWeponDetailWind,
                    &m_AllListWind}) ||
        CloseFirst(
            {&m_ItemDetailWind, &m_ItemCheckSellWind, &m_ItemSelectWind, &m_ItemSortWind, &m_ItemWind}) ||
        CloseFirst({&m_WeponDetailCheckSellWind, &m_WeponDetailCheckWind, &m_WeponDetailWind,
                    &m_WeponSelectWind, &m_WeponSortWind, &m_WeponCheckSellWind, &m_WeponWind}) ||
        CloseFirst({&m_MenuPartyDetailEpicWind, &m_MenuPartyDetailLVMAXWind, &m_MenuPartyDetailWind}) ||
        CloseFirst({&m_PartySelectWind, &m_PartySortWind, &m_PartyDetailCheckSellWind,
                    &m_PartyDetailLVMAXWind, &m_PartyDetailWind, &m_PartyCheckSellWind,
                    &m_PartyEpicChangeWind, &m_PartyCheckGouseiWind})) {
        return Outcome::Acted;
    }
    ICharcterListButtons* box = m_CharcterListWindow.Get();
    // 13. The fusion result.
    if (IsOpen(m_PartyGouseiResultWind)) {
        m_PartyGouseiResultWind->TurnOff();
        if (box != nullptr) {
            box->BTN_GouseiEnd();
        }
        return Outcome::Acted;
    }
    // 14. The character box itself, by what its buttons show.
    if (IsOpen(m_PartyWind)) {
        if (Shown(m_BoxFullAllReleaseBtn)) {
            if (box != nullptr) {
                box->BTN_Sell();
            }
        } else if (Shown(m_DetailCloseBtn)) {
            for (const Ref<UIWindow>* w :
                 {&m_PartyDetailWind, &m_PartyEpicChangeWind, &m_PartyCheckSellWind}) {
                if (UIWindow* window = w->Get()) {
                    window->TurnOff();
                }
            }
        } else if (Shown(m_GouseiCloseBtn)) {
            if (box != nullptr) {
                box->BTN_GouseiClose();
            }
        } else if (box != nullptr) {
            box->BTN_Close();
        }
        return Outcome::Acted;
    }
    // 15. The guild upgrade.
    if (CloseFirst({&m_GuildUpdateWind})) {
        return Outcome::Acted;
    }
    // 16. A box-full notice must be answered by its buttons.
    if (IsOpen(m_WeponFullWind) || IsOpen(m_ItemFullWind) || IsOpen(m_CharFullWind)) {
        return Outcome::Blocked;
    }
    // 17, 18. Quests, then the shop's details and the shop.
    if (CloseFirst({&m_QuestWind}) || CloseFirst({&m_ShopItemDetailWind, &m_ShopWeponDetailWind})) {
        return Outcome::Acted;
    }
    if (IsOpen(m_ShopWind)) {
        if (IShopWindow* shop = m_ShopWindow.Get()) {
            shop->BTN_Close();
        }
        return Outcome::Acted;
    }
    // 19. Tutorial pages.
    if (CloseFirst({&m_TutorialWind1, &m_TutorialWind2, &m_TutorialWind3, &m_TutorialWind4, &m_TutorialWind5,
                    &m_TutorialWind6, &m_TutorialWind7, &m_TutorialWind8, &m_TutorialWind})) {
        return Outcome::Acted;
    }
    // 20. A present's detail must be answered.
    if (IsOpen(m_PrezentDetailWind)) {
        return Outcome::Blocked;
    }
    // 21, 22. Presents, settings, the replay offer, then the launch confirmations.
    if (CloseFirst({&m_PrezentWind, &m_ConfigWind, &m_ReplayWind}) ||
        CloseFirst({&m_EXBigCheckWind, &m_EXEventCheckWind, &m_EventCheckWind, &m_MainCheckWind})) {
        return Outcome::Acted;
    }
    // 23. The dungeon selection steps back one level.
    if (IsOpen(m_DungeonWind)) {
        if (IDungeonWindow* dungeon = m_DungeonWindow.Get()) {
            dungeon->BTN_Close();
        }
        return Outcome::Acted;
    }
    IGatyaWindow* gatya = m_GatyaWindow.Get();
    // 24. The draw result, once its reveal has shown the OK button.
    if (IsOpen(m_GatyaResultWind)) {
        if (!Shown(m_GatyaResultOKBtn)) {
            return Outcome::Blocked;
        }
        if (gatya != nullptr) {
            gatya->BTN_ResultOk();
        }
        return Outcome::Acted;
    }
    // 25, 26. The gacha's sub-windows, then the gacha.
    if (CloseFirst({&m_GatyaWariaiFWind, &m_GatyaWariai1Wind, &m_GatyaWariaiSPWind, &m_GatyaFullWind,
                    &m_GatyaEmptyWind, &m_GatyaFreeWind, &m_GatyaMultiWind, &m_GatyaSingleWind})) {
        return Outcome::Acted;
    }
    if (IsOpen(m_GatyaWind)) {
        if (gatya != nullptr) {
            gatya->BTN_Close();
        }
        return Outcome::Acted;
    }
    // 27. An alchemy result is received.
    if (IsOpen(m_RenkinDetailWind)) {
        m_RenkinDetailWind->TurnOff();
        if (IRenkinWindow* renkin = m_RenkinWindow.Get()) {
            renkin->BTN_Recive();
        }
        return Outcome::Acted;
    }
    // 28-30. Alchemy, the box menu, the quit window.
    if (CloseFirst({&m_RenkinCheckWind, &m_RenkinWind}) || CloseFirst({&m_BoxWind}) ||
        CloseFirst({&m_EndWind})) {
        return Outcome::Acted;
    }
    // 31. The first-play tutorial's layer holds the key.
    if (Shown(m_FirstObj)) {
        return Outcome::Blocked;
    }
    // 32. Nothing open: offer to quit, silently.
    if (UIWindow* end = m_EndWind.Get()) {
        end->TurnOn();
    }
    return Outcome::QuitOffered;
}

}  // namespace dg
