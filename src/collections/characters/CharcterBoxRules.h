#pragma once

#include "collections/list/BoxRules.h"
#include "core/records/CharcterData.h"

namespace dg {

class ParameterManager;

// The character box's 17 filters (EN_SLCT_TYPE) and 6 sorts (EN_SORT_TYPE), and which records it can
// show at all: one whose (rarity, row) has no master row stays in the box and in the save, unshown.
class CharcterBoxRules {
public:
    CharcterBoxRules() = delete;

    static constexpr int FILTER_COUNT = 17;
    static constexpr int SORT_COUNT = 6;

    // Whether filter `id` keeps the record; an id outside 1 .. 16 keeps all.
    [[nodiscard]] static bool Keep(int id, const CharcterData& c);
    // Whether the record is a member of any party preset.
    [[nodiscard]] static bool InAnyParty(const CharcterData& c);
    // Whether the record is a member of preset `slot` (0 .. 4).
    [[nodiscard]] static bool InParty(const CharcterData& c, int slot);
    static void SetParty(CharcterData& c, int slot, bool member);

    // The rules, with `prm` deciding which records have a master row (none: all are listed).
    [[nodiscard]] static BoxRules<CharcterData> Make(const ParameterManager* prm);
};

}  // namespace dg
