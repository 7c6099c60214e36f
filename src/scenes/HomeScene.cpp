/*
 * Assembles the home scene by running the builders of the hub's windows one after another and
 * connecting their results. RadySceneBuilder supplies the window parent, the manager and the
 * back-key manager; each later builder adds to that parent, and what it returns is stored in
 * fields of the two managers. The order matters, because later builders take windows, lists and
 * recipes that earlier ones made. Advertising and the review prompt come last and attach to
 * windows the manager already holds.
 */
#include "scenes/HomeScene.h"

#include <memory>

#include "activities/alchemy/RenkinWindow.h"
#include "activities/alchemy/RenkinWindowBuilder.h"
#include "activities/dungeon/DungeonWindow.h"
#include "activities/dungeon/DungeonWindowBuilder.h"
#include "activities/gatya/GatyaWindow.h"
#include "activities/gatya/GatyaWindowBuilder.h"
#include "activities/shop/ShopWindow.h"
#include "activities/shop/ShopWindowBuilder.h"
#include "activities/undersea/SuikaShopWindow.h"
#include "activities/undersea/SuikaShopWindowBuilder.h"
#include "collections/BoxWindowsBuilder.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/characters/CharcterWindowsBuilder.h"
#include "collections/encyclopedia/EncyclopediaBuilder.h"
#include "collections/items/ItemListWindow.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/audio/AudioManager.h"
#include "core/enums/EnumCast.h"
#include "core/ui/ShortMessage.h"
#include "hub/daily/DailyWindowsBuilder.h"
#include "hub/daily/NewYearBounusWindow.h"
#include "hub/daily/XmasCardWindow.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "hub/home/RadySceneBuilder.h"
#include "hub/ui/HubWindows.h"
#include "online/ads/AdmobManagerBuilder.h"
#include "online/ads/EN_ADS_MODE.h"
#include "online/friends/FriendWindow.h"
#include "online/friends/FriendWindowBuilder.h"
#include "online/guild/GuildUpdateWindow.h"
#include "online/guild/GuildWindowBuilder.h"
#include "online/presents/PrezentWindow.h"
#include "online/presents/PrezentWindowBuilder.h"
#include "online/review/ReviewWindow.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

namespace {

// A button the dungeon selection shows opens a window of another builder's.
void OpenOnPress(const Ref<GameObject>& button, UIWindow* window) {
    // The reference, its Button component and the window may each be missing; the press is then
    // left unconnected and the rest of the scene still builds.
    Button* b = button ? button->GetComponent<Button>() : nullptr;
    if (b != nullptr && window != nullptr) {
        HubWindows::OpensOnPress(*b, *window);
    }
}

}  // namespace

