// The JSON helpers at the edges of the game (title data, published user data): whatever the text,
// they answer with a value or an error and never throw, crash or loop.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/CharcterData.h"
#include "core/records/GachaMaster.h"
#include "core/records/MugenPartyKanri.h"
#include "platform/util/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto parsed = dg::Json::Parse(text)) {
        // What was read writes back, and what is written reads again.
        const std::string written = dg::Json::Write(*parsed.value);
        if (!dg::Json::Parse(written)) {
            __builtin_trap();
        }
    }
    if (auto banners = dg::Json::ParseRecords<dg::GachaMaster>(text)) {
        if (!dg::Json::ParseRecords<dg::GachaMaster>(dg::Json::WriteRecords(*banners.value))) {
            __builtin_trap();
        }
    }
    (void)dg::Json::ParseRecords<dg::MugenPartyKanri>(text);
    (void)dg::Json::ParseRecords<dg::CharcterData>(text);
    return 0;
}
