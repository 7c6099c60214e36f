#pragma once

#include <optional>
#include <string_view>

#include "platform/util/DateTime.h"

namespace dg {

// A day as the content files write it, "2023-09-28": midnight of that day on the game clock (server
// time plus 9 hours). Only real calendar days are days; "2023-02-30" or "2023-9-28" is nothing.
class ContentDay {
public:
    ContentDay() = delete;

    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace dg
