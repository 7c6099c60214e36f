#pragma once

#include <vector>

#include "core/master/ContentError.h"
#include "core/master/ContentRequirements.h"

namespace dg {

struct MasterTables;

// Holds a master data set against what the game reads from it: table sizes and row counts, every
// reference between tables and from the game's own fixed tables, the ranges of enumerated fields
// (elements, rarities, item kinds, jobs, skill types, buffs, passive and weapon skills), the values
// the battle divides by or draws between, the display caps at level 100, the asset-key scheme and the
// animator controllers the characters name, and that every "draw again until" of the game has a
// candidate to stop at. It reports each problem with
// the file and the entry it is in, and never stops at the first.
class ContentCheck {
public:
    static std::vector<ContentError> Run(const MasterTables& tables, const ContentRequirements& requirements);
};

}  // namespace dg
