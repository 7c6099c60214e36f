/*
 * Instantiates the seasonal grid's template code for the Christmas table and builds that window
 * through Make.
 */
#include "hub/daily/XmasCardWindow.h"

#include "hub/daily/SeasonalBonusWindow.inl"

namespace dg {

template class SeasonalBonusWindow<XmasCardMembers>;

XmasCardWindow* XmasCardWindow::Build(GameObject& parent, RadyManager& mng, AudioManager* audio) {
    return Make<XmasCardWindow>(parent, "XmasWind", "クリスマスカード", mng, audio);
}

}  // namespace dg
