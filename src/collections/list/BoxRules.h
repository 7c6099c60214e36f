#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace dg {

// What a list window plugs into its box model: the filters and sorts of its choice panels, and which
// records may be listed at all.
//
//   BoxRules<WeponData> rules;
//   rules.keep = [](int id, const WeponData& w) { return id < 1 || id > 4 || w.m_Rare == id - 1; };
//   rules.sorts = {Sort::Acquisition(), Sort::Newest(), Sort::By(rareDown), Sort::By(rareUp)};
//   rules.listed = [&prm](const WeponData& w) { return HasMasterRow(prm, w); };
template <class T>
struct BoxRules {
    // True when `a` comes before `b`.
    using Less = std::function<bool(const T& a, const T& b)>;

    // What one sort id does to the view.
    struct Sort {
        enum class Kind {
            Acquisition,  // the filter runs again: acquisition order
            Newest,       // the filter runs again and the view is reversed
            Ordered,      // the current view is reordered in place by `less`; ties in no set order
            Unchanged,    // the view keeps the order it has
        };
        Kind kind = Kind::Unchanged;
        Less less;

        static Sort Acquisition() { return {Kind::Acquisition, {}}; }
        static Sort Newest() { return {Kind::Newest, {}}; }
        static Sort By(Less less) { return {Kind::Ordered, std::move(less)}; }
        static Sort Unchanged() { return {Kind::Unchanged, {}}; }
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
