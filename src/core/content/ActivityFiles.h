#pragma once

#include <string_view>

namespace dg {

// The content files of the home hub's activities under data/activities/ (see the README there), and
// the battle's stage file that their launches must find their stages in.
struct ActivityFiles {
    static constexpr std::string_view DUNGEONS = "dungeons.json";
    static constexpr std::string_view RECIPES = "renkin_recipes.json";
    static constexpr std::string_view GATYA = "gatya.json";
    static constexpr std::string_view KAITEI = "kaitei_levels.json";
    static constexpr std::string_view SUIKA_SHOP = "suika_shop.json";
    static constexpr std::string_view STAGES = "stages.json";  // under data/stages/
};

}  // namespace dg
