/*
 * Creates the stat-potion window and the party detail window in code, then connects them to the
 * character box, the weapon list, the manager and the back key. Build is the only entry: it calls
 * BuildPartyDetail and BuildPotion, which create the widgets and store them in the window
 * components' fields, and afterwards links the two components with the rest. Buttons find their
 * handlers by name on a target component, so renaming a handler means changing the string here as
 * well.
 */
#include "collections/characters/CharcterWindowsBuilder.h"

#include <array>
#include <string>

#include "collections/BoxWindowsBuilder.h"
#include "collections/characters/CharcterListWindow.h"
#include "collections/characters/PartyDetailWindow.h"
#include "collections/characters/PotionUpWindow.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/audio/AudioManager.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

constexpr UIRect FULL{0.0f, -80.0f, 1080.0f, 1500.0f};
constexpr UIRect POPUP{0.0f, 0.0f, 900.0f, 700.0f};
// The two answer buttons mirror each other around the middle: centres 360 apart and 300 wide leave
// a gap of 60.
constexpr UIRect YES{-180.0f, -250.0f, 300.0f, 100.0f};
constexpr UIRect NO{180.0f, -250.0f, 300.0f, 100.0f};
// The order is a contract: the index picks the row, the entries of the field arrays below and the
// id handed to the potion buttons.
constexpr std::array<const char*, 4> STATS{"HP", "ATK", "VIT", "SPD"};

Text* Label(GameObject& parent, const std::string& name, UIRect rect, int size = 36) {
    return UIBuilder::AddText(parent, name, rect, "", size);
}

ImageFilled* Gauge(GameObject& parent, const std::string& name, UIRect rect) {
    // The ImageFilled is added to the gauge's own object and returned, because the windows keep
    // that component and not the gauge AddGauge gives back.
    return UIBuilder::AddGauge(parent, name, rect, 0.0f)->GetGameObject().AddComponent<ImageFilled>();
}

MultiOutline* Outline(Text& text) {
    auto* outline = text.GetGameObject().AddComponent<MultiOutline>();
    outline->_amount = 8;
    outline->_offset = 2.0f;
    return outline;
}

// A button group the window dims, with its button "Btn".
CanvasGroup* Group(GameObject& parent, const char* name, UIRect rect, Component& target, const char* handler,
                   const char* label) {
    // The button sits in a panel of the same size whose CanvasGroup is returned, so one alpha
    // value dims the button and its label together.
    GameObject* holder = UIBuilder::Panel(parent, name, rect);
    HubWindows::Labelled(
        UIBuilder::AddButton(*holder, "Btn", {0, 0, rect.width, rect.height}, &target, handler), label);
    return holder->AddComponent<CanvasGroup>();
}

// A question with "Yes" bound to `yes` (argument 1) and "No", bound to `no` with argument 0 or only
// closing it.
UIWindow* Question(GameObject& parent, const char* name, Component& target, const char* yes,
                   const char* no = nullptr) {
    UIWindow* wind = UIBuilder::AddWindow(parent, name, POPUP);
    HubWindows::Labelled(UIBuilder::AddButton(wind->GetGameObject(), "Yes", YES, &target, yes, 1), "はい");
    // With a handler, "No" reports back to the target as argument 0. Without one, it closes the
    // question and the target is not told.
    if (no != nullptr) {
        HubWindows::Labelled(UIBuilder::AddButton(wind->GetGameObject(), "No", NO, &target, no, 0), "いいえ");
    } else {
        HubWindows::ClosesOnPress(*UIBuilder::AddButton(wind->GetGameObject(), "No", NO, "いいえ"), *wind);
    }
    return wind;
}

