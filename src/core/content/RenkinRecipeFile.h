#pragma once

#include <tuple>
#include <vector>

#include "platform/storage/RecordFields.h"

namespace dg {

// data/activities/renkin_recipes.json as read: the fixed alchemy recipes in row order. The alchemy
// window, the shop and the weapon details read them through RenkinRecipeTable.
struct RenkinRecipeFile {
    struct Row {
        std::vector<int> RenkinPatern;     // item kind (EN_ITEM) of slots 0, 1 and 2; -1 an empty slot
        std::vector<int> RenkinPaternRst;  // the weapon made: rarity, row of that rarity's weapon table

        static constexpr auto Fields() {
            return std::make_tuple(Field("RenkinPatern", &Row::RenkinPatern),
                                   Field("RenkinPaternRst", &Row::RenkinPaternRst));
        }
    };

    std::vector<Row> Recipes;

    static constexpr auto Fields() { return std::make_tuple(Field("Recipes", &RenkinRecipeFile::Recipes)); }
};

}  // namespace dg
