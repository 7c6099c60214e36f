/*
 * Turns the saved clear flags and the guild rank into what the dungeon selection shows, and then
 * answers its open, close, sort and tab presses. Start runs SetUp, which loads the main flags
 * first because the sealed land, some events and the endless mode are gated by them. After that
 * m_OpenMode links the handlers: PUB_OpenMode sets it when a page opens, and BTN_Close and
 * BTN_DungeonSort read it to choose the window or list they act on. Sort modes and tab states are
 * saved at the press that changes them.
 */
#include "activities/dungeon/DungeonWindow.h"

#include <string>

#include "activities/content/KaiteiLevels.h"
#include "activities/dungeon/DungeonWidgets.h"
#include "core/DungeonData.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Scrollbar.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using W = DungeonWidgets;

// The dungeon whose clear counts as clearing the world. The first six stand one below the next
// world's entry in WORLD_FIRST (world 0 ends at 11, world 1 starts at 12), so the two tables must
// change together.
constexpr int WORLD_CLEARED_BY[DungeonWindow::WORLDS] = {11, 20, 29, 38, 47, 56, 62};
constexpr int SEALED_LAND = 6;
constexpr int BIG_RANK = 70;
constexpr int MAJIN_RANK = 100;
// Event levels 3 to 5 wait for main dungeon 9 and level 6 waits for MAJIN_RANK; any other level is
// open from the start.
constexpr int LEVELS_BY_MAIN9_FIRST = 3, LEVELS_BY_MAIN9_LAST = 5, LEVEL_MAJIN = 6;
constexpr const char* MAIN_KEY = "KeyMainDgn";
constexpr const char* EVENT_KEY = "KeyEventDgn";
constexpr const char* BIG_KEY = "KeyBigDgn";
constexpr const char* LABO_KEY = "KeyLaboDgn";
constexpr const char* MAIN_SORT_KEY = "KeyDgnSort1";
constexpr const char* EVENT_SORT_KEY = "KeyDgnSort2";
constexpr const char* BIG_SORT_KEY = "KeyDgnSort4";

void Lock(GameObject* lock, Button* play, bool open) {
    W::Show(lock, !open);
    if (play != nullptr) {
        play->SetInteractable(open);
    }
}

}  // namespace

void DungeonWindow::Awake() {
    // The builder's buttons refer to their handlers by these strings, so a renamed handler has to
    // change in both places.
    RegisterHandler("PUB_OpenMode", &DungeonWindow::PUB_OpenMode);
    RegisterHandler("BTN_Close", &DungeonWindow::BTN_Close);
    RegisterHandler("BTN_MainWorldOpen", &DungeonWindow::BTN_MainWorldOpen);
    RegisterHandler("BTN_MainMapOpen", &DungeonWindow::BTN_MainMapOpen);
    RegisterHandler("BTN_BigOpen", &DungeonWindow::BTN_BigOpen);
    RegisterHandler("BTN_DungeonSort", &DungeonWindow::BTN_DungeonSort);
    RegisterHandler("BTN_TabOpen", &DungeonWindow::BTN_TabOpen);
    RegisterHandler("BTN_SelectMainStage", &DungeonWindow::BTN_SelectMainStage);
    RegisterHandler("BTN_SelectEventStage", &DungeonWindow::BTN_SelectEventStage);
    RegisterHandler("BTN_SelectBigStage", &DungeonWindow::BTN_SelectBigStage);
    RegisterHandler("BTN_SelectLaboStage", &DungeonWindow::BTN_SelectLaboStage);
    RegisterHandler("BTN_MainEXPlay", &DungeonWindow::BTN_MainEXPlay);
    RegisterHandler("BTN_EventEXPlay", &DungeonWindow::BTN_EventEXPlay);
    RegisterHandler("BTN_EventEXPlay2", &DungeonWindow::BTN_EventEXPlay2);
    RegisterHandler("BTN_BigEXPlay", &DungeonWindow::BTN_BigEXPlay);
    RegisterHandler("BTN_LaboEXPlay", &DungeonWindow::BTN_LaboEXPlay);
    RegisterHandler("BTN_MugenDungeon", &DungeonWindow::BTN_MugenDungeon);
    RegisterHandler("BTN_MugenOpen", &DungeonWindow::BTN_MugenOpen);
    RegisterHandler("BTN_Replay", &DungeonWindow::BTN_Replay);
    RegisterHandler("BTN_ReplayExec", &DungeonWindow::BTN_ReplayExec);
    RegisterHandler("PUB_LevelChange", &DungeonWindow::PUB_LevelChange);
    if (m_Monsters.empty()) {
        m_Monsters = KaiteiLevels().Levels();
    }
}

