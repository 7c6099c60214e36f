#pragma once

#include <tuple>
#include <vector>

#include "platform/storage/RecordFields.h"

namespace dg {

// data/activities/kaitei_levels.json as read: the undersea cave's depth slider and, per depth level 0
// to 8, the monsters its level window lists and its stamina cost. Read through KaiteiLevels.
struct KaiteiLevelFile {
    // The slider's range in whole metres.
    struct SliderRange {
        int MinValue = 0;
        int MaxValue = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Field("MinValue", &SliderRange::MinValue),
                                   Field("MaxValue", &SliderRange::MaxValue));
        }
    };
    struct Level {
        std::vector<int> idx;  // monster ids, in display order
        int stamina = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Field("idx", &Level::idx), Field("stamina", &Level::stamina));
        }
    };

    SliderRange Slider;
    std::vector<Level> Levels;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Slider", &KaiteiLevelFile::Slider),
                               Field("Levels", &KaiteiLevelFile::Levels));
    }
};

}  // namespace dg
