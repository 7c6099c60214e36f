#pragma once

#include <array>

namespace dg {

class IRenkinRecipes;

// How the weapon details tell the player where a weapon comes from: the materials of the first recipe
// that makes it, or, without one, whether a random alchemy result may be it at all. An SR or UR
// weapon's third material stays covered: finding it is left to the player.
struct WeponRecipeHint {
    enum class Kind {
        Recipe,      // the material pictures show
        RandomOnly,  // no recipe, but a random result may be it
        NotMade,     // alchemy never makes it
    };
    struct Slot {
        bool shown = false;    // the picture is enabled
        bool covered = false;  // the slot's cover hides it
        int item = -1;         // EN_ITEM kind shown, -1 none
    };

    Kind kind = Kind::NotMade;
    std::array<Slot, 3> slots{};

    // `renkin` is the weapon's master flag; no recipe table reads as one without recipes.
    [[nodiscard]] static WeponRecipeHint Of(const IRenkinRecipes* recipes, int rare, int idx, bool renkin);
};

}  // namespace dg