void DungeonWindow::Start() {
    // The builder fills the widget lists after adding this component, and SetUp has to find them
    // filled.
    SetUp();
}

void DungeonWindow::SetUp() {
    SaveFile& save = Platform::Save();
    m_MainSortMode = save.GetBool(MAIN_SORT_KEY, false);
    m_EventSortMode = save.GetBool(EVENT_SORT_KEY, false);
    m_BigSortMode = save.GetBool(BIG_SORT_KEY, false);
    W::Show(m_NYearTileNormal, true);
    W::Show(m_NYearTileExa, false);

    // Going upwards matters: a stage's visibility and lock read the flags one and two places below
    // it, loaded by earlier passes.
    for (int i = 0; i < MAIN_NUM; ++i) {
        const auto at = static_cast<std::size_t>(i);
        m_MainDungeon[at] = save.GetBool(MAIN_KEY + std::to_string(i), false);
        W::Show(W::At(m_MainClear, i), m_MainDungeon[at]);
        bool first = false;
        bool second = false;
        for (int f : WORLD_FIRST) {
            first = first || i == f;
            second = second || i == f + 1;
        }
        if (first) {
            W::Show(W::At(m_MainPanel, i), true);  // the first dungeon of a world is never locked
        } else {
            // A stage is listed once the stage two before it is cleared, and playable once the one
            // before it is. With 12 cleared and 13 not, 13 is open, 14 is listed but locked and 15
            // stays hidden. For a world's second stage the test stops at second, so it does not
            // read into the world before, or below index 0 for stage 1.
            W::Show(W::At(m_MainPanel, i), second || m_MainDungeon[at - 2]);
            Lock(W::At(m_MainLock, i), W::At(m_MainBtn, i), m_MainDungeon[at - 1]);
        }
    }
    SortMain();
    for (int w = 0; w < WORLDS; ++w) {
        W::Show(W::At(m_MainWorldClear, w), m_MainDungeon[static_cast<std::size_t>(WORLD_CLEARED_BY[w])]);
    }
    // World 0's dungeon 11 is not tested here; BTN_MainWorldOpen already asks for it before it
    // shows the map.
    bool sealedOpen = true;
    for (int d : {20, 29, 38, 47, 56}) {
        sealedOpen = sealedOpen && m_MainDungeon[static_cast<std::size_t>(d)];
    }
    if (sealedOpen) {
        if (Text* title = m_FuinText.Get()) {
            title->SetText("封印の大地");
        }
        if (CanvasGroup* alpha = m_FuinAlpa.Get()) {
            alpha->SetAlpha(1.0f);
        }
        if (Image* image = m_FuinMat.Get()) {
            image->SetMaterialKey({});
        }
    }
    for (const Ref<GameObject>& group : m_MainTgtList) {
        W::Show(group, false);
    }

    // Without a manager the rank counts as 1, which keeps level 6 events locked.
    const int rank = m_RadyMng ? m_RadyMng->PUB_GetRank() : 1;
    for (int j = 0; j < EVENT_NUM; ++j) {
        const auto at = static_cast<std::size_t>(j);
        m_EventDungeon[at] = save.GetBool(EVENT_KEY + std::to_string(j), false);
        W::Show(W::At(m_EventClear, j), m_EventDungeon[at]);
        const int level = m_Tables.m_EventLevel[at];
        bool open = true;
        if (level >= LEVELS_BY_MAIN9_FIRST && level <= LEVELS_BY_MAIN9_LAST) {
            open = m_MainDungeon[9];
        } else if (level == LEVEL_MAJIN) {
            open = rank >= MAJIN_RANK;
        }
        Lock(W::At(m_EventLock, j), W::At(m_EventBtn, j), open);
        W::Show(W::At(m_EventPanel, j), false);  // the panels come with the day's events
    }
    if (m_EventSortMode) {
        SortEvent();
    }
    W::Show(m_TabRootObj, false);

    W::Show(m_MugenLock, !m_MainDungeon[11]);
    if (CanvasGroup* alpha = m_MugenLockAlp.Get()) {
        alpha->SetAlpha(m_MainDungeon[11] ? 1.0f : 0.5f);
    }
    W::Show(m_MugenMenteLock, false);

    const bool bigLocked = save.GetInt("KeyRank", 1) < BIG_RANK;
    W::Show(m_BigLock, bigLocked);
    if (CanvasGroup* alpha = m_BigLockAlp.Get()) {
        alpha->SetAlpha(bigLocked ? 0.5f : 1.0f);
    }
    for (int k = 0; k < BIG_NUM; ++k) {
        const auto at = static_cast<std::size_t>(k);
        m_BigDungeon[at] = save.GetBool(BIG_KEY + std::to_string(k), false);
        W::Show(W::At(m_BigClear, k), m_BigDungeon[at]);
        // A stage shows when it or the one before it is cleared: with only 0 cleared, 1 appears
        // and 2 stays hidden. The k == 0 test must come first, since at - 1 would wrap round for
        // stage 0.
        W::Show(W::At(m_BigPanel, k), k == 0 || m_BigDungeon[at] || m_BigDungeon[at - 1]);
    }
    if (m_BigSortMode) {
        SortBig();
    }
    for (int l = 0; l < LABO_NUM; ++l) {
        m_LaboDungeon[static_cast<std::size_t>(l)] = save.GetBool(LABO_KEY + std::to_string(l), false);
        W::Show(W::At(m_LaboClear, l), m_LaboDungeon[static_cast<std::size_t>(l)]);
    }
    if (Scrollbar* bar = m_MainWorldMapscrollBar.Get()) {
        bar->SetValue(0.0f);
    }
}

