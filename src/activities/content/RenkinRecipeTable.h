#pragma once

#include <array>
#include <vector>

#include "activities/content/IRenkinRecipes.h"

namespace dg {

struct RenkinRecipeFile;

// The fixed alchemy recipes: RenkinPatern, the material kind each of a recipe's three slots must hold
// (-1 empty), and RenkinPaternRst, the weapon it makes (rarity, row of that rarity's weapon table),
// with the two look-ups the game makes in them. Built from data/activities/renkin_recipes.json; read
// only.
class RenkinRecipeTable final : public IRenkinRecipes {
public:
    // The process's recipes (MasterStore); none when the content was refused.
    RenkinRecipeTable();
    explicit RenkinRecipeTable(const RenkinRecipeFile& file);
    // Given rows (tests); the two lists are paired by position, the shorter one decides the count.
    RenkinRecipeTable(std::vector<std::array<int, 3>> patern, std::vector<std::array<int, 2>> paternRst);

    [[nodiscard]] const std::vector<std::array<int, 3>>& RenkinPatern() const { return m_patern; }
    [[nodiscard]] const std::vector<std::array<int, 2>>& RenkinPaternRst() const { return m_paternRst; }
    [[nodiscard]] int Count() const { return static_cast<int>(m_patern.size()); }

    [[nodiscard]] int RecipeFor(int rare, int idx) const override;
    [[nodiscard]] std::array<int, 3> Materials(int row) const override;
    // The recipe of a cauldron's slots: the first row whose three kinds equal the slots' kinds in
    // slot order, an empty slot counting as -1 (and matching only -1); NO_RECIPE when none does.
    [[nodiscard]] int Match(const std::array<int, 3>& slots) const;

private:
    std::vector<std::array<int, 3>> m_patern;
    std::vector<std::array<int, 2>> m_paternRst;
};

}  // namespace dg
