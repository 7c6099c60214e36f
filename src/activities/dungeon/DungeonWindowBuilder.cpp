/*
 * Builds the dungeon selection's scene objects in code and stores the references in the
 * DungeonWindow component that drives them. Build adds that component first, since the helpers
 * fill its fields and the buttons take it as their target; then come the mode windows, the buttons
 * that open them, and last the check, undersea and replay windows on the outer parent. List
 * positions are the contract with the window: an entry's index is its dungeon, world or tab
 * number. What is cleared or locked is not decided here, as the window's SetUp does that at scene
 * start.
 */
#include "activities/dungeon/DungeonWindowBuilder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/content/KaiteiLevels.h"
#include "activities/dungeon/DungeonWindow.h"
#include "core/Common.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "hub/ui/StackLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr UIRect FULL{0.0f, 0.0f, 1080.0f, 1920.0f};
// The size of a stage's panel, used again for its lock cover so that the cover spans the whole
// panel.
constexpr UIRect PANEL{0.0f, 0.0f, 1000.0f, 280.0f};
// Second index into STR_STAGE_NAME; BuildMain passes 0 for the main stages.
constexpr int MODE_EVENT = 1, MODE_BIG = 3, MODE_LABO = 5;

// The event list's tabs and the event dungeons each one groups, in display order.
const std::vector<std::vector<int>> EVENT_TABS = {
    {0, 1, 2},                              // the weekday dungeons
    {3, 4, 5, 6, 7, 8, 9, 10, 14, 19, 20},  // always open
    {21, 23, 24, 25, 29},                   // the hardest
    {11, 12, 13, 15, 16, 17, 18, 22},       // from a date on, or until one
    {26, 27, 28, 30},                       // the new year's
};
// One title for each entry of EVENT_TABS, in the same order: BuildEvent reads both with one index,
// so a new tab needs its title here too or the read runs past the end.
const char* const TAB_TITLES[] = {"曜日ダンジョン", "常設ダンジョン", "超高難度ダンジョン",
                                  "期間限定ダンジョン", "お正月ダンジョン"};

UIWindow* Window(GameObject& parent, const std::string& name) {
    return UIBuilder::AddWindow(parent, name, FULL);
}

// Marks start hidden, so nothing looks cleared, locked or in season until the window's code turns
// its mark on.
GameObject* Mark(GameObject& parent, const std::string& name, UIRect rect, const std::string& sprite) {
    GameObject* mark = &UIBuilder::AddImage(parent, name, rect, sprite)->GetGameObject();
    mark->SetActive(false);
    return mark;
}

// A locked stage's cover: it takes the presses, and the stage's name still reads through it.
GameObject* LockMark(GameObject& parent, UIRect rect) {
    GameObject* lock = Mark(parent, "Lock", rect, "ui/lock");
    lock->GetComponent<Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    return lock;
}

std::string StageName(int index, int mode) {
    return std::string(
        Common::STR_STAGE_NAME[static_cast<std::size_t>(index)][static_cast<std::size_t>(mode)]);
}

