/*
 * Looks up the first recipe for a weapon, then fills its three material slots or explains why
 * there are none.
 */
#include "collections/weapons/WeponRecipeHint.h"

#include <cstddef>

#include "activities/content/IRenkinRecipes.h"

namespace dg {
namespace {

// Rarities from SR up show only their first two materials.
constexpr int FIRST_HIDDEN_RARE = 2;
constexpr std::size_t SHOWN_SLOTS_OF_HIDDEN = 2;

}  // namespace

WeponRecipeHint WeponRecipeHint::Of(const IRenkinRecipes* recipes, int rare, int idx, bool renkin) {
    WeponRecipeHint hint;
    // A null table is treated as no recipe, so the later Materials call runs only with a valid
    // pointer.
    const int row = recipes != nullptr ? recipes->RecipeFor(rare, idx) : IRenkinRecipes::NO_RECIPE;
    if (row == IRenkinRecipes::NO_RECIPE) {
        hint.kind = renkin ? Kind::RandomOnly : Kind::NotMade;
        return hint;
    }
    hint.kind = Kind::Recipe;
    const std::array<int, 3> materials = recipes->Materials(row);
    for (std::size_t j = 0; j < hint.slots.size(); ++j) {
        Slot& slot = hint.slots[j];
        // With rare 2, slots 0 and 1 are filled; slot 2 is covered and keeps item -1.
        if (rare >= FIRST_HIDDEN_RARE && j >= SHOWN_SLOTS_OF_HIDDEN) {
            slot.covered = true;
            continue;
        }
        slot.item = materials[j];
        slot.shown = materials[j] != -1;
    }
    return hint;
}

}  // namespace dg
