#include "hub/daily/NewYearBounusWindow.h"

#include "hub/daily/SeasonalBonusWindow.inl"

namespace dg {

template class SeasonalBonusWindow<NewYearBounusMembers>;

NewYearBounusWindow* NewYearBounusWindow::Build(GameObject& parent, RadyManager& mng, AudioManager* audio) {
    UIWindow* window = HubWindows::MessageWindow(parent, "NYearWind", "お年玉ボックス");
    auto* newYear = window->GetGameObject().AddComponent<NewYearBounusWindow>();
    newYear->m_ThisWind = window;
    newYear->BuildUI(window->GetGameObject(), mng, audio);
    return newYear;
}

}  // namespace dg
