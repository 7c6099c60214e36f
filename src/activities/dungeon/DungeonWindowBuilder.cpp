#include "activities/dungeon/DungeonWindowBuilder.h"

#include <string>

#include "activities/dungeon/DungeonWindow.h"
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

constexpr UIRect FULL{0.0f, 0.0f, 1080.0f, 1920.0f};

UIWindow* Window(GameObject& parent, const std::string& name) {
    return UIBuilder::AddWindow(parent, name, FULL);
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
    Button* main =
        UIBuilder::AddButton(root, "MainBtn", {0.0f, 500.0f, 600.0f, 200.0f}, dw, "BTN_MainWorldOpen");
    main->OnClick().AddListener([dw] { dw->PUB_OpenMode(0); });
    UIBuilder::AddButton(root, "CloseBtn", {0.0f, -850.0f, 300.0f, 100.0f}, dw, "BTN_Close");
    dw->m_SortBtn =
        &UIBuilder::AddButton(root, "SortBtn", {400.0f, -850.0f, 200.0f, 100.0f}, dw, "BTN_DungeonSort")
             ->GetGameObject();

    UIWindow* map = Window(root, "MainWorldWind");
    dw->m_MainWorldWind = map;
    for (int w = 0; w < DungeonWindow::WORLDS; ++w) {
        const float y = 600.0f - 200.0f * static_cast<float>(w);
        Button* world = UIBuilder::AddButton(map->GetGameObject(), "World" + std::to_string(w),
                                             {0.0f, y, 600.0f, 160.0f}, dw, "BTN_MainMapOpen", w);
        dw->m_MainWorldClear.push_back(
            &UIBuilder::AddImage(world->GetGameObject(), "Clear", {250.0f, 0.0f, 80.0f, 80.0f}, "ui/clear")
                 ->GetGameObject());
        if (w == 6) {
            dw->m_FuinText = UIBuilder::AddText(world->GetGameObject(), "Title", {0.0f, 0.0f, 500.0f, 60.0f},
                                                "？？？", 36);
            GameObject* open = UIBuilder::Panel(world->GetGameObject(), "Open", {0.0f, 0.0f, 600.0f, 160.0f});
            open->SetActive(false);
            dw->m_FuinOpen = open;
        }
    }

    // The stage list: a group per world, each holding its dungeons' panels under one sort parent.
    UIWindow* list = Window(root, "MainStageWind");
    dw->m_MainStageWind = list;
    const DungeonTables& tables = dw->m_Tables;
    for (int w = 0; w < DungeonWindow::WORLDS; ++w) {
        GameObject* group = UIBuilder::Panel(list->GetGameObject(), "World" + std::to_string(w), FULL);
        dw->m_MainTgtList.push_back(group);
    }
    for (int i = 0; i < DungeonWindow::MAIN_NUM; ++i) {
        const int world = tables.m_MainDungeonWorld[static_cast<std::size_t>(i)];
        GameObject* group = dw->m_MainTgtList[static_cast<std::size_t>(
                                                  world >= 0 && world < DungeonWindow::WORLDS ? world : 0)]
                                .Get();
        const std::string n = std::to_string(i);
        GameObject* panel = UIBuilder::Panel(*group, "Stage" + n, {0.0f, 0.0f, 1000.0f, 280.0f});
        dw->m_MainPanel.push_back(panel);
        dw->m_MainSort.push_back(panel);
        Button* play = UIBuilder::AddButton(*panel, "PlayBtn", {300.0f, 0.0f, 300.0f, 120.0f}, dw,
                                            "BTN_SelectMainStage", i);
        dw->m_MainBtn.push_back(play);
        GameObject* clear =
            &UIBuilder::AddImage(*panel, "Clear", {-400.0f, 0.0f, 80.0f, 80.0f}, "ui/clear")->GetGameObject();
        clear->SetActive(false);
        dw->m_MainClear.push_back(clear);
        GameObject* lock =
            &UIBuilder::AddImage(*panel, "Lock", {0.0f, 0.0f, 1000.0f, 280.0f}, "ui/lock")->GetGameObject();
        lock->SetActive(false);
        dw->m_MainLock.push_back(lock);
    }

    UIWindow* check = HubWindows::MessageWindow(parent, "EXMainCheckWind", "");
    dw->m_EXMainCheckWind = check;
    dw->m_EXMainCheckDnText =
        UIBuilder::AddText(check->GetGameObject(), "DnText", {0.0f, 200.0f, 800.0f, 60.0f}, "", 40);
    dw->m_EXMainCheckRuleText =
        UIBuilder::AddText(check->GetGameObject(), "RuleText", {0.0f, 50.0f, 800.0f, 160.0f}, "", 30);
    UIBuilder::AddButton(check->GetGameObject(), "PlayBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, dw,
                         "BTN_MainEXPlay");
    HubWindows::CloseButton(*check, audio, "やめる", 200.0f);

    UIWindow* replay = HubWindows::MessageWindow(parent, "ReplayWind", "");
    dw->m_ReplayWind = replay;
    dw->m_ReplayText =
        UIBuilder::AddText(replay->GetGameObject(), "Text", {0.0f, 100.0f, 800.0f, 60.0f}, "", 40);
    UIBuilder::AddButton(replay->GetGameObject(), "PlayBtn", {-200.0f, -250.0f, 300.0f, 100.0f}, dw,
                         "BTN_ReplayExec");
    HubWindows::CloseButton(*replay, audio, "やめる", 200.0f);
    if (GameObject* replayBtn = mng.m_RePlayBtn.Get()) {
        UIBuilder::AddButton(*replayBtn, "Btn", {0.0f, 0.0f, 300.0f, 100.0f}, dw, "BTN_Replay");
    }
    return dw;
}

}  // namespace dg