void DungeonWindow::SortMain() {
    // Each handle moves within its own world's list; positions past a list's end land at its end.
    for (int p = 0; p < MAIN_NUM; ++p) {
        // Ascending, world 1's stages 12 to 20 get positions past its nine places, so each in turn
        // goes to the end and they finish in order.
        if (GameObject* handle = W::At(m_MainSort, m_MainSortMode ? MAIN_NUM - 1 - p : p)) {
            handle->SetSiblingIndex(static_cast<std::size_t>(p));
        }
    }
}

void DungeonWindow::SortEvent() {
    // The event list's first two children are not panels.
    const int n = static_cast<int>(m_EventSortDown.size());
    for (int k = 0; k < n; ++k) {
        // Both lists hold the handles in ascending order, so the reversed mode reads its list from
        // the back: of five tabs, tab 4 goes to child 2 and tab 0 to child 6.
        GameObject* handle = m_EventSortMode ? W::At(m_EventSortDown, n - 1 - k) : W::At(m_EventSortUp, k);
        if (handle != nullptr) {
            handle->SetSiblingIndex(static_cast<std::size_t>(k + 2));
        }
    }
    StackTabs();
}

void DungeonWindow::SortBig() {
    for (int p = 0; p < BIG_NUM; ++p) {
        if (GameObject* handle = W::At(m_BigSort, m_BigSortMode ? BIG_NUM - 1 - p : p)) {
            handle->SetSiblingIndex(static_cast<std::size_t>(p));
        }
    }
}

void DungeonWindow::ShowMes(const std::string& mes) const {
    if (RadyManager* mng = m_RadyMng.Get()) {
        mng->PUB_ShowMes(mes);
    }
}

void DungeonWindow::PUB_Open() {
    W::Show(m_SortBtn, false);
    W::TurnOn(m_ThisWind);
}

void DungeonWindow::PUB_OpenMode(int id) {
    // The stored mode is the id plus one, leaving 0 for no open mode, which id -1 restores. Big is
    // id 3 and so case 4 in BTN_Close and BTN_DungeonSort. The sort button shows just for the
    // lists that BTN_DungeonSort can turn round.
    m_OpenMode = id + 1;
    // Left at 5, BTN_Close would fall to its default and close nothing.
    if (id == 4) {
        m_OpenMode = 1;  // the world map closes like the main list
        W::Show(m_SortBtn, false);
    } else if (id == 0 || id == 1 || id == 3) {
        W::Show(m_SortBtn, true);
    } else if (id == 2 || id == 5 || id == -1) {
        W::Show(m_SortBtn, false);
    }
}

