/*
 * Instantiates the seasonal window for the new-year table and builds it with its own object name
 * and title.
 */
#include "hub/daily/NewYearBounusWindow.h"

#include "hub/daily/SeasonalBonusWindow.inl"

namespace dg {

template class SeasonalBonusWindow<NewYearBounusMembers>;

NewYearBounusWindow* NewYearBounusWindow::Build(GameObject& parent, RadyManager& mng, AudioManager* audio) {
    return Make<NewYearBounusWindow>(parent, "NYearWind", "お年玉ボックス", mng, audio);
}

}  // namespace dg
