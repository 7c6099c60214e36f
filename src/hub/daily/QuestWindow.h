#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/records/ST_GET_WPN_DATA.h"
#include "hub/ports/IQuestWindow.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/util/DateTime.h"

namespace dg {

class GameObject;
class Image;
class RadyManager;
class Text;
class UIWindow;

// The home's quest window: six daily quests that count the day's activity and fourteen achievement
// chains that advance one step per reward received. It also runs the hub's copy of the clock, which
// shows the time left until the daily reset and opens the day-change window when the day turns while
// the home is open.
class QuestWindow : public Component, public IQuestWindow {
public:
    enum EN_DAYLI_QUEST {
        EN01_MAIN_DN = 0,
        EN02_EVENT_DN,
        EN03_ADS,
        EN04_RENKIN,
        EN05_MONSTER,
        EN06_COMP,
        NUM
    };
    static constexpr int DAILY_NUM = 6;
    static constexpr int NORMAL_NUM = 14;
    static constexpr std::array<int, DAILY_NUM> m_DayliKey{5, 5, 3, 2, 300, 1};
    static constexpr std::array<int, NORMAL_NUM> m_NormalKey{10, 1, 10, 200, 1, 1, 1, 1, 1, 1, 1, 1, 1, 30};
    static constexpr Color GET_COLOR{0.0f, 0.75f, 0.1f, 1.0f};
    static constexpr Color NOT_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr int FRIEND_TARGET = 30;
    static constexpr int RING_MONSTER = 168;
    static constexpr int GOLD_CAP = 99999;
    static constexpr int DAILY_GOLD = 5000;
    static constexpr const char* GOLD_BUG = "GoldBug";
    // The titles of the main dungeons, as the quests name them.
    static const std::array<std::string, 63> m_NormalQuestDnName;

    // What a normal quest shows at one step, worked out before anything is built.
    struct NormalView {
        bool hidden = false;
        bool achieved = false;
        std::string title;  // empty: the scene's own text stays
        std::string progress;
        float gauge = 0.0f;
        std::string label;  // empty: the scene's own text stays
        int gems = 0;
        int gold = 0;
        bool weapon = false;
    };
    // The player's figures a normal quest is measured against.
    struct NormalInputs {
        int rank = 0;
        int loginDays = 0;
        int totalMonster = 0;
        int ringKills = 0;
        bool shared = false;
        std::function<bool(int)> mainCleared;
        std::function<bool(int)> bigCleared;
    };
    [[nodiscard]] static NormalView Normal(int q, int s, const NormalInputs& in);
    // The countdown text to the next midnight of the quest clock.
    [[nodiscard]] static std::string LimitText(DateTime now);

    // Hides the badge and runs the one-time repair of the kill chain, before the home builds the list.
    void Awake() override;
    void Update() override;

    void PUB_Init() override;
    void PUB_SetEventData(DateTime now) override;
    void PUB_DayliUpdate() override;
    void PUB_NormalUpdate() override;
    void PUB_FirendAddQuest(int num) override;
    void PUB_FirendShareQuest() override;
    void PUB_Open();
    void PUB_Close();
    void BTN_NormalQuest(int id);
    void BTN_DayliQuest(int id);
    void BTN_DayliList();
    void BTN_NormalList();

    // Scene data.
    std::array<Ref<GameObject>, DAILY_NUM> m_DailyPanel;
    std::array<Ref<Image>, DAILY_NUM> m_DailyBtnColor;
    std::array<Ref<Text>, DAILY_NUM> m_DailyCntText;
    std::array<Ref<Image>, DAILY_NUM> m_DailyGage;
    std::array<Ref<GameObject>, NORMAL_NUM> m_NormalPanel;
    std::array<Ref<Image>, NORMAL_NUM> m_NormalBtnColor;
    std::array<Ref<Text>, NORMAL_NUM> m_NormalCntText, m_NormalQuestNameText, m_NormalReciveText;
    std::array<Ref<Image>, NORMAL_NUM> m_NormalGage;
    Ref<Image> m_DayliBtn, m_NormalBtn;
    Ref<GameObject> m_DayliList, m_NormalList;
    Ref<GameObject> m_LoadFailText;
    Ref<Text> m_LimitText;
    Ref<UIWindow> m_DayChangeWind;
    Ref<GameObject> m_Alert;
    std::string m_MaskeiSpr, m_GoldSpr, m_AutoRing;
    Ref<RadyManager> m_RadyMng;

    // State.
    std::array<int, NORMAL_NUM> m_NormalQuestStateNum{};
    std::vector<bool> m_DailyQuest;
    std::vector<bool> m_NormalQuest;
    int m_GetDay = 0;
    DateTime m_NowTime{2050, 1, 1};
    bool m_Exec = false;
    bool m_Open = false;

private:
    [[nodiscard]] NormalInputs Inputs() const;
    void BuildNormal(int q);
    void ShowNormal(int q, const NormalView& view);
    void ShowDaily(int i, int count);
    void CompleteQuest5();
    void BadgeRefresh();
    void ShowBadge(bool on);
    [[nodiscard]] bool BadgeShown() const;
    [[nodiscard]] bool DailyShown(int i) const;
    [[nodiscard]] bool NormalShown(int q) const;
    void PayGems(int gems);
    void PayGold(int gold);
    void SetTabs(bool daily);
};

}  // namespace dg
