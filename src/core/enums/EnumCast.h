#pragma once

#include <cstdint>
#include <type_traits>

namespace dg {

// Saved data, records and the backend all carry our enumerations as plain integers. These two
// casts keep every raw value as it is, -1 and out-of-range values included, so a caller range-checks
// before it indexes a table instead of having the value silently mapped to something else.
template <class E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToInt(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <class E>
requires std::is_enum_v<E>
constexpr E FromInt(std::underlying_type_t<E> value) {
    return static_cast<E>(value);
}

}  // namespace dg
