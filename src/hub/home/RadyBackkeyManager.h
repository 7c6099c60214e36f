#pragma once

#include <vector>

#include <initializer_list>

#include "hub/ports/ICharcterListButtons.h"
#include "hub/ports/IDungeonWindow.h"
#include "hub/ports/IGatyaWindow.h"
#include "hub/ports/ILoginBounusWindow.h"
#include "hub/ports/IRenkinWindow.h"
#include "hub/ports/IShopWindow.h"
#include "hub/ports/Port.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class RadyManager;
class UIWindow;

// The home scene's back key: one meaning per release. It closes the topmost window of the hub by a
// fixed priority list, leads back to the title from the loading-error and day-change windows, offers
// the quit window when nothing is open, and does nothing while a loading indicator or a window that must
// be answered is shown. A window counts as open only while it is on and shown: one turned on under a
// hidden parent never holds the key.
class RadyBackkeyManager : public Component {
public:
    void Awake() override;
    void Update() override;
    // The quit window's "はい": the application ends once the frame is over.
    void BTN_Quite();

    Ref<RadyManager> m_RadyMng;
    // True from the start; false once the key has started the title load, so later presses are ignored.
    bool m_Exec = true;

    // Scene data: the windows and objects of the list, in its order. Unwired ones never count as open.
    Ref<UIWindow> m_NetworkErrorWind;
    Ref<GameObject> m_LoopImg1, m_LoopImg2;
    Ref<UIWindow> m_LoopWind;
    Ref<UIWindow> m_StaminaMaxWind, m_GetItemWind;
    Ref<UIWindow> m_DayChangeWind;
    Ref<UIWindow> m_RenkinErrorWind, m_EmptyWind, m_PartyErrorWind;
    Ref<UIWindow> m_LoginBonusWind;
    Ref<UIWindow> m_InfoWind, m_ReviewWind;
    Ref<UIWindow> m_AllListCharDetailWind, m_AllListMonsterDetailWind, m_AllListWeponDetailWind,
        m_AllListWind;
    Ref<UIWindow> m_ItemDetailWind, m_ItemCheckSellWind, m_ItemSelectWind, m_ItemSortWind, m_ItemWind;
    Ref<UIWindow> m_WeponDetailCheckSellWind, m_WeponDetailCheckWind, m_WeponDetailWind, m_WeponSelectWind,
        m_WeponSortWind, m_WeponCheckSellWind, m_WeponWind;
    Ref<UIWindow> m_MenuPartyDetailEpicWind, m_MenuPartyDetailLVMAXWind, m_MenuPartyDetailWind;
    Ref<UIWindow> m_PartySelectWind, m_PartySortWind, m_PartyDetailCheckSellWind, m_PartyDetailLVMAXWind,
        m_PartyDetailWind, m_PartyCheckSellWind, m_PartyEpicChangeWind, m_PartyCheckGouseiWind;
    Ref<UIWindow> m_PartyGouseiResultWind;
    // The luck-up, luck-potion and stat-potion windows with their confirmations, innermost first: they
    // sit over the box and close before it, or a later yes would act on the emptied selection.
    std::vector<Ref<UIWindow>> m_PartyLucUpWinds;
    Ref<UIWindow> m_PartyWind;
    Ref<GameObject> m_BoxFullAllReleaseBtn, m_DetailCloseBtn, m_GouseiCloseBtn;
    Ref<UIWindow> m_GuildUpdateWind;
    Ref<UIWindow> m_WeponFullWind, m_ItemFullWind, m_CharFullWind;
    Ref<UIWindow> m_QuestWind;
    Ref<UIWindow> m_ShopItemDetailWind, m_ShopWeponDetailWind, m_ShopWind;
    Ref<UIWindow> m_TutorialWind1, m_TutorialWind2, m_TutorialWind3, m_TutorialWind4, m_TutorialWind5,
        m_TutorialWind6, m_TutorialWind7, m_TutorialWind8, m_TutorialWind;
    Ref<UIWindow> m_PrezentDetailWind;
    Ref<UIWindow> m_PrezentWind, m_ConfigWind, m_ReplayWind;
    Ref<UIWindow> m_EXBigCheckWind, m_EXEventCheckWind, m_EventCheckWind, m_MainCheckWind;
    Ref<UIWindow> m_DungeonWind;
    Ref<UIWindow> m_GatyaResultWind;
    Ref<GameObject> m_GatyaResultOKBtn;
    Ref<UIWindow> m_GatyaWariaiFWind, m_GatyaWariai1Wind, m_GatyaWariaiSPWind, m_GatyaFullWind,
        m_GatyaEmptyWind, m_GatyaFreeWind, m_GatyaMultiWind, m_GatyaSingleWind;
    Ref<UIWindow> m_GatyaWind;
    Ref<UIWindow> m_RenkinDetailWind;
    Ref<UIWindow> m_RenkinCheckWind, m_RenkinWind;
    Ref<UIWindow> m_BoxWind;
    Ref<UIWindow> m_EndWind;
    Ref<GameObject> m_FirstObj;

    // Scene data: the windows whose buttons the key presses.
    Port<ILoginBounusWindow> m_LoginBounusWindow;
    Port<ICharcterListButtons> m_CharcterListWindow;
    Port<IShopWindow> m_ShopWindow;
    Port<IDungeonWindow> m_DungeonWindow;
    Port<IGatyaWindow> m_GatyaWindow;
    Port<IRenkinWindow> m_RenkinWindow;

private:
    enum class Outcome { Acted, Blocked, QuitOffered };

    Outcome Route();
    // The first open window of the list is turned off.
    static bool CloseFirst(std::initializer_list<const Ref<UIWindow>*> windows);
    static bool IsOpen(const Ref<UIWindow>& window);
    static bool Shown(const Ref<GameObject>& object);
    void Title();
};

}  // namespace dg
