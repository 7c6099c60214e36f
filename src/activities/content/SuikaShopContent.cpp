/*
 * Copies the price rows and fish as they are and splits each rod into two parallel lists, pushed
 * together so that one index serves both.
 */
#include "activities/content/SuikaShopContent.h"

#include "core/content/ActivityTables.h"
#include "core/master/MasterStore.h"

namespace dg {

SuikaShopContent::SuikaShopContent() : SuikaShopContent(MasterStore::Activities()->suikaShop) {}

SuikaShopContent::SuikaShopContent(const SuikaShopFile& file) : m_ShopData(file.ShopData), m_fish(file.Fish) {
    for (const auto& rod : file.Rods) {
        m_ConertWeponRARE.push_back(rod.rare);
        m_ConertWeponID.push_back(rod.idx);
    }
}

}  // namespace dg
