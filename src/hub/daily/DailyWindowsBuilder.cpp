#include "hub/daily/DailyWindowsBuilder.h"

#include "hub/daily/FirstTutorialManager.h"
#include "hub/daily/GetItemWindow.h"
#include "hub/daily/LoginBounusWindow.h"
#include "hub/daily/NewYearBounusWindow.h"
#include "hub/daily/QuestWindow.h"
#include "hub/daily/QuestWindowBuilder.h"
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

    // Last, so the popup stands over every window that opens it.
    built.getItem = GetItemWindow::Build(parent, audio);
    mng.m_GetItemWind = built.getItem;
    backKey.m_GetItemWind = built.getItem->m_Wind;

    // The tutorial dims everything above, so it comes after every window.
    built.tutorial = FirstTutorialManager::Build(parent, mng);
    if (const GameObject* canvas = parent.Parent()) {
        built.tutorial->AimAtHub(*canvas);
    }
    mng.m_FirstTutoMng = built.tutorial;
    return built;
}

}  // namespace dg