// A check window: the dungeon's name and rule text, a play button and a way back.
UIWindow* CheckWindow(GameObject& parent, const std::string& name, DungeonWindow* dw, const std::string& play,
                      AudioManager* audio, Ref<Text>& dnText, Ref<Text>& ruleText) {
    // The two text references are outputs: they bind the caller's fields to the empty texts made
    // here, so that the window can fill in the chosen dungeon later. The play argument is the name
    // of a handler, which has to be one registered in Awake.
    UIWindow* check = HubWindows::MessageWindow(parent, name, "");
    dnText = UIBuilder::AddText(check->GetGameObject(), "DnText", {0.0f, 200.0f, 800.0f, 60.0f}, "", 40);
    ruleText = UIBuilder::AddText(check->GetGameObject(), "RuleText", {0.0f, 50.0f, 800.0f, 160.0f}, "", 30);
    UIBuilder::AddButton(check->GetGameObject(), "PlayBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, dw, play);
    HubWindows::CloseButton(*check, audio, "やめる", 200.0f);
    return check;
}

void BuildMain(GameObject& root, DungeonWindow* dw) {
    UIWindow* map = Window(root, "MainWorldWind");
    dw->m_MainWorldWind = map;
    dw->m_MainWorldMapscrollBar =
        UIBuilder::Panel(map->GetGameObject(), "ScrollBar", {500.0f, 0.0f, 20.0f, 1600.0f})
            ->AddComponent<Scrollbar>();
    for (int w = 0; w < DungeonWindow::WORLDS; ++w) {
        // Seven buttons run from y 600 down to 600 - 200 * 6 = -600; being 160 high, they leave
        // gaps of 40.
        const float y = 600.0f - 200.0f * static_cast<float>(w);
        Button* world = UIBuilder::AddButton(map->GetGameObject(), "World" + std::to_string(w),
                                             {0.0f, y, 600.0f, 160.0f}, dw, "BTN_MainMapOpen", w);
        // Choosing a world opens its stage list, which sorts.
        world->OnClick().AddListener([dw] { dw->PUB_OpenMode(0); });
        dw->m_MainWorldClear.push_back(
            Mark(world->GetGameObject(), "Clear", {250.0f, 0.0f, 80.0f, 80.0f}, "ui/clear"));
        if (w == 6) {
            // The sealed land looks locked (dimmed, its own material) until the set-up opens it.
            dw->m_FuinText = UIBuilder::AddText(world->GetGameObject(), "Title", {0.0f, 0.0f, 500.0f, 60.0f},
                                                "？？？", 36);
            auto* alpha = world->GetGameObject().AddComponent<CanvasGroup>();
            // This is state as well as a look: BTN_MainMapOpen refuses the world while the alpha
            // is below 1, and SetUp raises it to 1 once dungeons 20, 29, 38, 47 and 56 are
            // cleared.
            alpha->SetAlpha(0.5f);
            dw->m_FuinAlpa = alpha;
            Image* image = UIBuilder::AddImage(world->GetGameObject(), "Image", {0.0f, 0.0f, 600.0f, 160.0f},
                                               "ui/world6");
            image->SetMaterialKey("ui/sealed");
            dw->m_FuinMat = image;
        }
    }

    // The stage list: a group per world, each holding its dungeons' panels under one sort parent.
    UIWindow* list = Window(root, "MainStageWind");
    dw->m_MainStageWind = list;
    for (int w = 0; w < DungeonWindow::WORLDS; ++w) {
        // A column of the world's shown stages below the window's top edge, in their sorted order.
        GameObject* column = UIBuilder::Panel(list->GetGameObject(), "World" + std::to_string(w),
                                              {0.0f, 0.0f, 1080.0f, 1600.0f});
        column->AddComponent<StackLayout>();
        // The position in this list is the world number that BTN_MainMapOpen later shows, and the
        // columns must exist before the stages below look up their parent.
        dw->m_MainTgtList.push_back(column);
    }
    for (int i = 0; i < DungeonWindow::MAIN_NUM; ++i) {
        // A world number outside 0 to 6 falls back to the first column, so that a panel is not
        // left without a parent.
        const int world = dw->m_Tables.m_MainDungeonWorld[static_cast<std::size_t>(i)];
        GameObject* group = dw->m_MainTgtList[static_cast<std::size_t>(
                                                  world >= 0 && world < DungeonWindow::WORLDS ? world : 0)]
                                .Get();
        GameObject* panel = UIBuilder::Panel(*group, "Stage" + std::to_string(i), PANEL);
        // The same panel serves as the thing to show or hide and as the handle to sort, so moving
        // it carries its name, button and marks along.
        dw->m_MainPanel.push_back(panel);
        dw->m_MainSort.push_back(panel);
        UIBuilder::AddText(*panel, "Name", {-100.0f, 0.0f, 600.0f, 60.0f}, StageName(i, 0), 36);
        dw->m_MainBtn.push_back(UIBuilder::AddButton(*panel, "PlayBtn", {300.0f, 0.0f, 300.0f, 120.0f}, dw,
                                                     "BTN_SelectMainStage", i));
        dw->m_MainClear.push_back(Mark(*panel, "Clear", {-400.0f, 0.0f, 80.0f, 80.0f}, "ui/clear"));
        // Added last, so it lies over the play button and takes the presses meant for it.
        dw->m_MainLock.push_back(LockMark(*panel, PANEL));
    }
}

void BuildEvent(GameObject& root, DungeonWindow* dw) {
    UIWindow* wind = Window(root, "EventWind");
    dw->m_EventWind = wind;
    // The list scrolls between the top of the screen and the close and sort buttons.
    UIBuilder::Place(wind->GetGameObject(), DungeonWindow::EVENT_VIEW);
    // It hangs on the window and not on the tab list, so it can show while the list is off.
    dw->m_LoadFailText =
        &UIBuilder::AddText(wind->GetGameObject(), "LoadFailText", {0.0f, 0.0f, 900.0f, 100.0f},
                            "イベント情報を取得できませんでした", 36)
             ->GetGameObject();
    GameObject* tabs = UIBuilder::Panel(wind->GetGameObject(), "Tabs", DungeonWindow::EVENT_VIEW);
    dw->m_TabRootObj = tabs;
    wind->GetGameObject().AddComponent<ScrollRect>()->SetContent(tabs);
    // The list's first two children stay in place when it is reversed; they scroll with it.
    UIBuilder::AddText(*tabs, "Title", {0.0f, 0.0f, 900.0f, 80.0f}, "イベントダンジョン", 44);
    // The title and this button are the two children that SortEvent skips with its k + 2; a third
    // one ahead of the tabs would need that offset raised.
    dw->SuikaShopBtn = &UIBuilder::AddButton(*tabs, "SuikaShopBtn", {350.0f, 0.0f, 300.0f, 100.0f}, "交換所")
                            ->GetGameObject();
    dw->SuikaShopBtn->SetActive(false);

    // The tabs do not visit the events in index order (the third tab begins at 21, the fourth at
    // 11), so the lists are sized first and filled by event number, where push_back would misplace
    // them. An event that no tab names keeps an empty reference, which SetUp skips.
    dw->m_EventPanel.resize(DungeonWindow::EVENT_NUM);
    dw->m_EventClear.resize(DungeonWindow::EVENT_NUM);
    dw->m_EventLock.resize(DungeonWindow::EVENT_NUM);
    dw->m_EventBtn.resize(DungeonWindow::EVENT_NUM);
    dw->m_LimitText.resize(DungeonWindow::EVENT_NUM);
    for (std::size_t t = 0; t < EVENT_TABS.size(); ++t) {
        const int tab = static_cast<int>(t);
        // Header and body both hang on this handle, so sorting moves a tab as a whole.
        GameObject* handle =
            UIBuilder::Panel(*tabs, "Tab" + std::to_string(t), {0.0f, 0.0f, 1000.0f, 1200.0f});
        dw->m_EventSortUp.push_back(handle);
        dw->m_EventSortDown.push_back(handle);
        Button* header =
            UIBuilder::AddButton(*handle, "TabBtn", {0.0f, 0.0f, 1000.0f, 100.0f}, dw, "BTN_TabOpen", tab);
        UIBuilder::AddText(header->GetGameObject(), "Title", {0.0f, 0.0f, 700.0f, 60.0f}, TAB_TITLES[t], 36);
        dw->m_TabBtns.push_back(&header->GetGameObject());
        dw->m_TabBtnIcon.push_back(UIBuilder::AddImage(header->GetGameObject(), "Icon",
                                                       {450.0f, 0.0f, 60.0f, 60.0f}, "ui/tab_open"));
        ST_CATEGORY_DUN cate;
        cate.Clear = Mark(header->GetGameObject(), "Clear", {-450.0f, 0.0f, 80.0f, 80.0f}, "ui/clear");
        GameObject* body = UIBuilder::Panel(*handle, "Body", {0.0f, -100.0f, 1000.0f, 1100.0f});
        dw->m_TabBodys.push_back(body);
        GameObject* container = UIBuilder::Panel(*body, "Tra", {0.0f, 0.0f, 1000.0f, 0.0f});
        cate.Tra = container;
        for (int j : EVENT_TABS[t]) {
            const auto at = static_cast<std::size_t>(j);
            GameObject* panel = UIBuilder::Panel(*container, "Event" + std::to_string(j), PANEL);
            panel->SetActive(false);
            dw->m_EventPanel[at] = panel;
            UIBuilder::AddText(*panel, "Name", {-100.0f, 40.0f, 600.0f, 60.0f}, StageName(j, MODE_EVENT), 36);
            dw->m_LimitText[at] =
                UIBuilder::AddText(*panel, "LimitText", {-100.0f, -40.0f, 600.0f, 50.0f}, "", 30);
            dw->m_EventBtn[at] = UIBuilder::AddButton(*panel, "PlayBtn", {300.0f, 0.0f, 300.0f, 120.0f}, dw,
                                                      "BTN_SelectEventStage", j);
            dw->m_EventClear[at] = Mark(*panel, "Clear", {-400.0f, 0.0f, 80.0f, 80.0f}, "ui/clear");
            dw->m_EventLock[at] = LockMark(*panel, PANEL);
            // These two lists run by position within the tab, unlike the window's own lists: event
            // 14 is entry 8 of the second tab's lists but entry 14 of m_EventPanel. They are
            // pushed together so that a panel and its mark share a position.
            cate.Panel.push_back(panel);
            cate.SubClear.push_back(dw->m_EventClear[at]);
        }
        dw->m_TabCate.push_back(std::move(cate));
    }
    tabs->SetActive(false);
}

void BuildBig(GameObject& root, DungeonWindow* dw) {
    UIWindow* wind = Window(root, "BigWind");
    dw->m_BigWind = wind;
    GameObject* list = UIBuilder::Panel(wind->GetGameObject(), "List", FULL);
    for (int k = 0; k < DungeonWindow::BIG_NUM; ++k) {
        GameObject* panel = UIBuilder::Panel(*list, "Big" + std::to_string(k), PANEL);
        // SetUp shows stage 0 and the stages its flags have reached. There is no lock cover here,
        // since a stage out of reach is hidden and not shown locked.
        panel->SetActive(false);
        dw->m_BigPanel.push_back(panel);
        dw->m_BigSort.push_back(panel);
        UIBuilder::AddText(*panel, "Name", {-100.0f, 0.0f, 600.0f, 60.0f}, StageName(k, MODE_BIG), 36);
        UIBuilder::AddButton(*panel, "PlayBtn", {300.0f, 0.0f, 300.0f, 120.0f}, dw, "BTN_SelectBigStage", k);
        dw->m_BigClear.push_back(Mark(*panel, "Clear", {-400.0f, 0.0f, 80.0f, 80.0f}, "ui/clear"));
    }
}

void BuildLabo(GameObject& root, DungeonWindow* dw) {
    UIWindow* wind = Window(root, "LaboWind");
    dw->m_LaboWind = wind;
    for (int l = 0; l < DungeonWindow::LABO_NUM; ++l) {
        // Panels 280 high at steps of 300 leave gaps of 20. They are shown from the start, and
        // SetUp touches just their clear marks.
        GameObject* panel =
            UIBuilder::Panel(wind->GetGameObject(), "Labo" + std::to_string(l),
                             {0.0f, 600.0f - 300.0f * static_cast<float>(l), 1000.0f, 280.0f});
        UIBuilder::AddText(*panel, "Name", {-100.0f, 0.0f, 600.0f, 60.0f}, StageName(l, MODE_LABO), 36);
        UIBuilder::AddButton(*panel, "PlayBtn", {300.0f, 0.0f, 300.0f, 120.0f}, dw, "BTN_SelectLaboStage", l);
        dw->m_LaboClear.push_back(Mark(*panel, "Clear", {-400.0f, 0.0f, 80.0f, 80.0f}, "ui/clear"));
    }
}

// Takes both parents because the ranking window belongs to the mode windows under root, while the
// loading cover goes on the outer one.
void BuildMugen(GameObject& parent, GameObject& root, DungeonWindow* dw) {
    UIWindow* wind = Window(root, "MugenWind");
    dw->m_MugenWind = wind;
    GameObject& w = wind->GetGameObject();
    GameObject* top = UIBuilder::Panel(w, "Ranking", {0.0f, 300.0f, 1000.0f, 1100.0f});
    dw->m_MugenObj1 = top;
    for (int p = 0; p < DungeonWindow::RANK_PLACES; ++p) {
        // Ten rows run from y 500 to 500 - 110 * 9 = -490; at 100 high they span 550 to -540 and
        // so fit the panel's 1100.
        const float y = 500.0f - 110.0f * static_cast<float>(p);
        GameObject* row = UIBuilder::Panel(*top, "Place" + std::to_string(p), {0.0f, y, 1000.0f, 100.0f});
        UIBuilder::AddText(*row, "Rank", {-420.0f, 0.0f, 120.0f, 60.0f}, std::to_string(p + 1) + "位", 36);
        // Other players chose these names: shown as typed, never as markup.
        Text* name = UIBuilder::AddText(*row, "Name", {-50.0f, 0.0f, 560.0f, 60.0f}, "", 36);
        name->SetRichText(false);
        dw->m_RankGildName.push_back(name);
        dw->m_RankGildKm.push_back(UIBuilder::AddText(*row, "Km", {370.0f, 0.0f, 260.0f, 60.0f}, "", 36));
    }
    GameObject* mine = UIBuilder::Panel(w, "MyRank", {0.0f, -360.0f, 1000.0f, 120.0f});
    dw->m_MugenObj2 = mine;
    dw->m_MyRankGildRank = UIBuilder::AddText(*mine, "Rank", {-300.0f, 0.0f, 300.0f, 60.0f}, "---位", 40);
    dw->m_MyRankGildRankKm = UIBuilder::AddText(*mine, "Km", {250.0f, 0.0f, 400.0f, 60.0f}, "---km", 40);
    GameObject* fail = &UIBuilder::AddText(w, "LoadFailText", {0.0f, 300.0f, 900.0f, 100.0f},
                                           "ランキングの読み込みに失敗しました", 36)
                            ->GetGameObject();
    fail->SetActive(false);
    dw->m_MugenLoadFailText = fail;
    UIBuilder::AddButton(w, "PlayBtn", {0.0f, -600.0f, 400.0f, 120.0f}, dw, "BTN_MugenDungeon", 0);
    // The loading cover stands over every window while the ranking loads.
    UIWindow* loading = HubWindows::MessageWindow(parent, "MugenLoadWind", "読み込み中");
    dw->m_LoopLoadWind = loading;
}

void BuildKaitei(GameObject& parent, DungeonWindow* dw, AudioManager* audio) {
    UIWindow* wind = HubWindows::MessageWindow(parent, "LevelWind", "");
    dw->m_LevelWind = wind;
    GameObject& w = wind->GetGameObject();
    const KaiteiLevels levels;
    // Whole metres, so no depth falls between two bands.
    Slider* slider = UIBuilder::AddSlider(
        w, "LevelSlider", {0.0f, 0.0f, 700.0f, 60.0f}, static_cast<float>(levels.SliderMinValue()),
        static_cast<float>(levels.SliderMaxValue()), true, static_cast<float>(levels.SliderMinValue()));
    // Connected after the slider has its starting value, so PUB_LevelChange is not called while
    // the texts below are still unset.
    slider->OnValueChanged().AddListener([dw](float) { dw->PUB_LevelChange(); });
    dw->m_LevelSlider = slider;
    dw->m_LevelText = UIBuilder::AddText(w, "LevelText", {0.0f, 250.0f, 400.0f, 60.0f}, "", 40);
    dw->m_NanidText = UIBuilder::AddText(w, "NanidText", {0.0f, 170.0f, 600.0f, 60.0f}, "", 40);
    dw->m_StaminaText = UIBuilder::AddText(w, "StaminaText", {0.0f, 90.0f, 400.0f, 60.0f}, "", 36);
    dw->m_MonsterText = UIBuilder::AddText(w, "MonsterText", {0.0f, -120.0f, 800.0f, 160.0f}, "", 28);
    UIBuilder::AddButton(w, "PlayBtn", {-200.0f, -280.0f, 300.0f, 100.0f}, dw, "BTN_EventEXPlay2");
    HubWindows::CloseButton(*wind, audio, "やめる", 200.0f);
}

// A mode button that opens its window and, when the window did open, the mode the close button closes.
void ModeButton(GameObject& root, const std::string& name, UIRect rect, const std::string& label,
                std::function<void()> open, Ref<UIWindow> window, DungeonWindow* dw, int mode) {
    Button* button = UIBuilder::AddButton(root, name, rect, label);
    // The order matters: open may refuse, as BTN_BigOpen does below rank 70, and the window then
    // stays off. The test skips PUB_OpenMode in that case, so the mode stays 0, the sort button
    // stays hidden and BTN_Close still closes the whole selection. The window reference is copied
    // when the button is made, so it has to be set by then.
    button->OnClick().AddListener([open = std::move(open), window, dw, mode] {
        open();
        if (window && window->IsOn()) {
            dw->PUB_OpenMode(mode);
        }
    });
}

}  // namespace

