#include "hub/daily/XmasCardWindow.h"

#include "hub/daily/SeasonalBonusWindow.inl"

namespace dg {

template class SeasonalBonusWindow<XmasCardMembers>;

XmasCardWindow* XmasCardWindow::Build(GameObject& parent, RadyManager& mng, AudioManager* audio) {
    UIWindow* window = HubWindows::MessageWindow(parent, "XmasWind", "クリスマスカード");
    auto* xmas = window->GetGameObject().AddComponent<XmasCardWindow>();
    xmas->m_ThisWind = window;
    xmas->BuildUI(window->GetGameObject(), mng, audio);
    return xmas;
}

}  // namespace dg
