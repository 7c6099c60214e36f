#include "activities/content/RenkinRecipeTable.h"

#include <algorithm>

#include "core/content/ActivityTables.h"
#include "core/master/MasterStore.h"

namespace dg {

namespace {

// The position of the first row equal to `wanted`, or NO_RECIPE: both look-ups are "the first row
// equal to".
template <class T, size_t N>
int First(const std::vector<std::array<T, N>>& rows, const std::array<T, N>& wanted) {
    const auto it = std::find(rows.begin(), rows.end(), wanted);
    return it == rows.end() ? IRenkinRecipes::NO_RECIPE : static_cast<int>(it - rows.begin());
}

}  // namespace

RenkinRecipeTable::RenkinRecipeTable() : RenkinRecipeTable(MasterStore::Activities()->recipes) {}

RenkinRecipeTable::RenkinRecipeTable(const RenkinRecipeFile& file) {
    // Rows of the wrong shape do not pass the content check; they are left out here all the same.
    for (const auto& row : file.Recipes) {
        if (row.RenkinPatern.size() == 3 && row.RenkinPaternRst.size() == 2) {
            m_patern.push_back({row.RenkinPatern[0], row.RenkinPatern[1], row.RenkinPatern[2]});
            m_paternRst.push_back({row.RenkinPaternRst[0], row.RenkinPaternRst[1]});
        }
    }
}

RenkinRecipeTable::RenkinRecipeTable(std::vector<std::array<int, 3>> patern,
                                     std::vector<std::array<int, 2>> paternRst)
    : m_patern(std::move(patern)), m_paternRst(std::move(paternRst)) {
    const size_t n = std::min(m_patern.size(), m_paternRst.size());
    m_patern.resize(n);
    m_paternRst.resize(n);
}

int RenkinRecipeTable::RecipeFor(int rare, int idx) const {
    return First(m_paternRst, {rare, idx});
}

std::array<int, 3> RenkinRecipeTable::Materials(int row) const {
    if (row < 0 || row >= Count()) {
        return {-1, -1, -1};
    }
    return m_patern[static_cast<size_t>(row)];
}

int RenkinRecipeTable::Match(const std::array<int, 3>& slots) const {
    return First(m_patern, slots);
}

}  // namespace dg
