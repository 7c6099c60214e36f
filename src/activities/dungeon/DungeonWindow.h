#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "activities/content/DungeonTables.h"
#include "activities/content/ST_MNDATAS.h"
#include "activities/dungeon/DungeonPartyRule.h"
#include "activities/dungeon/ST_CATEGORY_DUN.h"
#include "hub/ports/IDungeonWindow.h"
#include "hub/ports/ISuikaShopWindow.h"
#include "hub/ports/Port.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/UIRect.h"
#include "platform/services/AudioClip.h"

namespace dg {

class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RadyManager;
class Scrollbar;
class Slider;
class Text;
class UIWindow;
struct BackendError;
struct LeaderboardResult;

// The home scene's dungeon selection: the five modes with what is cleared, visible and playable, the
// dated events on the game clock with their tabs and seasonal objects, the check windows and the
// launches with their party and stamina tests, the replay, the endless ranking and the undersea depth.
class DungeonWindow : public Component, public IDungeonWindow {
public:
    static constexpr int MAIN_NUM = DungeonTables::MAIN_NUM;
    static constexpr int EVENT_NUM = DungeonTables::EVENT_NUM;
    // The event list's view: from the top of the screen down to the close and sort buttons.
    static constexpr UIRect EVENT_VIEW{0.0f, 90.0f, 1080.0f, 1740.0f};
    static constexpr int BIG_NUM = DungeonTables::BIG_NUM;
    static constexpr int LABO_NUM = DungeonTables::LABO_NUM;
    static constexpr int KAITEI_NUM = DungeonTables::KAITEI_NUM;
    static constexpr int WORLDS = 7;
    static constexpr int RANK_PLACES = 10;
    // The event dungeon that is the undersea cave, and the one that brings the Christmas objects.
    static constexpr int KAITEI_EVENT = 22;
    static constexpr int XMAS_EVENT = 26;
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
    void BTN_BigOpen();
    void BTN_DungeonSort();
    void BTN_TabOpen(int i);

    void BTN_SelectMainStage(int id);
    void BTN_SelectEventStage(int id);
    void BTN_SelectBigStage(int id);
    void BTN_SelectLaboStage(int id);
    void BTN_MainEXPlay();
    void BTN_EventEXPlay();
    void BTN_EventEXPlay2();
    void BTN_BigEXPlay();
    void BTN_LaboEXPlay();
    void BTN_MugenDungeon(int id);
    void BTN_Replay();
    void BTN_ReplayExec();

    void BTN_MugenOpen();
    // The ranking's requests, one after the other, and their answers.
    void GetLeaderboard();
    void OnGetLeaderboardSuccess(const LeaderboardResult& result);
    void OnGetLeaderboardFailure(const BackendError& error);
    void GetLeaderboardAroundPlayer();
    void OnGetLeaderboardAroundPlayerSuccess(const LeaderboardResult& result);
    void OnGetLeaderboardAroundPlayerFailure(const BackendError& error);

    void LimitEventInit();
    void PUB_LevelChange();
    // The depth level of a slider value: the bands in order, bounds included; anything else is 8.
    [[nodiscard]] static int KaiteiLevelOf(float depth);

    // The set-up at scene start.
    void SetUp();

