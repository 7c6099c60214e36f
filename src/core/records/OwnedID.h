#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Common.h"

namespace dg {

namespace detail {

template <class T>
const std::string& OwnedIdOf(const T& record) {
    return record.m_ID;
}

template <class T>
const std::string& OwnedIdOf(const std::shared_ptr<T>& record) {
    return record->m_ID;
}

}  // namespace detail

// A new identifier for a record that joins `records` (a character, weapon or item list, by value or by
// shared pointer): drawn again while any record of that list already has it. The three lists are
// separate identifier spaces. A box holds at most a thousand records against 36^4 - 1 possible
// identifiers, so a free one is always there to be found.
template <class Records>
std::string GenerateUniqueID(const Records& records) {
    for (;;) {
        std::string id = CommonLib::Common::GenerateCustomID();
        const bool taken = std::any_of(std::begin(records), std::end(records),
                                       [&](const auto& r) { return detail::OwnedIdOf(r) == id; });
        if (!taken) {
            return id;
        }
    }
}

}  // namespace dg
