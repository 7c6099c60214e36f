/*
 * Builds the quest menu button, the quest window and the day-change window, and stores their parts
 * in the QuestWindow component that runs them. The component is created first because the buttons
 * made afterwards name it as the receiver of their presses. Row presses reach it as a handler name
 * with the row's index, while opening and closing arrive through the window's listeners. A quest's
 * array slot, its row position and the index its button sends are one number, so they must change
 * together.
 */
#include "hub/daily/QuestWindowBuilder.h"

#include <string>

#include "hub/daily/QuestWindow.h"
#include "hub/home/RadyManager.h"
#include "hub/ui/HubWindows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIBuilder.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// Step from one row to the next; the panels are 100 high, which leaves a gap of 10.
constexpr float ROW_HEIGHT = 110.0f;

struct Row {
    GameObject* panel;
    Image* button;
    Text* count;
    Image* gauge;
};

// Makes the parts both lists share. The handler is passed as a string, so the compiler does not
// notice a renamed method; index goes with it to tell the handler which quest was pressed.
Row AddRow(GameObject& list, const std::string& name, int index, QuestWindow& quest, const char* handler) {
    // Row 0 sits at 600 and each further row 110 lower, so row 5 is at 600 - 550 = 50.
    const float y = 600.0f - ROW_HEIGHT * static_cast<float>(index);
    GameObject* panel = UIBuilder::Panel(list, name, {0.0f, y, 900.0f, 100.0f});
    Button* button =
        UIBuilder::AddButton(*panel, "Btn", {330.0f, 0.0f, 200.0f, 90.0f}, &quest, handler, index);
    // The row carries the Image on the button's object instead of the Button, because the
    // component's colour fields hold Images.
    Row row{panel, button->GetGameObject().GetComponent<Image>(), nullptr, nullptr};
    row.count = UIBuilder::AddText(*panel, "Cnt", {0.0f, -25.0f, 300.0f, 40.0f}, "", 28);
    row.gauge = UIBuilder::AddGauge(*panel, "Gage", {-100.0f, -40.0f, 400.0f, 12.0f}, 0.0f);
    return row;
}

}  // namespace

