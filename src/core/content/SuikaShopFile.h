#pragma once

#include <tuple>
#include <vector>

#include "core/content/ST_SUIKA_SHOP_DATA.h"
#include "platform/storage/RecordFields.h"

namespace dg {

// data/activities/suika_shop.json as read: the event exchange shop's price rows (0 to 8 the rods, 9 to
// 13 the limited goods), the weapon of each rod and the event fish. Read through SuikaShopContent.
struct SuikaShopFile {
    struct Rod {
        int rare = 0;  // EN_RARE_TYPE
        int idx = 0;   // row of that rarity's weapon table

        static constexpr auto Fields() {
            return std::make_tuple(Field("rare", &Rod::rare), Field("idx", &Rod::idx));
        }
    };

    std::vector<ST_SUIKA_SHOP_DATA> ShopData;
    std::vector<Rod> Rods;
    std::vector<int> Fish;  // monster ids

    static constexpr auto Fields() {
        return std::make_tuple(Field("ShopData", &SuikaShopFile::ShopData),
                               Field("Rods", &SuikaShopFile::Rods), Field("Fish", &SuikaShopFile::Fish));
    }
};

}  // namespace dg
