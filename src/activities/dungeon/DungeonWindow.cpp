#include "activities/dungeon/DungeonWindow.h"

#include <string>

#include "core/Common.h"
#include "core/DungeonData.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr int MODE_MAIN = 0;
constexpr int JOBS = 5;
constexpr int WORLD_CLEARED_BY[DungeonWindow::WORLDS] = {11, 20, 29, 38, 47, 56, 62};
constexpr int SEALED_LAND = 6;
constexpr const char* MAIN_KEY = "KeyMainDgn";
constexpr const char* SORT_KEY = "KeyDgnSort1";

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

template <class T>
T* At(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

bool IsOn(const Ref<UIWindow>& window) {
    return window && window->IsOn();
}

}  // namespace

void DungeonWindow::Awake() {
    RegisterHandler("PUB_OpenMode", &DungeonWindow::PUB_OpenMode);
    RegisterHandler("BTN_Close", &DungeonWindow::BTN_Close);
    RegisterHandler("BTN_MainWorldOpen", &DungeonWindow::BTN_MainWorldOpen);
    RegisterHandler("BTN_MainMapOpen", &DungeonWindow::BTN_MainMapOpen);
    RegisterHandler("BTN_DungeonSort", &DungeonWindow::BTN_DungeonSort);
    RegisterHandler("BTN_SelectMainStage", &DungeonWindow::BTN_SelectMainStage);
    RegisterHandler("BTN_MainEXPlay", &DungeonWindow::BTN_MainEXPlay);
    RegisterHandler("BTN_Replay", &DungeonWindow::BTN_Replay);
    RegisterHandler("BTN_ReplayExec", &DungeonWindow::BTN_ReplayExec);
}

void DungeonWindow::Start() {
    SetUp();
}

void DungeonWindow::SetUp() {
    SaveFile& save = Platform::Save();
    m_MainSortMode = save.GetBool(SORT_KEY, false);
    for (int i = 0; i < MAIN_NUM; ++i) {
        m_MainDungeon[static_cast<std::size_t>(i)] = save.GetBool(MAIN_KEY + std::to_string(i), false);
        Show(At(m_MainClear, i), m_MainDungeon[static_cast<std::size_t>(i)]);
        bool first = false;
        bool second = false;
        for (int f : WORLD_FIRST) {
            first = first || i == f;
            second = second || i == f + 1;
        }
        if (first) {
            // The first dungeon of a world is never locked.
            Show(At(m_MainPanel, i), true);
        } else {
            Show(At(m_MainPanel, i), second || m_MainDungeon[static_cast<std::size_t>(i - 2)]);
            const bool open = m_MainDungeon[static_cast<std::size_t>(i - 1)];
            Show(At(m_MainLock, i), !open);
            if (Button* play = At(m_MainBtn, i)) {
                play->SetInteractable(open);
            }
        }
    }
    SortMain();
    for (int w = 0; w < WORLDS; ++w) {
        Show(At(m_MainWorldClear, w), m_MainDungeon[static_cast<std::size_t>(WORLD_CLEARED_BY[w])]);
    }
    m_FuinIsOpen = true;
    for (int d : {20, 29, 38, 47, 56}) {
        m_FuinIsOpen = m_FuinIsOpen && m_MainDungeon[static_cast<std::size_t>(d)];
    }
    if (m_FuinIsOpen) {
        if (Text* title = m_FuinText.Get()) {
            title->SetText("封印の大地");
        }
        Show(m_FuinOpen, true);
    }
    for (const Ref<GameObject>& group : m_MainTgtList) {
        Show(group, false);
    }
}

void DungeonWindow::SortMain() {
    for (int p = 0; p < MAIN_NUM; ++p) {
        if (GameObject* handle = At(m_MainSort, m_MainSortMode ? MAIN_NUM - 1 - p : p)) {
            handle->SetSiblingIndex(static_cast<std::size_t>(p));
        }
    }
}

void DungeonWindow::PUB_Open() {
    Show(m_SortBtn, false);
    if (UIWindow* w = m_ThisWind.Get()) {
        w->TurnOn();
    }
}

void DungeonWindow::PUB_OpenMode(int id) {
    m_OpenMode = id + 1;
    if (id == 4) {
        m_OpenMode = 1;
        Show(m_SortBtn, false);
    } else if (id == 0 || id == 1 || id == 3) {
        Show(m_SortBtn, true);
    } else if (id == 2 || id == 5 || id == -1) {
        Show(m_SortBtn, false);
    }
}

void DungeonWindow::PUB_SetEventData(DateTime) {
    // The event panels, tabs and seasonal objects come with the event mode.
}

void DungeonWindow::PUB_MugenMente() {
    // The endless dungeon's maintenance lock comes with the endless window.
}

void DungeonWindow::BTN_Close() {
    Show(m_SortBtn, false);
    if (m_OpenMode == 0) {
        if (UIWindow* w = m_ThisWind.Get()) {
            w->TurnOff();
        }
    } else if (m_OpenMode == 1) {
        if (IsOn(m_MainWorldWind) && IsOn(m_MainStageWind)) {
            m_MainStageWind->TurnOff();
            return;
        }
        UIWindow* target =
            !IsOn(m_MainWorldWind) && IsOn(m_MainStageWind) ? m_MainStageWind.Get() : m_MainWorldWind.Get();
        m_OpenMode = 0;
        if (target != nullptr) {
            target->TurnOff();
        }
    }
}

void DungeonWindow::BTN_MainWorldOpen() {
    if (m_MainDungeon[11]) {
        if (UIWindow* map = m_MainWorldWind.Get()) {
            map->TurnOn();
        }
        return;
    }
    DungeonData::m_World = 0;
    Show(At(m_MainTgtList, 0), true);
    if (UIWindow* list = m_MainStageWind.Get()) {
        list->TurnOn();
    }
}

