#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dg {

// An application version as the update gate compares it: dot-separated whole numbers, each field
// against its counterpart, a missing field counting as 0. So 1.10 is later than 1.9, and 1.2 equals
// 1.2.0. Text compare would put 1.10 before 1.9 and never ask a 1.9 player to update to 1.10.
class AppVersion {
public:
    // Each field one or more decimal digits (at most 9), at least one field; anything else (an empty
    // field, a sign, a letter, a space) is no version.
    static std::optional<AppVersion> Parse(std::string_view text);

    // Negative, zero or positive as this version is earlier than, equal to or later than `other`.
    [[nodiscard]] int Compare(const AppVersion& other) const;

    [[nodiscard]] const std::vector<std::int32_t>& Fields() const { return m_fields; }

private:
    std::vector<std::int32_t> m_fields;
};

}  // namespace dg
