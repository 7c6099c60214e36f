/*
 * Cuts first and measures afterwards, so only what is really kept decides the padding: "ab"
 * becomes "ab^A", empty stays empty.
 */
#include "hub/GuildName.h"

#include "platform/util/TextUtil.h"

namespace dg {

std::string GuildName::StoredForm(std::string_view typed) {
    std::string stored = TextUtil::Utf16Cut(typed, MAX_UNITS);
    const std::size_t units = TextUtil::Utf16Length(stored);
    if (units > 0 && units < PADDED_BELOW) {
        stored += PAD;
    }
    return stored;
}

}  // namespace dg