void DungeonWindow::BTN_MainMapOpen(int id) {
    for (const Ref<GameObject>& group : m_MainTgtList) {
        Show(group, false);
    }
    if (id == SEALED_LAND && !m_FuinIsOpen) {
        if (RadyManager* mng = m_RadyMng.Get()) {
            mng->PUB_ShowMes("全大地をクリアすることで解放されます");
        }
        return;
    }
    DungeonData::m_World = id;
    Show(At(m_MainTgtList, id), true);
    if (UIWindow* list = m_MainStageWind.Get()) {
        list->TurnOn();
    }
}

void DungeonWindow::BTN_DungeonSort() {
    if (m_OpenMode != 1) {
        return;  // the event and big lists come with their modes
    }
    m_MainSortMode = !m_MainSortMode;
    Platform::Save().SetBool(SORT_KEY, m_MainSortMode);
    SortMain();
}

void DungeonWindow::BTN_SelectMainStage(int id) {
    if (id < 0 || id >= MAIN_NUM) {
        return;
    }
    const auto i = static_cast<std::size_t>(id);
    if (Text* name = m_EXMainCheckDnText.Get()) {
        name->SetText(std::string(Common::STR_STAGE_NAME[i][MODE_MAIN]));
    }
    if (Text* rule = m_EXMainCheckRuleText.Get()) {
        const int r = m_Tables.m_MainDnjeonRule[i];
        rule->SetText(r >= 0 && r < static_cast<int>(Common::STR_BIGDN_RULE.size())
                          ? std::string(Common::STR_BIGDN_RULE[static_cast<std::size_t>(r)])
                          : std::string());
    }
    m_DnIdx = id;
    if (UIWindow* check = m_EXMainCheckWind.Get()) {
        check->TurnOn();
    }
}

std::string DungeonWindow::MainPartyRefusal(int rule) const {
    const RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return {};
    }
    const auto& party = mng->m_PartyDatas[static_cast<std::size_t>(mng->m_PartySlot)];
    if (rule == static_cast<int>(EN_DUNGEON_RULE::EN04_JOB_ALL)) {
        std::array<int, JOBS> count{};
        for (const CharcterDataPtr& member : party) {
            if (member->m_Job >= 0 && member->m_Job < JOBS &&
                ++count[static_cast<std::size_t>(member->m_Job)] > 1) {
                return "パーティーに同一職業のキャラがいるため、\n挑戦できません！";
            }
        }
    }
    return {};
}

bool DungeonWindow::StaminaOk(int cost) const {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr) {
        return false;
    }
    if (mng->PUB_GetStamina() >= cost) {
        return true;
    }
    if (mng->PUB_GetMaxStamina() < cost) {
        mng->PUB_ShowMes("最大スタミナ数が足りてないため、\nこのダンジョンには挑戦できません！");
    } else {
        mng->PUB_StaminaEmpty();
    }
    return false;
}

void DungeonWindow::BTN_MainEXPlay() {
    RadyManager* mng = m_RadyMng.Get();
    if (mng == nullptr || m_DnIdx < 0 || m_DnIdx >= MAIN_NUM) {
        return;
    }
    const auto i = static_cast<std::size_t>(m_DnIdx);
    const int rule = m_Tables.m_MainDnjeonRule[i];
    // A replay can come here with an empty place: the party error, before any other test.
    for (const CharcterDataPtr& member : mng->m_PartyDatas[static_cast<std::size_t>(mng->m_PartySlot)]) {
        if (!member) {
            if (UIWindow* error = mng->m_PartyErrorWind.Get()) {
                error->TurnOn();
            }
            return;
        }
    }
    const std::string refusal = MainPartyRefusal(rule);
    if (!refusal.empty()) {
        mng->PUB_ShowMes(refusal);
        return;
    }
    const int cost = m_Tables.m_Stamina[i][MODE_MAIN];
    if (!StaminaOk(cost)) {
        return;
    }
    DungeonData::m_Dungeon = MODE_MAIN;
    DungeonData::m_StageIdx = m_DnIdx;
    DungeonData::m_Rule = rule;
    DungeonData::m_BigMonsterIdx = m_Tables.m_MainDungeonMonsterIdx[i];
    DungeonData::m_BigStageIdx = m_Tables.m_MainDungeonStageIdx[i];
    mng->PUB_RadyPartyData(m_Tables.m_Stamina[static_cast<std::size_t>(DungeonData::m_StageIdx)][MODE_MAIN],
                           rule == static_cast<int>(EN_DUNGEON_RULE::EN07_NOEF_WEPON));
}

void DungeonWindow::BTN_Replay() {
    if (DungeonData::m_StageIdx < 0 || DungeonData::m_StageIdx >= Common::STAGE_ROWS ||
        DungeonData::m_Dungeon < 0 || DungeonData::m_Dungeon >= Common::STAGE_COLUMNS) {
        return;
    }
    m_DnIdx = DungeonData::m_StageIdx;
    if (Text* text = m_ReplayText.Get()) {
        text->SetText(std::string(Common::STR_STAGE_NAME[static_cast<std::size_t>(DungeonData::m_StageIdx)]
                                                        [static_cast<std::size_t>(DungeonData::m_Dungeon)]));
    }
    if (UIWindow* w = m_ReplayWind.Get()) {
        w->TurnOn();
    }
}

void DungeonWindow::BTN_ReplayExec() {
    // The replay skips the selection's gates; the other modes' launches come with their windows.
    if (DungeonData::m_Dungeon == MODE_MAIN) {
        BTN_MainEXPlay();
    }
}

}  // namespace dg