// Builds the window in which potion points are spread over the four stats. The component is
// returned and its window comes back through the reference parameter; both live on the same
// object.
PotionUpWindow* BuildPotion(GameObject& windows, RadyManager& mng, UIWindow*& window) {
    window = UIBuilder::AddWindow(windows, "PotionUpWind", FULL);
    GameObject& root = window->GetGameObject();
    // Added before any button, because the buttons and the questions below take it as their
    // target.
    auto* p = root.AddComponent<PotionUpWindow>();
    p->m_RadyMng = &mng;
    p->m_ThisWind = window;
    p->m_CharImg = UIBuilder::AddImage(root, "Img", {-279, -246, 300, 300});
    Text* rare = Label(root, "Rare", {-350, 650, 120, 60});
    p->m_CharRareText = rare;
    p->m_CharRareOutline = Outline(*rare);
    p->m_CharNameText = Label(root, "Name", {0, 650, 600, 60});
    p->m_CharLVText = Label(root, "LV", {350, 650, 150, 60});
    p->m_TotalText = Label(root, "Total", {350, 560, 200, 60});
    // These arrays hold the addresses of the component's fields, so that one loop can fill four
    // matching fields per row. Every array must follow the order of STATS; a swapped pair would
    // show one stat's numbers in another's row.
    std::array<Ref<Text>*, 4> lines{&p->m_CharHPText, &p->m_CharATKText, &p->m_CharVITText,
                                    &p->m_CharSPDText};
    std::array<Ref<ImageFilled>*, 4> gauges{&p->m_CharHPGage, &p->m_CharATKGage, &p->m_CharVITGage,
                                            &p->m_CharSPDGage};
    std::array<Ref<Text>*, 4> held{&p->m_HPTotalText, &p->m_ATKTotalText, &p->m_VITTotalText,
                                   &p->m_SPDTotalText};
    std::array<Ref<Text>*, 4> pending{&p->m_HPUseText, &p->m_ATKUseText, &p->m_VITUseText, &p->m_SPDUseText};
    std::array<Ref<Text>*, 4> stock{&p->m_HPHaveText, &p->m_ATKHaveText, &p->m_VITHaveText,
                                    &p->m_SPDHaveText};
    for (std::size_t k = 0; k < STATS.size(); ++k) {
        // The rows go down from 450 in steps of 180: 450, 270, 90 and -90. At 170 high they stay
        // 10 apart.
        const float y = 450.0f - 180.0f * static_cast<float>(k);
        GameObject* row = UIBuilder::Panel(root, STATS[k], {0, y, 1000, 170});
        *lines[k] = Label(*row, "Value", {-300, 40, 300, 60});
        *gauges[k] = Gauge(*row, "Gage", {100, 40, 400, 30});
        *held[k] = Label(*row, "Total", {-400, -40, 120, 60});
        *stock[k] = Label(*row, "Have", {-200, -40, 160, 60});
        *pending[k] = Label(*row, "Use", {150, -40, 120, 60});
        // The handlers are shared by all rows, and this id from 0 (HP) to 3 (SPD) tells them which
        // stat was pressed.
        const int id = static_cast<int>(k);
        HubWindows::Labelled(UIBuilder::AddButton(*row, "Left", {40, -40, 90, 80}, p, "BTN_Left", id), "－");
        HubWindows::Labelled(UIBuilder::AddButton(*row, "Right", {260, -40, 90, 80}, p, "BTN_Right", id),
                             "＋");
        HubWindows::Labelled(UIBuilder::AddButton(*row, "Reset", {400, -40, 120, 80}, p, "BTN_Reset", id),
                             "リセット", 28);
    }
    HubWindows::Labelled(UIBuilder::AddButton(root, "UseBtn", {-250, -650, 300, 100}, p, "BTN_Use"),
                         "使用する");
    HubWindows::CloseButton(*window, mng.m_AudioMng.Get(), "閉じる", 250.0f);

    // Using potions takes two steps: the use button calls BTN_Use, and only "Yes" in this question
    // calls BTN_Exec. "No" just closes it.
    UIWindow* check = Question(root, "CheckWind", *p, "BTN_Exec");
    p->m_GoldNumText = Label(check->GetGameObject(), "Gold", {0, 100, 600, 80});
    p->m_CheckWind = check;
    UIWindow* erase = Question(root, "DeleteCheckWind", *p, "BTN_AllDelete");
    UIBuilder::AddText(erase->GetGameObject(), "Mes", {0, 100, 800, 200},
                       "使用したポーションを全て消去しますか？");
    p->m_DeleteCheckWind = erase;
    // Comes last because it needs the finished question: the button only opens it, and
    // BTN_AllDelete runs from its "Yes".
    HubWindows::OpensOnPress(*UIBuilder::AddButton(root, "DeleteBtn", {0, -520, 300, 90}, "消去"), *erase);
    return p;
}

