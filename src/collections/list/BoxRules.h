#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace dg {

// What a list window plugs into its box model: the filters and sorts of its choice panels, and which
// records may be listed at all.
//
//   using Sort = BoxRules<WeponData>::Sort;
//   const auto rareDown = [](const WeponData& w) {
//       return Sort::Key{Sort::Desc(w.m_Rare), w.m_Idx, Sort::Desc(w.m_LV)};
//   };
//   BoxRules<WeponData> rules;
//   rules.keep = [](int id, const WeponData& w) { return id < 1 || id > 4 || w.m_Rare == id - 1; };
//   rules.sorts = {Sort::Acquisition(), Sort::Newest(), Sort::By(rareDown), Sort::By(rareUp)};
//   rules.listed = [&prm](const WeponData& w) { return HasMasterRow(prm, w); };
template <class T>
struct BoxRules {
    // What one sort id does to the view.
    struct Sort {
        enum class Kind {
            Acquisition,  // the filter runs again: acquisition order
            Newest,       // the filter runs again and the view is reversed
            Ordered,      // the current view is reordered in place by its records' keys
            Unchanged,    // the view keeps the order it has
        };
        // Up to four sort keys, compared left to right, lowest first; unused places stay 0. Records
        // equal in every key keep the order they had.
        using Key = std::array<int, 4>;
        using KeyOf = std::function<Key(const T& record)>;

        Kind kind = Kind::Unchanged;
        KeyOf key;

        static Sort Acquisition() { return {Kind::Acquisition, {}}; }
        static Sort Newest() { return {Kind::Newest, {}}; }
        static Sort By(KeyOf key) { return {Kind::Ordered, std::move(key)}; }
        static Sort Unchanged() { return {Kind::Unchanged, {}}; }

        // A key place that puts high values first (any int, no overflow).
        static constexpr int Desc(int value) { return ~value; }
    };

    // Whether filter `id` keeps the record. Empty: every filter keeps everything. A window's filter
    // answers true for the ids it has no filter for (its "none" entry and anything unknown).
    std::function<bool(int id, const T& record)> keep;
    // By sort id. An id outside the table leaves the view as it is.
    std::vector<Sort> sorts;
    // Records that can be shown at all; the others stay in the master list (and so in the save) but
    // never reach a view. Empty: all of them.
    std::function<bool(const T& record)> listed;
};

}  // namespace dg
