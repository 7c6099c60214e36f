// The undersea cave's depth: the level a depth on the slider falls in, its name, cost and monsters.

#include <string>

#include "activities/dungeon/DungeonWidgets.h"
#include "activities/dungeon/DungeonWindow.h"
#include "core/ParameterManager.h"
#include "hub/home/RadyManager.h"
#include "platform/Platform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/storage/SaveFile.h"

namespace dg {
namespace {

using W = DungeonWidgets;

// Maps the slider's depth to a level, and that level picks the name, cost and monsters shown.
// LimitEventInit prepares the kill flags and the saved depth, then calls PUB_LevelChange, which
// refreshes the texts and leaves m_Level for the launch.
struct Band {
    float from;
    float to;
    int level;
};

// Tested in this order, bounds included. Between two bands, and from 541 to 549, lies level 8.
constexpr Band BANDS[] = {{100, 160, 0}, {161, 260, 1}, {261, 350, 2}, {351, 390, 3}, {391, 400, 4},
                          {401, 445, 3}, {446, 480, 5}, {481, 490, 6}, {491, 540, 5}, {550, 560, 7}};
constexpr int DEEPEST = 8;
constexpr int DEFAULT_DEPTH = 100;

}  // namespace

// Levels do not rise steadily with depth: 395 gives 4, but 420 gives 3 again. Depths below 100 or
// above 560 also end up at DEEPEST.
int DungeonWindow::KaiteiLevelOf(float depth) {
    for (const Band& band : BANDS) {
        if (depth >= band.from && depth <= band.to) {
            return band.level;
        }
    }
    return DEEPEST;
}

void DungeonWindow::LimitEventInit() {
    const RadyManager* mng = m_RadyMng.Get();
    for (ST_MNDATAS& level : m_Monsters) {
        // Sized to match idx and cleared first, so without a manager every monster counts as
        // unknown.
        level.rst.assign(level.idx.size(), false);
        for (std::size_t j = 0; j < level.idx.size(); ++j) {
            level.rst[j] = mng != nullptr && mng->PUB_KillData(level.idx[j]) > 0;
        }
    }
    if (Slider* slider = m_LevelSlider.Get()) {
        slider->SetValueWithoutNotify(
            static_cast<float>(Platform::Save().GetInt("KaiteiValKey", DEFAULT_DEPTH)));
    }
    // The slider was set without notifying its listeners, so the texts and m_Level need this
    // explicit refresh.
    PUB_LevelChange();
}

void DungeonWindow::PUB_LevelChange() {
    const float depth = m_LevelSlider ? m_LevelSlider->Value() : static_cast<float>(DEFAULT_DEPTH);
    m_Level = KaiteiLevelOf(depth);
    W::SetText(m_LevelText, std::to_string(static_cast<int>(depth)) + "m");
    W::SetText(m_NanidText, m_Tables.m_NanidStr[static_cast<std::size_t>(m_Level)]);
    // A level without a monster entry still shows its name, but cost and monsters are blanked so
    // that nothing remains from the previous level.
    if (m_Level >= static_cast<int>(m_Monsters.size())) {
        W::SetText(m_StaminaText, "");
        W::SetText(m_MonsterText, "");
        return;
    }
    const ST_MNDATAS& level = m_Monsters[static_cast<std::size_t>(m_Level)];
    W::SetText(m_StaminaText, std::to_string(level.stamina));
    const ParameterManager* prm = m_RadyMng ? m_RadyMng->m_PrmMng.Get() : nullptr;
    std::string names;
    for (std::size_t j = 0; j < level.idx.size(); ++j) {
        if (j > 0) {
            names += " / ";
        }
        const int id = level.idx[j];
        // Only a monster killed at least once is named. The size test on rst covers a call made
        // before LimitEventInit has filled it.
        const bool known = j < level.rst.size() && level.rst[j] && prm != nullptr && id >= 0 &&
                           id < static_cast<int>(prm->m_MonsterInfo.size());
        names += known ? prm->m_MonsterInfo[static_cast<std::size_t>(id)].Name : std::string("？？？");
    }
    W::SetText(m_MonsterText, names);
}

}  // namespace dg
