/*
 * Describes the new-year boxes as compile-time data and binds them to the shared seasonal window.
 * The table is the template argument, and the window class only forwards its port's two calls to
 * the base's Init and DayChange.
 */
#pragma once

#include <array>
#include <string_view>

#include "hub/daily/SeasonalBonusWindow.h"
#include "hub/ports/INewYearBounusWindow.h"

namespace dg {

// The new-year boxes' table: 21 boxes over seven kinds, gems and one potion.
struct NewYearBounusMembers {
    using Box = SeasonalBox;
    static constexpr int BOXES = 21;
    // Boxes per kind. They add up to BOXES (7+5+3+2+2+1+1 = 21), and the index is shared with
    // NUMS, NAMES and PRIZES: kind 3 has two boxes of 50 gems.
    static constexpr std::array<int, 7> COUNTS{7, 5, 3, 2, 2, 1, 1};
    static constexpr std::array<int, 7> NUMS{5, 10, 20, 50, 100, 200, 1};
    static constexpr std::array<std::string_view, 7> NAMES{
        "ジェムコイン 5枚",   "ジェムコイン 10枚",  "ジェムコイン 20枚",       "ジェムコイン 50枚",
        "ジェムコイン 100枚", "ジェムコイン 200枚", "SPラックアップポーション"};
    static constexpr std::array<SeasonalPrize, 7> PRIZES{{{5, -1, false},
                                                          {10, -1, false},
                                                          {20, -1, false},
                                                          {50, -1, false},
                                                          {100, -1, false},
                                                          {200, -1, false},
                                                          {0, 1, false}}};
    static constexpr ST_GET_WPN_DATA WEAPON{};
    static constexpr std::string_view DATA_KEY = "NewYearDataKey";
    static constexpr std::string_view DAY_KEY = "NewYearDataDayKey";
    static constexpr std::string_view SPRITE_PREFIX = "newyear/prize";
};

// The new-year bonus of the home scene.
class NewYearBounusWindow : public SeasonalBonusWindow<NewYearBounusMembers>, public INewYearBounusWindow {
public:
    using ST_NYEAR_DATA = SeasonalBox;
    // The values are the table's indexes, so a kind added or moved there has to be added or moved
    // here too.
    enum EN_NYEAR_TYPE {
        EN01_JEM_COIN_5 = 0,
        EN02_JEM_COIN_10,
        EN03_JEM_COIN_20,
        EN04_JEM_COIN_50,
        EN05_JEM_COIN_100,
        EN06_JEM_COIN_200,
        EN07_SP_LUC_POSION
    };

    void PUB_Init() override { Init(); }
    void PUB_DayChange() override { DayChange(); }

    static NewYearBounusWindow* Build(GameObject& parent, RadyManager& mng, AudioManager* audio);

    // Another name for the base's list, not a copy: a change through either shows in both.
    std::vector<ST_NYEAR_DATA>& m_NewYearData = m_Data;
};

}  // namespace dg
