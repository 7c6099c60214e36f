#pragma once

#include <vector>

#include "core/content/ST_SUIKA_SHOP_DATA.h"

namespace dg {

struct SuikaShopFile;

// The event exchange shop's goods: the price rows (0 to 8 the nine rods, 9 to 13 the five limited
// goods), the weapon each rod gives and the event fish whose catches raise the shop's level. Built from
// data/activities/suika_shop.json; read only.
class SuikaShopContent {
public:
    // The process's content (MasterStore); empty when the content was refused.
    SuikaShopContent();
    explicit SuikaShopContent(const SuikaShopFile& file);

    [[nodiscard]] const std::vector<ST_SUIKA_SHOP_DATA>& ShopData() const { return m_ShopData; }
    // Rod i gives a weapon of rarity m_ConertWeponRARE[i] (EN_RARE_TYPE), row m_ConertWeponID[i].
    [[nodiscard]] const std::vector<int>& ConertWeponRARE() const { return m_ConertWeponRARE; }
    [[nodiscard]] const std::vector<int>& ConertWeponID() const { return m_ConertWeponID; }
    // Monster ids, in the order of the shop's fish pictures.
    [[nodiscard]] const std::vector<int>& Fish() const { return m_fish; }

private:
    std::vector<ST_SUIKA_SHOP_DATA> m_ShopData;
    std::vector<int> m_ConertWeponRARE;
    std::vector<int> m_ConertWeponID;
    std::vector<int> m_fish;
};

}  // namespace dg
