/*
 * Describes the Christmas card as a table of constants and a thin window class over the shared
 * seasonal grid. The port's calls go straight to the base, which reads the table through its
 * template parameter, so PUB_Init must come before PUB_DayChange. The per-kind arrays are
 * parallel: one kind number selects the same prize in all of them.
 */
#pragma once

#include <array>
#include <string_view>

#include "hub/daily/SeasonalBonusWindow.h"
#include "hub/ports/IXmasCardWindow.h"

namespace dg {

// The Christmas card's table: 35 boxes over nine kinds, the star rod among them.
struct XmasCardMembers {
    using Box = SeasonalBox;
    static constexpr int BOXES = 35;
    // The counts add up to BOXES, 8 + 7 + 5 + 3 + 2 + 1 + 7 + 1 + 1 = 35, so change both together.
    static constexpr std::array<int, 9> COUNTS{8, 7, 5, 3, 2, 1, 7, 1, 1};
    static constexpr std::array<int, 9> NUMS{1, 3, 5, 10, 25, 50, 1, 1, 1};
    static constexpr std::array<std::string_view, 9> NAMES{
        "ジェムコイン 1枚",       "ジェムコイン 3枚",         "ジェムコイン 5枚",
        "ジェムコイン 10枚",      "ジェムコイン 25枚",        "ジェムコイン 50枚",
        "ラックアップポーション", "SPラックアップポーション", "スターロッド LV100"};
    // Potion -1 means none, because 0 is already a real potion kind.
    static constexpr std::array<SeasonalPrize, 9> PRIZES{{{1, -1, false},
                                                          {3, -1, false},
                                                          {5, -1, false},
                                                          {10, -1, false},
                                                          {25, -1, false},
                                                          {50, -1, false},
                                                          {0, 0, false},
                                                          {0, 1, false},
                                                          {0, -1, true}}};
    static constexpr ST_GET_WPN_DATA WEAPON{3, 40, 100};
    static constexpr std::string_view DATA_KEY = "XmasDataKey";
    static constexpr std::string_view DAY_KEY = "XmasDataDayKey";
    static constexpr std::string_view SPRITE_PREFIX = "xmas/prize";
};

// The Christmas card of the home scene.
class XmasCardWindow : public SeasonalBonusWindow<XmasCardMembers>, public IXmasCardWindow {
public:
    using ST_XMAS_DATA = SeasonalBox;
    // Values follow the order of the table above, which sets the amounts: kind 1 pays 3 gems.
    enum EN_XMAS_TYPE {
        EN01_JEM_COIN_1 = 0,
        EN02_JEM_COIN_5,
        EN03_JEM_COIN_10,
        EN04_JEM_COIN_20,
        EN05_JEM_COIN_50,
        EN06_JEM_COIN_100,
        EN07_LUC_POSION,
        EN08_SP_LUC_POSION,
        EN09_STAR_ROD
    };

    void PUB_Init() override { Init(); }
    void PUB_DayChange() override { DayChange(); }

    // The window under `parent`, closed.
    static XmasCardWindow* Build(GameObject& parent, RadyManager& mng, AudioManager* audio);

    // A second name for the base's m_Data, not a copy; the base is constructed first, so the
    // reference can bind to it.
    std::vector<ST_XMAS_DATA>& m_XmasData = m_Data;
};

}  // namespace dg
