/*
 * Keeps a fixed table that ties each filter id to a label and a 32-bit mask of item kinds, and
 * answers lookups from it. Keeps and LabelOf go through Find and treat an id without a row as "no
 * filter". PanelOf maps the ids that open a panel, while PanelHolding relies on the number ranges
 * the table's ids follow. The data is constant, so calls may come in any order.
 */
#include "collections/items/ItemFilters.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace dg {
namespace {

// Sets bit k for each kind k, so Kinds({0, 1, 2}) gives 7. Kinds must lie in 0 to 31: TABLE is
// built at compile time, where a shift outside that range is an error.
constexpr std::uint32_t Kinds(std::initializer_list<int> kinds) {
    std::uint32_t mask = 0;
    for (int k : kinds) {
        mask |= 1u << static_cast<unsigned>(k);
    }
    return mask;
}

// Keeps tests for this value before looking at the kind, so it also lets through kinds outside 0
// to 31.
constexpr std::uint32_t ALL = ~0u;

// Ids must be unique, since Find stops at the first match, and must stay inside their panel's
// range, since PanelHolding decides by number alone.
constexpr std::array<ItemFilters::Row, 34> TABLE = {{
    {0, ItemFilters::LABEL_NONE, ALL},
    {50, "絞込み：木材系", Kinds({0, 1, 2})},
    {51, "絞込み：木材", Kinds({0})},
    {52, "絞込み：上木材", Kinds({1})},
    {53, "絞込み：希木材", Kinds({2})},
    {100, "絞込み：鉱石系", Kinds({3, 4, 5})},
    {101, "絞込み：鉱石", Kinds({3})},
    {102, "絞込み：上鉱石", Kinds({4})},
    {103, "絞込み：希鉱石", Kinds({5})},
    {150, "絞込み：金塊系", Kinds({9, 10})},
    {151, "絞込み：少金", Kinds({9})},
    {152, "絞込み：大金", Kinds({10})},
    {200, "絞込み：魔物系", Kinds({6, 7, 8})},
    {201, "絞込み：皮", Kinds({6})},
    {202, "絞込み：上皮", Kinds({7})},
    {203, "絞込み：希皮", Kinds({8})},
    {250, "絞込み：属性系", Kinds({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})},
    {251, "絞込み：属性石", Kinds({11, 13, 15, 17, 19})},
    {252, "絞込み：属性結晶", Kinds({12, 14, 16, 18, 20})},
    {253, "絞込み：火系", Kinds({11, 12})},
    {254, "絞込み：草系", Kinds({19, 20})},
    {255, "絞込み：水系", Kinds({17, 18})},
    {256, "絞込み：光系", Kinds({13, 14})},
    {257, "絞込み：闇系", Kinds({15, 16})},
    {258, "絞込み：火石", Kinds({11})},
    {259, "絞込み：火結晶", Kinds({12})},
    {260, "絞込み：草石", Kinds({19})},
    {261, "絞込み：草結晶", Kinds({20})},
    {262, "絞込み：水石", Kinds({17})},
    {263, "絞込み：水結晶", Kinds({18})},
    {264, "絞込み：光石", Kinds({13})},
    {265, "絞込み：光結晶", Kinds({14})},
    {266, "絞込み：闇石", Kinds({15})},
    {267, "絞込み：闇結晶", Kinds({16})},
}};

}  // namespace

std::span<const ItemFilters::Row> ItemFilters::Rows() {
    return TABLE;
}

// The pointer leads into the static table, so it stays valid. Null means no row, which is also the
// answer for the panel ids 1 to 5.
const ItemFilters::Row* ItemFilters::Find(int id) {
    const auto it = std::find_if(TABLE.begin(), TABLE.end(), [id](const Row& r) { return r.id == id; });
    return it != TABLE.end() ? &*it : nullptr;
}

bool ItemFilters::Keeps(int id, int kind) {
    const Row* row = Find(id);
    if (row == nullptr || row->kinds == ALL) {
        return true;
    }
    // The range test must come before the shift, which is undefined for a negative count or one of
    // 32 and more. Filter 253 has bits 11 and 12 set: kind 12 stays, kind 13 goes.
    return kind >= 0 && kind < 32 && ((row->kinds >> static_cast<unsigned>(kind)) & 1u) != 0;
}

std::string_view ItemFilters::LabelOf(int id) {
    const Row* row = Find(id);
    return row != nullptr ? row->label : LABEL_NONE;
}

ItemFilters::Panel ItemFilters::PanelOf(int id) {
    switch (id) {
        case 1:
            return Panel::Wood;
        case 2:
            return Panel::Ore;
        case 3:
            return Panel::Gold;
        case 4:
            return Panel::Skin;
        case 5:
            return Panel::Zokusei;
        default:
            return Panel::None;
    }
}

ItemFilters::Panel ItemFilters::PanelHolding(int id) {
    // Ids without a row end here, so the tests below need only upper bounds: 120 gives None
    // although it lies in the ore range.
    if (Find(id) == nullptr || id == 0) {
        return Panel::None;
    }
    if (id < 100) {
        return Panel::Wood;
    }
    if (id < 150) {
        return Panel::Ore;
    }
    if (id < 200) {
        return Panel::Gold;
    }
    if (id < 250) {
        return Panel::Skin;
    }
    return Panel::Zokusei;
}

}  // namespace dg