    // ---- Scene references
    // Main
    std::vector<Ref<GameObject>> m_MainPanel, m_MainClear, m_MainLock, m_MainSort;
    std::vector<Ref<Button>> m_MainBtn;
    std::vector<Ref<GameObject>> m_MainWorldClear, m_MainTgtList;
    Ref<UIWindow> m_MainWorldWind, m_MainStageWind, m_ThisWind;
    Ref<Scrollbar> m_MainWorldMapscrollBar;
    Ref<Text> m_FuinText;
    Ref<CanvasGroup> m_FuinAlpa;  // below 1 while the sealed land is closed
    Ref<Image> m_FuinMat;         // its material is the sealed land's locked look
    // Event
    std::vector<Ref<GameObject>> m_EventPanel, m_EventClear, m_EventLock;
    std::vector<Ref<Button>> m_EventBtn;
    std::vector<Ref<Text>> m_LimitText;
    std::vector<Ref<GameObject>> m_EventSortUp, m_EventSortDown;
    Ref<UIWindow> m_EventWind;
    Ref<GameObject> m_LoadFailText;
    // Seasonal
    Ref<GameObject> m_XmasObj, m_XmasBtn, m_NYearObj, m_NYearBtn, m_NYearTileNormal, m_NYearTileExa;
    Ref<AudioSource> m_BGMAudio;
    std::array<AudioClipPtr, 3> m_BGMs{};  // normal, Christmas, New Year
    Port<ISuikaShopWindow> m_SuikaShopWind;
    Ref<GameObject> SuikaShopBtn;
    // Big
    Ref<GameObject> m_BigLock;
    Ref<CanvasGroup> m_BigLockAlp;
    std::vector<Ref<GameObject>> m_BigPanel, m_BigClear, m_BigSort;
    Ref<UIWindow> m_BigWind;
    // Laboratory
    std::vector<Ref<GameObject>> m_LaboClear;
    Ref<UIWindow> m_LaboWind;
    // Endless
    Ref<GameObject> m_MugenLock, m_MugenMenteLock;
    Ref<CanvasGroup> m_MugenLockAlp;
    Ref<UIWindow> m_MugenWind, m_LoopLoadWind;
    std::vector<Ref<Text>> m_RankGildName, m_RankGildKm;
    Ref<Text> m_MyRankGildRank, m_MyRankGildRankKm;
    Ref<GameObject> m_MugenObj1, m_MugenObj2, m_MugenLoadFailText;
    // Tabs
    Ref<GameObject> m_TabRootObj;
    std::vector<Ref<Image>> m_TabBtnIcon;
    std::vector<Ref<GameObject>> m_TabBtns, m_TabBodys;
    std::vector<ST_CATEGORY_DUN> m_TabCate;
    // Check windows
    Ref<UIWindow> m_EXMainCheckWind, m_EXEventCheckWind, m_EXBigCheckWind, m_EXLaboCheckWind;
    Ref<Text> m_EXMainCheckDnText, m_EXMainCheckRuleText, m_EXEventCheckDnText, m_EXEventCheckRuleText;
    Ref<Text> m_BigCheckDnText, m_BigCheckRuleText, m_LaboCheckDnText, m_LaboCheckRuleText;
    // Undersea
    Ref<UIWindow> m_LevelWind;
    Ref<Slider> m_LevelSlider;
    Ref<Text> m_LevelText, m_NanidText, m_StaminaText, m_MonsterText;
    // Replay
    Ref<UIWindow> m_ReplayWind;
    Ref<Text> m_ReplayText;
    Ref<GameObject> m_SortBtn;
    Ref<RadyManager> m_RadyMng;

    // ---- State
    std::array<bool, MAIN_NUM> m_MainDungeon{};
    std::array<bool, EVENT_NUM> m_EventDungeon{};
    std::array<bool, BIG_NUM> m_BigDungeon{};
    std::array<bool, LABO_NUM> m_LaboDungeon{};
    bool m_MainSortMode = false;
    bool m_EventSortMode = false;
    bool m_BigSortMode = false;
    int m_OpenMode = 0;
    int m_DnIdx = 0;
    int m_Level = 0;
    std::vector<ST_MNDATAS> m_Monsters;  // the undersea depth levels 0 to 8
    DungeonTables m_Tables;

private:
    // Every launch's first test: a replay can arrive with an empty place. False when it refused.
    [[nodiscard]] bool PartyFull() const;
    // The rule's party test; false (with its toast shown) when the party may not go.
    [[nodiscard]] bool PartyOk(DungeonPartyRule::Launch launch, int rule) const;
    // The stamina test; false when the launch ends here.
    [[nodiscard]] bool StaminaOk(int cost) const;
    // What a launch reads of its dungeon's row.
    struct Row {
        int rule;
        int monsterIdx;
        int stageIdx;
    };
    // The launches of a dungeon row at m_DnIdx: a full party, the rule's tests, the stamina, the
    // hand-over; without weapons for the rule that says so when weaponRule.
    void LaunchRow(DungeonPartyRule::Launch launch, int mode, int count, bool weaponRule,
                   const std::function<Row(std::size_t)>& row);
    // Writes the run in DungeonData and hands over to the home controller.
    void HandOver(int mode, int rule, int monsterIdx, int stageIdx, int cost, bool noWepon) const;
    void OpenCheck(UIWindow* window, Text* name, Text* ruleText, int id, int mode, int rule);
    void SortMain();
    void SortEvent();
    void SortBig();
    void LayOutTabs();
    void StackTabs();
    void ShowMes(const std::string& mes) const;
};

}  // namespace dg