QuestWindowBuilder::Built QuestWindowBuilder::Build(GameObject& parent, RadyManager& mng,
                                                    AudioManager* audio) {
    GameObject* holder = UIBuilder::Panel(parent, "Quest", {0.0f, 0.0f, 1080.0f, 1920.0f});
    // The quest button is the hub's: drawn under the other windows, in the menu's bottom row.
    holder->SetSiblingIndex(0);
    // Awake runs once the tree is complete, so the badge and the repair see every reference.
    auto* quest = holder->AddComponent<QuestWindow>();
    quest->m_RadyMng = &mng;
    quest->m_MaskeiSpr = "ui/jem";
    quest->m_GoldSpr = "ui/gold";
    quest->m_AutoRing = "wepon/auto_ring";

    Button* open = UIBuilder::AddButton(*holder, "QuestBtn", {-390.0f, -820.0f, 200.0f, 120.0f}, "クエスト");
    // Parented to the menu button, so it is hidden whenever the button is.
    GameObject* alert = UIBuilder::Panel(open->GetGameObject(), "Alert", {80.0f, 50.0f, 40.0f, 40.0f});
    alert->SetActive(false);
    quest->m_Alert = alert;

    UIWindow* window = UIBuilder::AddWindow(*holder, "QuestWind", {0.0f, 0.0f, 1000.0f, 1600.0f});
    GameObject& w = window->GetGameObject();
    w.AddComponent<Image>();
    HubWindows::OpensOnPress(*open, *window);
    // The listener holds a Ref and tests it on each call, so the event does nothing once Get
    // returns null.
    window->OnOpened().AddListener([q = Ref<QuestWindow>(quest)] {
        if (QuestWindow* target = q.Get()) {
            target->PUB_Open();
        }
    });
    window->OnClosed().AddListener([q = Ref<QuestWindow>(quest)] {
        if (QuestWindow* target = q.Get()) {
            target->PUB_Close();
        }
    });
    HubWindows::CloseButton(*window, audio, "閉じる");
    quest->m_DayliBtn =
        HubWindows::Labelled(
            UIBuilder::AddButton(w, "DayliTab", {-250.0f, 720.0f, 400.0f, 100.0f}, quest, "BTN_DayliList"),
            "デイリー")
            ->GetGameObject()
            .GetComponent<Image>();
    quest->m_NormalBtn =
        HubWindows::Labelled(
            UIBuilder::AddButton(w, "NormalTab", {250.0f, 720.0f, 400.0f, 100.0f}, quest, "BTN_NormalList"),
            "ノーマル")
            ->GetGameObject()
            .GetComponent<Image>();
    quest->m_LimitText = UIBuilder::AddText(w, "LimitText", {0.0f, 640.0f, 800.0f, 50.0f}, "", 32);

    GameObject* daily = UIBuilder::Panel(w, "DayliList", {0.0f, -50.0f, 950.0f, 1300.0f});
    quest->m_DayliList = daily;
    // The field takes the text's GameObject, so the message can be switched as a whole. It stays
    // active here while the daily rows below are hidden: the list as built shows the failure text
    // and no quests.
    quest->m_LoadFailText = &UIBuilder::AddText(*daily, "LoadFailText", {0.0f, 0.0f, 800.0f, 100.0f},
                                                "読み込みに失敗しました", 36)
                                 ->GetGameObject();
    for (int i = 0; i < QuestWindow::DAILY_NUM; ++i) {
        const Row row = AddRow(*daily, "Dayli" + std::to_string(i), i, *quest, "BTN_DayliQuest");
        HubWindows::Labelled(row.button->GetGameObject().GetComponent<Button>(), "受取", 30);
        const auto n = static_cast<std::size_t>(i);
        quest->m_DailyPanel[n] = row.panel;
        quest->m_DailyBtnColor[n] = row.button;
        quest->m_DailyCntText[n] = row.count;
        quest->m_DailyGage[n] = row.gauge;
        row.panel->SetActive(false);
    }

    // Same rectangle as the daily list, so the two would overlap if both were active.
    GameObject* normal = UIBuilder::Panel(w, "NormalList", {0.0f, -50.0f, 950.0f, 1300.0f});
    quest->m_NormalList = normal;
    for (int q = 0; q < QuestWindow::NORMAL_NUM; ++q) {
        const Row row = AddRow(*normal, "Normal" + std::to_string(q), q, *quest, "BTN_NormalQuest");
        const auto n = static_cast<std::size_t>(q);
        quest->m_NormalPanel[n] = row.panel;
        quest->m_NormalBtnColor[n] = row.button;
        quest->m_NormalCntText[n] = row.count;
        quest->m_NormalGage[n] = row.gauge;
        quest->m_NormalQuestNameText[n] =
            UIBuilder::AddText(*row.panel, "Name", {-100.0f, 20.0f, 600.0f, 40.0f}, "", 30);
        // The reward's label is the receive button's face; a quest without one reads as the button.
        quest->m_NormalReciveText[n] =
            UIBuilder::AddText(*row.panel, "Recive", {330.0f, 0.0f, 200.0f, 40.0f}, "受取", 28);
    }
    // Inactive to begin with, which leaves the daily list as the one on view.
    normal->SetActive(false);

    // The day turned while the home was open: the only way on is the title.
    UIWindow* change =
        HubWindows::MessageWindow(parent, "DayChangeWind", "日付が変わりました\nタイトルに戻ります");
    // The press goes straight to the home manager, not through the quest component. The window
    // hangs under parent, outside the holder that was moved to the first sibling place.
    UIBuilder::AddButton(change->GetGameObject(), "TitleBtn", {0.0f, -250.0f, 300.0f, 100.0f}, &mng,
                         "PUB_Title");
    quest->m_DayChangeWind = change;
    return {quest, window, change};
}

}  // namespace dg