// Builds the detail window for a party member, its action buttons, its questions and a separate
// gold display. wepons may be null, in which case the weapon-change button is left out.
PartyDetailWindow* BuildPartyDetail(GameObject& windows, RadyManager& mng, WeponListWindow* wepons,
                                    UIWindow*& window) {
    window = UIBuilder::AddWindow(windows, "PartyDetailWind", FULL);
    GameObject& d = window->GetGameObject();
    auto* p = d.AddComponent<PartyDetailWindow>();
    p->m_RadyMng = &mng;
    p->m_DetailWind = window;
    // The listener keeps a Ref and looks the component up when the window closes, so it does
    // nothing if the component is gone by then. Listening to the window means PUB_Close runs
    // whichever way the window gets closed.
    window->OnClosed().AddListener([ref = Ref<PartyDetailWindow>(p)] {
        if (PartyDetailWindow* w = ref.Get()) {
            w->PUB_Close();
        }
    });
    p->m_DetailImg = UIBuilder::AddImage(d, "Img", {-279, -246, 300, 300});
    Text* rare = Label(d, "Rare", {-350, 650, 120, 60});
    p->m_DetailRare = rare;
    p->m_DetailRareOutline = Outline(*rare);
    p->m_DetailName = Label(d, "Name", {0, 650, 600, 60});
    p->m_DetailJob = Label(d, "Job", {350, 650, 200, 60});
    p->m_DetailLV = Label(d, "LV", {-350, 560, 200, 60});
    p->m_DetailWepon = Label(d, "Wepon", {200, 560, 500, 60});
    std::array<Ref<Text>*, 4> lines{&p->m_DetailHP, &p->m_DetailATK, &p->m_DetailVIT, &p->m_DetailSPD};
    std::array<Ref<ImageFilled>*, 4> gauges{&p->m_DetailHPGage, &p->m_DetailATKGage, &p->m_DetailVITGage,
                                            &p->m_DetailSPDGage};
    // Value text and gauge share a height per stat: 470, 400, 330 and 260. The pointer arrays
    // above must match the order of STATS, as in BuildPotion.
    for (std::size_t k = 0; k < STATS.size(); ++k) {
        const float y = 470.0f - 70.0f * static_cast<float>(k);
        *lines[k] = Label(d, STATS[k], {0, y, 600, 60});
        *gauges[k] = Gauge(d, std::string(STATS[k]) + "Gage", {350, y, 300, 24});
    }
    p->m_DetailPushibName = Label(d, "PushibName", {0, 150, 900, 50});
    p->m_DetailPushibMes = Label(d, "PushibMes", {0, 90, 900, 70}, 28);
    p->m_DetailPushibMes->SetAlignment(TextAnchor::UpperLeft);
    p->m_DetailWazaName1 = Label(d, "WazaName1", {-100, 10, 700, 50});
    p->m_DetailWazaSec1 = Label(d, "WazaSec1", {350, 10, 150, 50});
    p->m_DetailWazaMes1 = Label(d, "WazaMes1", {0, -50, 900, 70}, 28);
    p->m_DetailWazaName2 = Label(d, "WazaName2", {-100, -130, 700, 50});
    p->m_DetailWazaSec2 = Label(d, "WazaSec2", {350, -130, 150, 50});
    p->m_DetailWazaMes2 = Label(d, "WazaMes2", {0, -190, 900, 70}, 28);
    p->m_DetailLevelUpGold = Label(d, "LevelUpGold", {300, -280, 300, 60});
    // Placed on the same rectangle as the portrait, so the level-up effect appears over the
    // character.
    p->m_LevelUpEFTra = UIBuilder::Panel(d, "LevelUpEF", {-279, -246, 300, 300});

    GameObject* btns = UIBuilder::Panel(d, "DetailBtns", {0, -500, 1080, 300});
    HubWindows::Labelled(UIBuilder::AddButton(*btns, "LevelUp", {-300, 100, 250, 90}, p, "BTN_LevelUp"),
                         "レベルアップ", 32);
    // This button, the lock and the unequip button are made with Group because their alpha changes
    // with the character's state; the others are plain buttons.
    p->m_MaxLVBtnAlp = Group(*btns, "MaxLevelUp", {0, 100, 250, 90}, *p, "BTN_MaxLevelUpCheck", "最大強化");
    p->m_LockAlp = Group(*btns, "Lock", {300, 100, 250, 90}, *p, "BTN_Lock", "ロック");
    HubWindows::Labelled(
        UIBuilder::AddButton(*btns, "ChangeMember", {-300, 0, 250, 90}, p, "BTN_ChangeMember"),
        "メンバー変更", 32);
    HubWindows::Labelled(UIBuilder::AddButton(*btns, "Epic", {0, 0, 250, 90}, p, "PUB_EpicChangeWindOpen"),
                         "装備");
    HubWindows::Labelled(
        UIBuilder::AddButton(*btns, "StatePotion", {300, 0, 250, 90}, p, "BTN_StatePotionUse"), "ポーション");
    HubWindows::Labelled(
        UIBuilder::AddButton(*btns, "WeponDetail", {-300, -100, 250, 90}, p, "BTN_WeponDetail"), "武器詳細");
    HubWindows::Labelled(UIBuilder::AddButton(*btns, "Close", {300, -100, 250, 90}, p, "BTN_Close"),
                         "閉じる");

    // Both answers call the same handler, which tells them apart by the argument, 1 for yes and 0
    // for no. A refusal therefore reaches the window too, so it can drop the pending offer.
    UIWindow* maxLv = Question(d, "MaxLVCheckWind", *p, "BTN_MaxLevelUpExec", "BTN_MaxLevelUpExec");
    p->m_MaxLVText = Label(maxLv->GetGameObject(), "LV", {0, 150, 600, 80});
    p->m_MaxLVGoldText = Label(maxLv->GetGameObject(), "Gold", {0, 50, 600, 80});
    p->m_MaxLVCheckWind = maxLv;
    UIWindow* epic = UIBuilder::AddWindow(d, "EpicChangeWind", POPUP);
    p->m_UnEpicBtnAlp =
        Group(epic->GetGameObject(), "UnEpic", {0, 0, 300, 100}, *p, "BTN_UnEpic", "装備解除");
    HubWindows::CloseButton(*epic, mng.m_AudioMng.Get());
    // Without a weapon list there is nothing to pick from, and the window offers only taking the
    // weapon off.
    if (wepons != nullptr) {
        BoxWindowsBuilder::WeponPick(*epic, *wepons, "WeponPick", "武器変更");
    }
    p->m_EpicChangeWind = epic;

    // The gold the level-ups spend, shown over the detail while it is open.
    GameObject* header = UIBuilder::Panel(windows, "PartyDetailHeader", {380, 870, 260, 50});
    // Joins the manager's list of gold texts, next to the other displays of the same amount.
    mng.m_GoldText.push_back(Label(*header, "Gold", {0, 0, 260, 50}, 32));
    header->SetActive(false);
    p->m_HeaderNums = header;
    return p;
}

}  // namespace