DungeonWindow* DungeonWindowBuilder::Build(GameObject& parent, RadyManager& mng, AudioManager* audio) {
    // The controller stands on an always active holder, so that its set-up runs at scene start with
    // the window still closed.
    GameObject* holder = UIBuilder::Panel(parent, "DungeonWindow", FULL);
    auto* dw = holder->AddComponent<DungeonWindow>();
    UIWindow* wind = Window(*holder, "DungeonWind");
    GameObject& root = wind->GetGameObject();
    dw->m_ThisWind = wind;
    dw->m_RadyMng = &mng;

    auto* music = holder->AddComponent<AudioSource>();
    dw->m_BGMAudio = music;
    const char* const clips[] = {"Assets/30_Audio/BGM/Dungeon", "Assets/30_Audio/BGM/DungeonXmas",
                                 "Assets/30_Audio/BGM/DungeonNewYear"};
    // The clips follow the order noted at m_BGMs: normal, Christmas, New Year. The loop is bounded
    // by that array, so clips needs at least as many names.
    for (std::size_t c = 0; c < dw->m_BGMs.size(); ++c) {
        dw->m_BGMs[c] = std::make_shared<const AudioClip>(AudioClip{clips[c], 120.0f});
    }
    // Made before the mode windows and buttons, so both tiles lie behind them. The normal one
    // starts shown, and SetUp sets the same state.
    dw->m_NYearTileNormal = UIBuilder::Panel(root, "TileNormal", FULL);
    GameObject* tileNewYear = UIBuilder::Panel(root, "TileNewYear", FULL);
    tileNewYear->SetActive(false);
    dw->m_NYearTileExa = tileNewYear;

    // These come before the mode buttons because ModeButton copies the window references they set.
    BuildMain(root, dw);
    BuildEvent(root, dw);
    BuildBig(root, dw);
    BuildLabo(root, dw);
    BuildMugen(parent, root, dw);

    // The main button opens the world map once there is more than world 0, else world 0's list.
    Button* main =
        UIBuilder::AddButton(root, "MainBtn", {0.0f, 500.0f, 600.0f, 200.0f}, dw, "BTN_MainWorldOpen");
    // The flag is read at the press, by the same test as in BTN_MainWorldOpen, so the mode fits
    // the window that opened: 4 for the map, which hides the sort button, and 0 for world 0's
    // list, which shows it.
    main->OnClick().AddListener([dw] { dw->PUB_OpenMode(dw->m_MainDungeon[11] ? 4 : 0); });
    UIBuilder::AddText(main->GetGameObject(), "Text", {0.0f, 0.0f, 600.0f, 200.0f}, "メインダンジョン");
    ModeButton(
        root, "EventBtn", {0.0f, 280.0f, 600.0f, 200.0f}, "イベント", [dw] { dw->m_EventWind->TurnOn(); },
        dw->m_EventWind, dw, 1);
    ModeButton(
        root, "MugenBtn", {0.0f, 60.0f, 600.0f, 200.0f}, "無限ダンジョン", [dw] { dw->BTN_MugenOpen(); },
        dw->m_MugenWind, dw, 2);
    // ModeButton returns nothing, so its button is found again by name; the name has to match the
    // one passed just above, as the result is dereferenced directly.
    GameObject& mugenBtn = *root.FindChild("MugenBtn");
    dw->m_MugenLockAlp = mugenBtn.AddComponent<CanvasGroup>();
    dw->m_MugenLock = LockMark(mugenBtn, {0.0f, 0.0f, 600.0f, 200.0f});
    // Kept apart from the progress lock, so either cover can be shown or hidden without touching
    // the other.
    dw->m_MugenMenteLock = Mark(mugenBtn, "MenteLock", {0.0f, 0.0f, 600.0f, 200.0f}, "ui/mente");
    ModeButton(
        root, "BigBtn", {0.0f, -160.0f, 600.0f, 200.0f}, "ビッグダンジョン", [dw] { dw->BTN_BigOpen(); },
        dw->m_BigWind, dw, 3);
    GameObject& bigBtn = *root.FindChild("BigBtn");
    dw->m_BigLockAlp = bigBtn.AddComponent<CanvasGroup>();
    dw->m_BigLock = LockMark(bigBtn, {0.0f, 0.0f, 600.0f, 200.0f});
    ModeButton(
        root, "LaboBtn", {0.0f, -380.0f, 600.0f, 200.0f}, "研究所", [dw] { dw->m_LaboWind->TurnOn(); },
        dw->m_LaboWind, dw, 5);
    // One close button serves the modes through m_OpenMode. At y -850 and 100 high it reaches up
    // to -800, while EVENT_VIEW ends at 90 - 870 = -780, so the event list stops 20 above it.
    UIBuilder::AddButton(root, "CloseBtn", {0.0f, -850.0f, 300.0f, 100.0f}, dw, "BTN_Close");
    dw->m_SortBtn =
        &UIBuilder::AddButton(root, "SortBtn", {400.0f, -850.0f, 200.0f, 100.0f}, dw, "BTN_DungeonSort")
             ->GetGameObject();

    // The seasonal objects of the Christmas and New Year events.
    dw->m_XmasObj = Mark(root, "XmasObj", {0.0f, 800.0f, 1080.0f, 200.0f}, "ui/xmas");
    dw->m_XmasBtn =
        &UIBuilder::AddButton(root, "XmasBtn", {-400.0f, 800.0f, 200.0f, 100.0f}, "X'mas")->GetGameObject();
    dw->m_XmasBtn->SetActive(false);
    dw->m_NYearObj = Mark(root, "NYearObj", {0.0f, 800.0f, 1080.0f, 200.0f}, "ui/newyear");
    dw->m_NYearBtn =
        &UIBuilder::AddButton(root, "NYearBtn", {400.0f, 800.0f, 200.0f, 100.0f}, "お正月")->GetGameObject();
    dw->m_NYearBtn->SetActive(false);

    // The mode windows open over the mode buttons and the seasonal marks; the close and sort buttons,
    // which act on the open mode, stay over them.
    for (const char* top : {"MainWorldWind", "MainStageWind", "EventWind", "BigWind", "LaboWind", "MugenWind",
                            "CloseBtn", "SortBtn"}) {
        if (GameObject* over = root.FindChild(top)) {
            // Each is moved to the last place in turn, so the list reads from bottom to top. The
            // stage list comes after the map and so covers it, which fits BTN_Close closing the
            // list first. A name without a child is skipped.
            over->SetSiblingIndex(root.ChildCount() - 1);
        }
    }

    // The check windows go on the outer parent after the holder, so they lie over the whole
    // selection and are not part of the reordering above. Each gets its own play handler, as the
    // launch differs by mode.
    dw->m_EXMainCheckWind = CheckWindow(parent, "EXMainCheckWind", dw, "BTN_MainEXPlay", audio,
                                        dw->m_EXMainCheckDnText, dw->m_EXMainCheckRuleText);
    dw->m_EXEventCheckWind = CheckWindow(parent, "EXEventCheckWind", dw, "BTN_EventEXPlay", audio,
                                         dw->m_EXEventCheckDnText, dw->m_EXEventCheckRuleText);
    dw->m_EXBigCheckWind = CheckWindow(parent, "EXBigCheckWind", dw, "BTN_BigEXPlay", audio,
                                       dw->m_BigCheckDnText, dw->m_BigCheckRuleText);
    dw->m_EXLaboCheckWind = CheckWindow(parent, "EXLaboCheckWind", dw, "BTN_LaboEXPlay", audio,
                                        dw->m_LaboCheckDnText, dw->m_LaboCheckRuleText);
    BuildKaitei(parent, dw, audio);

    UIWindow* replay = HubWindows::MessageWindow(parent, "ReplayWind", "");
    dw->m_ReplayWind = replay;
    dw->m_ReplayText =
        UIBuilder::AddText(replay->GetGameObject(), "Text", {0.0f, 100.0f, 800.0f, 60.0f}, "", 40);
    UIBuilder::AddButton(replay->GetGameObject(), "PlayBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, dw,
                         "BTN_ReplayExec");
    HubWindows::CloseButton(*replay, audio, "やめる", 200.0f);
    // The host object for this button belongs to the home manager and may be absent; the replay
    // window is built either way.
    if (GameObject* replayBtn = mng.m_RePlayBtn.Get()) {
        UIBuilder::AddButton(*replayBtn, "Btn", {0.0f, 0.0f, 300.0f, 100.0f}, dw, "BTN_Replay");
    }
    return dw;
}

}  // namespace dg
