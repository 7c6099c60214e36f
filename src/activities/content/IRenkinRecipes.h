#pragma once

#include <array>

namespace dg {

// What the weapon details (weapon box, weapon encyclopedia, daily shop) read of alchemy: how a weapon
// is made. The alchemy window's recipe table answers it; tests hand in tables of their own.
class IRenkinRecipes {
public:
    static constexpr int NO_RECIPE = -1;

    virtual ~IRenkinRecipes() = default;

    // The recipe that makes weapon (rare, idx): the first row, in row order, whose result it is;
    // NO_RECIPE when no recipe makes it.
    [[nodiscard]] virtual int RecipeFor(int rare, int idx) const = 0;
    // The item kinds (EN_ITEM) slots 0, 1 and 2 of recipe `row` must hold, -1 for an empty slot;
    // all -1 for a row that does not exist.
    [[nodiscard]] virtual std::array<int, 3> Materials(int row) const = 0;
};

}  // namespace dg