// Builds both windows and makes every cross-link between them and the existing objects. The links
// come after both builders have run, since they need the finished components.
CharcterWindowsBuilder::Built CharcterWindowsBuilder::Build(GameObject& windows, RadyManager& mng,
                                                            RadyBackkeyManager& backKey,
                                                            CharcterListWindow& box, UIWindow& boxWindow,
                                                            WeponListWindow* wepons) {
    Built built;
    built.partyDetail = BuildPartyDetail(windows, mng, wepons, built.partyDetailWindow);
    // Under the box: "change member" opens the box's member pick over the detail.
    built.partyDetailWindow->GetGameObject().SetSiblingIndex(boxWindow.GetGameObject().SiblingIndex());
    built.potion = BuildPotion(windows, mng, built.potionWindow);
    built.partyDetail->m_CharList = &box;
    built.partyDetail->m_PotionMng = built.potion;
    // The box and the party detail share one potion window; the caller passes the character and
    // itself when opening it, as BTN_StatePotionUse does.
    box.m_PotionMng = built.potion;

    mng.m_PartyDetailWind = built.partyDetail;
    mng.m_CharListPick = &box;

    // The weapon list gets the detail window and its gold display, which BuildPartyDetail has
    // already stored in m_HeaderNums.
    if (wepons != nullptr) {
        wepons->m_PartyDetailWind = built.partyDetailWindow;
        wepons->m_PartyDetailHeader = built.partyDetail->m_HeaderNums;
    }

    // The over-full notice's button opens the box in box-full mode with its box-full sell button.
    BoxWindowsBuilder::BoxFullNotice<CharcterListWindow>(mng.m_CharBoxFullWind, box,
                                                         [](CharcterListWindow& b) {
                                                             // Looked up when the notice's button is pressed, not
                                                             // while building, and skipped if the box has no such
                                                             // button.
                                                             if (GameObject* sell = b.m_FullReleasBtn.Get()) {
                                                                 sell->SetActive(true);
                                                             }
                                                         });

    // The back key: the stat-potion questions and window close before either detail beneath them.
    PotionUpWindow& potion = *built.potion;
    // Put at the front of the list, the two questions ahead of their own window. With the window
    // first, the back key would close it underneath an open question.
    backKey.m_PartyLucUpWinds.insert(backKey.m_PartyLucUpWinds.begin(),
                                     {potion.m_CheckWind, potion.m_DeleteCheckWind, potion.m_ThisWind});
    PartyDetailWindow& party = *built.partyDetail;
    backKey.m_MenuPartyDetailEpicWind = party.m_EpicChangeWind;
    backKey.m_MenuPartyDetailLVMAXWind = party.m_MaxLVCheckWind;
    backKey.m_MenuPartyDetailWind = party.m_DetailWind;
    return built;
}

}  // namespace dg
