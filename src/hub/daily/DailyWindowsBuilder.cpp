#include "hub/daily/DailyWindowsBuilder.h"

#include "hub/daily/FirstTutorialManager.h"
#include "hub/daily/GetItemWindow.h"
#include "hub/daily/LoginBounusWindow.h"
#include "hub/daily/NewYearBounusWindow.h"
#include "hub/daily/QuestWindow.h"
#include "hub/daily/QuestWindowBuilder.h"
#include "hub/daily/TutorialPagesBuilder.h"
#include "hub/daily/XmasCardWindow.h"
#include "hub/home/RadyBackkeyManager.h"
#include "hub/home/RadyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {

DailyWindowsBuilder::Built DailyWindowsBuilder::Build(GameObject& parent, RadyManager& mng,
                                                      RadyBackkeyManager& backKey, AudioManager* audio) {
    Built built;
    const QuestWindowBuilder::Built quest = QuestWindowBuilder::Build(parent, mng, audio);
    built.quest = quest.quest;
    mng.m_QuestWind = quest.quest;
    backKey.m_QuestWind = quest.window;
    backKey.m_DayChangeWind = quest.dayChange;

    built.xmas = XmasCardWindow::Build(parent, mng, audio);
    mng.m_XmasWind = built.xmas;
    built.newYear = NewYearBounusWindow::Build(parent, mng, audio);
    mng.m_NYearWind = built.newYear;

    // The login bonus opens over the seasonal windows its stamp opens.
    built.loginBounus = LoginBounusWindow::Build(parent, mng, audio);
    built.loginBounus->m_XmasWind = built.xmas;
    built.loginBounus->m_NYearWind = built.newYear;
    mng.m_LoginBounusWind = built.loginBounus;
    backKey.m_LoginBounusWindow = built.loginBounus;
    backKey.m_LoginBonusWind = built.loginBounus->m_ThisWind;

    // The help pages the menu opens; the back key closes a page before the list.
    GameObject* canvas = parent.Parent();
    const TutorialPagesBuilder::Built pages =
        TutorialPagesBuilder::Build(parent, canvas != nullptr ? canvas->FindChild("Menu") : nullptr, audio);
    backKey.m_TutorialWind = pages.list;
    Ref<UIWindow>* pageRows[] = {&backKey.m_TutorialWind1, &backKey.m_TutorialWind2, &backKey.m_TutorialWind3,
                                 &backKey.m_TutorialWind4, &backKey.m_TutorialWind5, &backKey.m_TutorialWind6,
                                 &backKey.m_TutorialWind7, &backKey.m_TutorialWind8};
    for (std::size_t i = 0; i < pages.pages.size(); ++i) {
        *pageRows[i] = pages.pages[i];
    }

    // Last, so the popup stands over every window that opens it.
    built.getItem = GetItemWindow::Build(parent, audio);
    mng.m_GetItemWind = built.getItem;
    backKey.m_GetItemWind = built.getItem->m_Wind;

    // The tutorial dims everything above, so it comes after every window.
    built.tutorial = FirstTutorialManager::Build(parent, mng);
    if (canvas != nullptr) {
        built.tutorial->AimAtHub(*canvas);
        // The receptionists' backdrop stands behind the whole hub, not over it: the lit buttons show
        // through the mask's holes, and a window the talk opens (the first draw) shows over it.
        if (GameObject* back = built.tutorial->m_BackCharImg.Get()) {
            back->SetParent(canvas);
            back->SetSiblingIndex(0);
        }
    }
    // While the receptionists talk, the back key closes what opened over them and nothing else.
    backKey.m_FirstObj = built.tutorial->m_FirstTutoObjs;
    mng.m_FirstTutoMng = built.tutorial;
    return built;
}

}  // namespace dg
