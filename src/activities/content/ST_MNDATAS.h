#pragma once

#include <vector>

namespace dg {

// One undersea depth level as its window keeps it: the monsters it lists, which of them the player
// has killed, and what a run there costs.
struct ST_MNDATAS {
    std::vector<int> idx;   // monster ids, in display order
    std::vector<bool> rst;  // parallel to idx: killed at least once; filled by the level set-up
    int stamina = 0;
};

}  // namespace dg
