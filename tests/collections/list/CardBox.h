#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/list/BoxModel.h"

namespace dg::test {

// A record shaped like an owned character or weapon, small enough to read a list of at a glance.
struct Card {
    std::string m_ID;
    int m_Rare = 0;
    int m_Idx = 0;  // -1: no master row
    int m_LV = 1;
    bool m_Lock = false;
    bool m_Colect = false;
};

using CardPtr = std::shared_ptr<Card>;
using CardList = std::vector<CardPtr>;

// Filters 1-4 keep one rarity each (N to UR), anything else keeps all; sorts 0-3 as the weapon box's,
// 4 leaves the order; a card without a master row is never listed.
inline BoxRules<Card> CardRules() {
    using Sort = BoxRules<Card>::Sort;
    BoxRules<Card> rules;
    rules.keep = [](int id, const Card& c) { return id < 1 || id > 4 || c.m_Rare == id - 1; };
    // Rarity high (or low) first, then row low first, then level high first: the boxes' rarity orders.
    rules.sorts = {Sort::Acquisition(), Sort::Newest(), Sort::By([](const Card& c) {
                       return Sort::Key{Sort::Desc(c.m_Rare), c.m_Idx, Sort::Desc(c.m_LV)};
                   }),
                   Sort::By([](const Card& c) {
                       return Sort::Key{c.m_Rare, c.m_Idx, Sort::Desc(c.m_LV)};
                   }),
                   Sort::Unchanged()};
    rules.listed = [](const Card& c) { return c.m_Idx >= 0; };
    return rules;
}

inline CardPtr MakeCard(std::string id, int rare, int idx, int lv = 1) {
    auto card = std::make_shared<Card>();
    card->m_ID = std::move(id);
    card->m_Rare = rare;
    card->m_Idx = idx;
    card->m_LV = lv;
    return card;
}

inline std::vector<std::string> Ids(const CardList& list) {
    std::vector<std::string> ids;
    for (const CardPtr& c : list) {
        ids.push_back(c->m_ID);
    }
    return ids;
}

}  // namespace dg::test
