#pragma once

#include <string>
#include <string_view>

namespace dg {

// The guild name as it is stored and sent to the backend: what the player typed, cut to its first 10
// UTF-16 units without ever splitting a surrogate pair (an emoji across units 10 and 11 is left out
// whole), then "^A" appended when 1 or 2 units remain, so that every stored name meets the backend's
// minimum of 3. Displays cut the stored name at its first "^", which is why a typed name may hold none.
class GuildName {
public:
    static constexpr std::size_t MAX_UNITS = 10;
    static constexpr std::size_t PADDED_BELOW = 3;
    static constexpr std::string_view PAD = "^A";
    static constexpr std::string_view MARK = "^";

    static std::string StoredForm(std::string_view typed);
};

}  // namespace dg