void DungeonWindow::BTN_Close() {
    W::Show(m_SortBtn, false);
    switch (m_OpenMode) {
        case 0:
            W::TurnOff(m_ThisWind);
            return;
        case 1: {
            // Both windows are on when the list was opened from the map, so one press goes back
            // one step.
            if (W::IsOn(m_MainWorldWind) && W::IsOn(m_MainStageWind)) {
                W::TurnOff(m_MainStageWind);  // back to the map, still in the main mode
                return;
            }
            // World 0's list can stand without the map, as BTN_MainWorldOpen opens it before
            // dungeon 11 is cleared.
            const bool listOnly = !W::IsOn(m_MainWorldWind) && W::IsOn(m_MainStageWind);
            m_OpenMode = 0;
            W::TurnOff(listOnly ? m_MainStageWind : m_MainWorldWind);
            return;
        }
        case 2:
        case 3:
        case 4:
        case 6: {
            // The window is picked while m_OpenMode still holds the mode; resetting it first would
            // select m_LaboWind every time.
            const Ref<UIWindow>& mode = m_OpenMode == 2   ? m_EventWind
                                        : m_OpenMode == 3 ? m_MugenWind
                                        : m_OpenMode == 4 ? m_BigWind
                                                          : m_LaboWind;
            m_OpenMode = 0;
            W::TurnOff(mode);
            return;
        }
        default:
            return;
    }
}

void DungeonWindow::BTN_MainWorldOpen() {
    if (m_MainDungeon[11]) {
        W::TurnOn(m_MainWorldWind);
        return;
    }
    DungeonData::m_World = 0;
    W::Show(W::At(m_MainTgtList, 0), true);
    W::TurnOn(m_MainStageWind);
}

void DungeonWindow::BTN_MainMapOpen(int id) {
    // All groups go off first, so at most one world's stages show; a bad id or the closed sealed
    // land leaves them all off.
    for (const Ref<GameObject>& group : m_MainTgtList) {
        W::Show(group, false);
    }
    if (id < 0 || id >= WORLDS) {
        return;
    }
    if (id == SEALED_LAND && m_FuinAlpa && m_FuinAlpa->Alpha() < 1.0f) {
        ShowMes("全大地をクリアすることで解放されます");
        return;
    }
    DungeonData::m_World = id;
    W::Show(W::At(m_MainTgtList, id), true);
    W::TurnOn(m_MainStageWind);
}

void DungeonWindow::BTN_BigOpen() {
    if (m_RadyMng && m_RadyMng->PUB_GetRank() < BIG_RANK) {
        ShowMes("<size=50>ギルドランクが70以上必要です！</size>");
        return;
    }
    W::TurnOn(m_BigWind);
}

void DungeonWindow::BTN_DungeonSort() {
    SaveFile& save = Platform::Save();
    switch (m_OpenMode) {
        case 4:
            m_BigSortMode = !m_BigSortMode;
            save.SetBool(BIG_SORT_KEY, m_BigSortMode);
            SortBig();
            return;
        case 2:
            m_EventSortMode = !m_EventSortMode;
            save.SetBool(EVENT_SORT_KEY, m_EventSortMode);
            SortEvent();
            return;
        case 1:
            m_MainSortMode = !m_MainSortMode;
            save.SetBool(MAIN_SORT_KEY, m_MainSortMode);
            SortMain();
            return;
        default:
            return;
    }
}

void DungeonWindow::BTN_TabOpen(int i) {
    Image* icon = W::At(m_TabBtnIcon, i);
    if (icon == nullptr) {
        return;
    }
    // The icon's enabled flag is itself the tab's open state; there is no separate field for it.
    const bool open = !icon->Enabled();
    icon->SetEnabled(open);
    W::Show(W::At(m_TabBodys, i), open);
    Platform::Save().SetBool("KeyDgnTab" + std::to_string(i), open);
    StackTabs();
}

}  // namespace dg
