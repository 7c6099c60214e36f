#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/content/DungeonTables.h"
#include "hub/ports/IDungeonWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Button;
class GameObject;
class RadyManager;
class Text;
class UIWindow;

// The home scene's dungeon selection. Built so far: the main dungeons on their seven worlds (what is
// cleared, visible and playable), the world map, the check window, the launch with its party and
// stamina tests and the replay of a main run.
class DungeonWindow : public Component, public IDungeonWindow {
public:
    static constexpr int MAIN_NUM = DungeonTables::MAIN_NUM;
    static constexpr int WORLDS = 7;
    // The first main dungeon of each world; the sixth world (index 6) is the sealed land.
    static constexpr std::array<int, WORLDS> WORLD_FIRST{0, 12, 21, 30, 39, 48, 57};

    void Awake() override;
    void Start() override;

    // IDungeonWindow
    void PUB_Open() override;
    void PUB_SetEventData(DateTime time) override;
    void PUB_MugenMente() override;
    void BTN_Close() override;

    void PUB_OpenMode(int id);
    void BTN_MainWorldOpen();
    void BTN_MainMapOpen(int id);
    void BTN_DungeonSort();
    void BTN_SelectMainStage(int id);
    void BTN_MainEXPlay();
    void BTN_Replay();
    void BTN_ReplayExec();

    // The set-up at scene start (main dungeons, worlds and the sealed land).
    void SetUp();

    // ---- Scene references
    std::vector<Ref<GameObject>> m_MainPanel, m_MainClear, m_MainLock, m_MainSort;
    std::vector<Ref<Button>> m_MainBtn;
    std::vector<Ref<GameObject>> m_MainWorldClear, m_MainTgtList;
    Ref<UIWindow> m_MainWorldWind, m_MainStageWind, m_ThisWind;
    Ref<GameObject> m_SortBtn;
    Ref<Text> m_FuinText;
    Ref<GameObject> m_FuinOpen;  // shown once the sealed land is open
    Ref<UIWindow> m_EXMainCheckWind;
    Ref<Text> m_EXMainCheckDnText, m_EXMainCheckRuleText;
    Ref<UIWindow> m_ReplayWind;
    Ref<Text> m_ReplayText;
    Ref<RadyManager> m_RadyMng;

    // ---- State
    std::array<bool, MAIN_NUM> m_MainDungeon{};
    bool m_MainSortMode = false;
    bool m_FuinIsOpen = false;
    int m_OpenMode = 0;
    int m_DnIdx = 0;
    DungeonTables m_Tables;

private:
    // The party test of a rule; the toast of the first refusal, or empty when the party may go.
    [[nodiscard]] std::string MainPartyRefusal(int rule) const;
    // The stamina test; false when the launch ends here.
    [[nodiscard]] bool StaminaOk(int cost) const;
    void SortMain();
};

}  // namespace dg
