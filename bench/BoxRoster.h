#pragma once

#include <string>

#include "core/records/CharcterData.h"

namespace dg::bench {

// The `i`th character of a full box as the benches fill it: ids c1000 upwards, rarities, kinds, levels,
// jobs and elements spread over their ranges, the first four in the party slots.
inline CharcterData BoxCharcter(int i) {
    CharcterData c;
    c.m_ID = "c" + std::to_string(1000 + i);
    c.m_Rare = i % 4;
    c.m_Idx = i % 5;
    c.m_LV = 1 + i % 100;
    c.m_Mult = 1 + i % 99;
    c.m_Job = 1 + i % 4;
    c.m_Zokusei = i % 6;
    c.m_SlotUse1 = i < 4;
    return c;
}

}  // namespace dg::bench
