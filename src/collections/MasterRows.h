#pragma once

#include <cstddef>
#include <vector>

namespace dg {

// The master row of an owned record: element `idx` of the `get` table of entry `rare`, or none when
// saved data names a row the tables lack (saved values are never trusted to index a table).
class MasterRows {
public:
    MasterRows() = delete;

    template <class Info>
    [[nodiscard]] static auto Row(const std::vector<Info>& byRare, int rare, int idx) -> const
        typename decltype(Info::get)::value_type* {
        if (rare < 0 || static_cast<std::size_t>(rare) >= byRare.size()) {
            return nullptr;
        }
        const auto& rows = byRare[static_cast<std::size_t>(rare)].get;
        if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
            return nullptr;
        }
        return &rows[static_cast<std::size_t>(idx)];
    }
};

}  // namespace dg