// Builds the whole scene in one pass. Before moving a block, check which of its inputs (boxes,
// renkin, dungeon) are produced further up.
void HomeScene::Build(Engine& engine) {
    // Has to run first: the manager, the back-key manager and the window parent are dereferenced
    // from here on without a null check.
    const RadySceneBuilder::Built home = RadySceneBuilder::Build(engine);
    RadyManager& mng = *home.manager;
    RadyBackkeyManager& backKey = *home.backKey;
    // The hub's menu row, where the later windows put their buttons.
    GameObject* menu =
        home.windows->Parent() != nullptr ? home.windows->Parent()->FindChild("Menu") : nullptr;

    // The boxes come before the other windows because the alchemy step, the character wiring, the
    // encyclopedia and the gatya builder all use what is returned here.
    const BoxWindowsBuilder::Built boxes = BoxWindowsBuilder::Build(*home.windows, mng);
    // One character list fills both manager fields, so whatever is changed through one is seen
    // through the other.
    mng.m_CharListWind = boxes.charList;
    mng.m_CharListEpic = boxes.charList;
    backKey.m_CharcterListWindow = boxes.charList;
    // These buttons and sub-windows are read out of the list once, at this point, so the box
    // builder must have set them before it returns. A sub-window added to the list later needs its
    // own line here if the back key is to know it.
    backKey.m_DetailCloseBtn = boxes.charList->m_DetailCloseBtn;
    backKey.m_GouseiCloseBtn = boxes.charList->m_GouseiCloseBtn;
    backKey.m_BoxFullAllReleaseBtn = boxes.charList->m_FullReleasBtn;
    backKey.m_PartyDetailWind = boxes.charList->m_DetailWind;
    backKey.m_PartyEpicChangeWind = boxes.charList->m_EpicChangeWind;
    backKey.m_PartyCheckSellWind = boxes.charList->m_SellCheckWind;
    backKey.m_PartyDetailCheckSellWind = boxes.charList->m_AllSellCheckWind;
    backKey.m_PartyDetailLVMAXWind = boxes.charList->m_MaxLVCheckWind;
    backKey.m_PartySelectWind = boxes.charList->m_SelectWind;
    backKey.m_PartySortWind = boxes.charList->m_SortWind;
    backKey.m_PartyCheckGouseiWind = boxes.charList->m_GouseiCheckWind;
    backKey.m_PartyGouseiResultWind = boxes.charList->m_GouseiResultWind;
    backKey.m_PartyLucUpWinds = {boxes.charList->m_PotionCheckWind, boxes.charList->m_PotionWind,
                                 boxes.charList->m_LucUpWind};
    // The hub's box button.
    if (menu != nullptr) {
        // Without a "Menu" object the window still exists, but gets no button in the menu row.
        HubWindows::OpenButton(*menu, "CharBoxBtn", {-390.0f, -100.0f, 200.0f, 100.0f}, "BOX",
                               *boxes.charWindow);
    }
    // As with the characters, one weapon list serves both manager fields.
    mng.m_WeponListWind = boxes.weponList;
    mng.m_WeponListEpic = boxes.weponList;
    // The menu is passed on even when it is null, unlike the buttons made directly here, which are
    // guarded. The audio manager is read from the manager, so the home builder must have set it by
    // now.
    const RenkinWindowBuilder::Built renkin =
        RenkinWindowBuilder::Build(*home.windows, menu, mng, mng.m_AudioMng.Get());
    // The alchemy picks its materials from the item box, which opens over it.
    boxes.itemWindow->GetGameObject().SetSiblingIndex(home.windows->ChildCount() - 1);
    mng.m_RenkinWind = renkin.renkin;
    // The back-key manager gets both the alchemy component and the window that shows it, in two
    // separate fields; the shop, dungeon and gatya blocks follow the same pattern.
    backKey.m_RenkinWindow = renkin.renkin;
    backKey.m_RenkinWind = renkin.window;
    backKey.m_RenkinCheckWind = renkin.check;
    backKey.m_RenkinDetailWind = renkin.detail;
    // The weapon list was built before the alchemy, so it receives the recipes only now. This has
    // to stay ahead of the encyclopedia step, which reads them back from the weapon list.
    boxes.weponList->m_RenkinMng = renkin.renkin->Recipes();
    const ShopWindowBuilder::Built shop =
        ShopWindowBuilder::Build(*home.windows, menu, mng, mng.m_AudioMng.Get());
    // The shop shares the alchemy's recipes too, which is why it is built after it.
    shop.shop->m_RenkinMng = renkin.renkin->Recipes();
    mng.m_ShopWind = shop.shop;
    backKey.m_ShopWindow = shop.shop;
    backKey.m_ShopWind = shop.window;
    backKey.m_ShopItemDetailWind = shop.itemDetail;
    backKey.m_ShopWeponDetailWind = shop.weponDetail;
    if (menu != nullptr) {
        // The row continues from the box button in steps of 260: x is -390, -130, then 130. With
        // buttons 200 wide, that leaves a gap of 60 between neighbours.
        HubWindows::OpenButton(*menu, "WeponBtn", {-130.0f, -100.0f, 200.0f, 100.0f}, "武器",
                               *boxes.weponWindow);
        HubWindows::OpenButton(*menu, "ItemBtn", {130.0f, -100.0f, 200.0f, 100.0f}, "アイテム",
                               *boxes.itemWindow);
    }
    // The normal item view and the alchemy's material choice refer to the same item list.
    mng.m_ItemListWind = boxes.itemList;
    mng.m_ItemListRenkin = boxes.itemList;
    // This is the window around the character list; the list component itself went into
    // m_CharcterListWindow above.
    backKey.m_PartyWind = boxes.charWindow;
    backKey.m_WeponWind = boxes.weponWindow;
    backKey.m_WeponDetailCheckSellWind = boxes.weponList->m_SellCheckWind;
    backKey.m_WeponDetailCheckWind = boxes.weponList->m_CheckWind;
    backKey.m_WeponDetailWind = boxes.weponList->m_DetailWind;
    backKey.m_WeponSelectWind = boxes.weponList->m_SelectWind;
    backKey.m_WeponSortWind = boxes.weponList->m_SortWind;
    backKey.m_WeponCheckSellWind = boxes.weponList->m_AllSellCheckWind;
    backKey.m_ItemWind = boxes.itemWindow;
    // The party member detail, the stat-potion window and the rest of the character box's wiring.
    CharcterWindowsBuilder::Build(*home.windows, mng, backKey, *boxes.charList, *boxes.charWindow,
                                  boxes.weponList);

    // The encyclopedia's weapon hints read the same recipes as the weapon box's.
    EncyclopediaBuilder::BuildInHome(*home.windows, menu, mng, backKey, boxes.weponList->m_RenkinMng);
    // Like the character and weapon sub-windows, these are read once from the finished item list.
    backKey.m_ItemDetailWind = boxes.itemList->m_DetailWind;
    backKey.m_ItemCheckSellWind = boxes.itemList->m_CheckWind;
    backKey.m_ItemSelectWind = boxes.itemList->m_SelectWind;
    backKey.m_ItemSortWind = boxes.itemList->m_SortWind;

    // This builder returns the component alone, so its window is taken from m_ThisWind below. The
    // dungeon selection is built before the undersea shop and the daily windows because its
    // buttons open them.
    DungeonWindow* dungeon = DungeonWindowBuilder::Build(*home.windows, mng, mng.m_AudioMng.Get());
    mng.m_DungeonWind = dungeon;
    backKey.m_DungeonWindow = dungeon;
    backKey.m_DungeonWind = dungeon->m_ThisWind;
    const SuikaShopWindowBuilder::Built suika =
        SuikaShopWindowBuilder::Build(*home.windows, mng, mng.m_AudioMng.Get());
    // The dungeon selection keeps the shop component, while its button opens the window, so both
    // results are needed.
    dungeon->m_SuikaShopWind = suika.suika;
    OpenOnPress(dungeon->SuikaShopBtn, suika.window);

    // Takes the character list made at the start, so it cannot move above the boxes.
    const GatyaWindowBuilder::Built gatya =
        GatyaWindowBuilder::Build(*home.windows, mng, boxes.charList, menu, mng.m_AudioMng.Get());
    mng.m_GatyaWind = gatya.gatya;
    backKey.m_GatyaWindow = gatya.gatya;
    backKey.m_GatyaWind = gatya.window;
    backKey.m_GatyaWariai1Wind = gatya.wariai;
    backKey.m_GatyaWariaiSPWind = gatya.spWariai;
    backKey.m_GatyaSingleWind = gatya.single;
    backKey.m_GatyaMultiWind = gatya.multiple;
    backKey.m_GatyaEmptyWind = gatya.empty;
    backKey.m_GatyaFullWind = gatya.boxFull;
    backKey.m_GatyaResultWind = gatya.result;
    // The result screen hands over its OK button as well as its window.
    backKey.m_GatyaResultOKBtn = gatya.resultOk;

    // The back-key manager is passed into this builder, so no field of it is set here for the
    // daily windows.
    const DailyWindowsBuilder::Built daily =
        DailyWindowsBuilder::Build(*home.windows, mng, backKey, mng.m_AudioMng.Get());
    // The dungeon selection's seasonal buttons, shown while their events run, open the seasonal cards.
    OpenOnPress(dungeon->m_XmasBtn, daily.xmas->m_ThisWind.Get());
    // If m_ThisWind yields null, OpenOnPress skips the button, but the card component itself must
    // exist.
    OpenOnPress(dungeon->m_NYearBtn, daily.newYear->m_ThisWind.Get());

    const GuildWindowBuilder::Built guild = GuildWindowBuilder::Build(*home.windows, mng);
    // The manager gets the guild component and the back-key manager gets its window; the presents
    // below are split the same way.
    mng.m_GuildUpdateWind = guild.guild;
    backKey.m_GuildUpdateWind = guild.window;

    const PrezentWindowBuilder::Built prezent = PrezentWindowBuilder::Build(*home.windows, mng);
    mng.m_PrezentWind = prezent.prezent;
    backKey.m_PrezentWind = prezent.window;

    const FriendWindowBuilder::Built friends = FriendWindowBuilder::Build(*home.windows, mng);
    mng.m_FriendWind = friends.friends;

    // A watched advertisement refills the stamina: the stamina-empty window offers it.
    AdmobManager* ads = AdmobManagerBuilder::Build(
        engine, *home.windows, mng.m_ShortMes.Get(), [mngRef = Ref<RadyManager>(&mng)](int mode) {
            // Runs when an advertisement is granted, possibly long after Build has returned, so
            // the manager is looked up again through the Ref. A missing manager or another mode
            // leaves the stamina alone.
            if (RadyManager* m = mngRef.Get(); m != nullptr && mode == ToInt(EN_ADS_MODE::E02_STAMINA_MAX)) {
                m->PUB_StaminaMax();
            }
        });
    // The button is added only if the manager has a stamina-empty window; the ads manager is built
    // regardless.
    if (UIWindow* empty = mng.m_StaminaEmptyWind.Get()) {
        // The mode given as the button's argument must match the one tested in the grant callback
        // above, or the refill would never happen.
        Button* watch =
            UIBuilder::AddButton(empty->GetGameObject(), "AdsBtn", {210.0f, -120.0f, 400.0f, 100.0f}, ads,
                                 "BTN_ShowAds", ToInt(EN_ADS_MODE::E02_STAMINA_MAX));
        // The label is a child of the button and has the same 400 by 100 size, so it covers the
        // whole face.
        UIBuilder::AddText(watch->GetGameObject(), "Text", {0.0f, 0.0f, 400.0f, 100.0f}, "動画で回復", 36);
    }

    // The review prompt is optional as well. Its ReviewWindow component is added here, before the
    // button that needs it as the target of BTN_ReviewOn.
    if (UIWindow* review = mng.m_ReviewWind.Get()) {
        auto* invite = review->GetGameObject().AddComponent<ReviewWindow>();
        HubWindows::Labelled(UIBuilder::AddButton(review->GetGameObject(), "ReviewBtn",
                                                  {-200.0f, -250.0f, 300.0f, 100.0f}, invite, "BTN_ReviewOn"),
                             "評価する");
        HubWindows::CloseButton(*review, nullptr, "あとで", 200.0f);
    }
}

void HomeScene::Register(Engine& engine) {
    // Nothing is built at registration. The lambda uses the engine it is called with and captures
    // nothing, so it does not depend on the lifetime of the reference passed to Register.
    engine.Scenes().Register(RadySceneBuilder::SCENE_NAME, [](Engine& e) { Build(e); });
}

}  // namespace dg
