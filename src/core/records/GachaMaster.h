#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/storage/RecordFields.h"

namespace dg {

// One gacha banner. The backend's title data "GatyaMaster" is a JSON array of these, keyed by the field
// names; the gacha also builds its element and job banners in this form.
struct GachaMaster {
    std::string Name;       // banner title
    std::string SubName;    // banner subtitle
    std::vector<int> Pick;  // UR rows featured; the guaranteed pick-up draw picks among them evenly
    std::vector<int> ID;    // UR rows the banner's UR draw can give
    std::vector<int> Per;   // weight of each entry of ID, in the same order

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &GachaMaster::Name), Field("SubName", &GachaMaster::SubName),
                               Field("Pick", &GachaMaster::Pick), Field("ID", &GachaMaster::ID),
                               Field("Per", &GachaMaster::Per));
    }

    bool operator==(const GachaMaster&) const = default;
};

}  // namespace dg
