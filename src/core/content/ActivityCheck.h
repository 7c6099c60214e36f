#pragma once

#include <vector>

#include "core/master/ContentError.h"

namespace dg {

struct ActivityTables;
class StageCatalog;

// Holds the activities' content files to what their windows assume, beside ContentCheck's check of
// the rows they name in the master tables:
// - dungeons: one row per dungeon of each mode, real costs, worlds and levels in range, each rule
//   in the rows it belongs to, dates that are days and open before they close, and a stage with
//   monsters behind every launch (each undersea depth level included);
// - recipes: 32 ordered triples of materials, only the third slot ever empty, no triple and no
//   weapon twice, grouped by rarity;
// - gacha: five element and four job banners with at least three pick-ups, a weight above 0 for
//   every row, the element banners sharing the common list out exactly once, rarities and rate
//   texts the draws and the rate detail can use;
// - undersea: nine levels with a cost, listing only monsters their stage set fields, a slider range;
// - event shop: 14 price rows that cost something, nine rods, twenty different fish that the
//   undersea cave fields.
// Every problem is reported with its file and entry; the check never stops at the first.
class ActivityCheck {
public:
    static std::vector<ContentError> Run(const ActivityTables& content, const StageCatalog& stages);
};

}  // namespace dg
