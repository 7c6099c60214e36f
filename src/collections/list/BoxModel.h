#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collections/list/BoxRecord.h"
#include "collections/list/BoxRules.h"
#include "collections/list/IdSet.h"

namespace dg {

// The three lists behind every box and encyclopedia window:
//   master     every record in acquisition order - the order the box saves;
//   view       a new list of the master records that pass the current filter, then ordered by the
//              current sort (the list view shows it);
//   selection  the record whose detail is open (element 0), or the ticked records in tick order.
// All three hold the same record objects, so a change through one shows in the others.
//
// A record's tick mark (m_Colect) mirrors its presence in the selection: Tick and Untick keep both
// in step, and every selection test goes by identifier through a set, so select-all, release-all
// and bulk removal stay linear however large the box grows. The filter and sort ids are the
// window's choices (its ChoicePanels); the model only applies them.
template <class T>
class BoxModel {
public:
    using Ptr = std::shared_ptr<T>;
    using List = std::vector<Ptr>;
    using Rules = BoxRules<T>;
    using Sort = typename Rules::Sort;

    BoxModel() = default;
    explicit BoxModel(Rules rules) : m_rules(std::move(rules)) {}

    void SetRules(Rules rules) { m_rules = std::move(rules); }
    [[nodiscard]] const Rules& GetRules() const { return m_rules; }

    // ---- master list ----------------------------------------------------------------------------

    [[nodiscard]] const List& Master() const { return m_master; }
    // A box's loaded records. The view and the selection start empty; apply the choices next.
    void SetMaster(List records) {
        m_selectedIds.Clear();  // before the records its entries point into may go
        m_selection.clear();
        m_view.clear();
        m_master = std::move(records);
    }
    // Appends at the end of the acquisition order; the view follows at the next Refresh.
    void Add(Ptr record) { m_master.push_back(std::move(record)); }
    [[nodiscard]] std::size_t Count() const { return m_master.size(); }

    // Index in the master list or the view (the same object, not an equal one), -1 when absent.
    [[nodiscard]] int MasterIndexOf(const T& record) const { return IndexOf(m_master, record); }
    [[nodiscard]] int ViewIndexOf(const T& record) const { return IndexOf(m_view, record); }

    // ---- view -----------------------------------------------------------------------------------

    [[nodiscard]] const List& View() const { return m_view; }

    // The view becomes the listed master records that filter `filterId` keeps, in acquisition order.
    void ApplyFilter(int filterId) {
        List view;
        view.reserve(m_master.size());
        for (const Ptr& record : m_master) {
            if (Listed(*record) && (!m_rules.keep || m_rules.keep(filterId, *record))) {
                view.push_back(record);
            }
        }
        m_view = std::move(view);
    }

    // Sort `sortId`: the acquisition orders rebuild the view with filter `filterId`, the others
    // reorder the view as it stands.
    void ApplySort(int sortId, int filterId) {
        const Sort* sort = SortOf(sortId);
        if (sort == nullptr) {
            return;
        }
        switch (sort->kind) {
            case Sort::Kind::Acquisition:
                ApplyFilter(filterId);
                break;
            case Sort::Kind::Newest:
                ApplyFilter(filterId);
                std::reverse(m_view.begin(), m_view.end());
                break;
            case Sort::Kind::Ordered:
                OrderView(*sort);
                break;
            case Sort::Kind::Unchanged:
                break;
        }
    }

    // Filter, then sort: after loading, adding or removing, and after a filter choice.
    void Refresh(int filterId, int sortId) {
        const Sort* sort = SortOf(sortId);
        // The acquisition orders filter anyway; once is enough.
        if (sort == nullptr || (sort->kind != Sort::Kind::Acquisition && sort->kind != Sort::Kind::Newest)) {
            ApplyFilter(filterId);
        }
        ApplySort(sortId, filterId);
    }

    // A view chosen by the window itself (fusion shows the base's copies), as given.
    void ShowOnly(List records) { m_view = std::move(records); }

    // ---- selection ------------------------------------------------------------------------------

    [[nodiscard]] const List& Selection() const requires BoxRecord<T> { return m_selection; }
    [[nodiscard]] bool IsSelected(std::string_view id) const requires BoxRecord<T> {
        return m_selectedIds.Contains(id);
    }

    // The record whose detail opens (or the base of a fusion) becomes the selection's only element,
    // unticked.
    void SelectOnly(Ptr record) requires BoxRecord<T> {
        ClearSelection();
        if (record) {
            m_selectedIds.Insert(record->m_ID);
            m_selection.push_back(std::move(record));
        }
    }

    // Appends the record and ticks it; false when a record with its identifier is already selected.
    bool Tick(const Ptr& record) requires BoxRecord<T> {
        if (!record || !m_selectedIds.Insert(record->m_ID)) {
            return false;
        }
        record->m_Colect = true;
        m_selection.push_back(record);
        return true;
    }

    // The selected record with this one's identifier leaves the selection, and both are unticked;
    // false when none was selected.
    bool Untick(T& record) requires BoxRecord<T> {
        // A copy: the selection may hold the last reference to `record`.
        const std::string id = record.m_ID;
        if (!m_selectedIds.Erase(id)) {
            return false;
        }
        record.m_Colect = false;
        std::erase_if(m_selection, [&](const Ptr& s) {
            if (s->m_ID != id) {
                return false;
            }
            s->m_Colect = false;
            return true;
        });
        return true;
    }

    // A tap in multi-select: unticks a selected record, ticks any other. True when it is now ticked.
    bool ToggleTick(const Ptr& record) requires BoxRecord<T> {
        if (record && IsSelected(record->m_ID)) {
            Untick(*record);
            return false;
        }
        return Tick(record);
    }

    // Select-all: every record of the view, in view order, that `skip` does not refuse and that is not
    // selected yet, is appended and ticked. Returns how many were added.
    int TickAllShown(const std::function<bool(const T&)>& skip = {}) requires BoxRecord<T> {
        m_selectedIds.Reserve(m_selectedIds.Size() + m_view.size());
        m_selection.reserve(m_selection.size() + m_view.size());
        int added = 0;
        for (const Ptr& record : m_view) {
            if ((skip && skip(*record)) || IsSelected(record->m_ID)) {
                continue;
            }
            Tick(record);
            ++added;
        }
        return added;
    }

    // Release-all: every selected record the view shows leaves the selection and is unticked; ticked
    // records the filter hides stay ticked. Returns how many left.
    int UntickAllShown() requires BoxRecord<T> {
        IdSet leaving;
        for (const Ptr& record : m_view) {
            if (IsSelected(record->m_ID)) {
                leaving.Insert(record->m_ID);
                record->m_Colect = false;
            }
        }
        if (leaving.Size() == 0) {
            return 0;
        }
        std::erase_if(m_selection, [&](const Ptr& s) {
            if (!leaving.Contains(s->m_ID)) {
                return false;
            }
            s->m_Colect = false;
            m_selectedIds.Erase(s->m_ID);
            return true;
        });
        return static_cast<int>(leaving.Size());
    }

    // Every selected record is unticked, shown or not, and the selection is emptied.
    void ClearSelection() requires BoxRecord<T> {
        for (const Ptr& record : m_selection) {
            record->m_Colect = false;
        }
        m_selectedIds.Clear();
        m_selection.clear();
    }

    // ---- removal --------------------------------------------------------------------------------

    // Removes every record `gone` names from the master list, the view and the selection, in one pass
    // over each. Returns how many left the master list.
    std::size_t RemoveIf(const std::function<bool(const T&)>& gone) requires BoxRecord<T> {
        const std::size_t before = m_master.size();
        std::erase_if(m_master, [&](const Ptr& r) { return gone(*r); });
        std::erase_if(m_view, [&](const Ptr& r) { return gone(*r); });
        std::erase_if(m_selection, [&](const Ptr& r) {
            if (!gone(*r)) {
                return false;
            }
            m_selectedIds.Erase(r->m_ID);
            return true;
        });
        return before - m_master.size();
    }

    // A sale: every selected record leaves the box, and the selection is empty.
    std::size_t RemoveSelected() requires BoxRecord<T> {
        if (m_selection.empty()) {
            return 0;
        }
        // The selection keeps the records (and the identifiers the set points at) alive until the end.
        const auto gone = [this](const Ptr& r) { return m_selectedIds.Contains(r->m_ID); };
        const std::size_t before = m_master.size();
        std::erase_if(m_master, gone);
        std::erase_if(m_view, gone);
        m_selectedIds.Clear();
        m_selection.clear();
        return before - m_master.size();
    }

    // The records with these identifiers leave the box (an identifier no record carries is ignored).
    std::size_t RemoveIds(const std::vector<std::string>& idList) requires BoxRecord<T> {
        IdSet ids;
        ids.Reserve(idList.size());
        for (const std::string& id : idList) {
            ids.Insert(id);
        }
        return RemoveIf([&](const T& r) { return ids.Contains(r.m_ID); });
    }

private:
    // Each record's keys are read once, in view order, and the sort runs over the packed keys: a box of
    // thousands sorts without chasing a record pointer at every comparison.
    struct Keyed {
        typename Sort::Key key;
        std::size_t at;
    };

    [[nodiscard]] bool Listed(const T& record) const { return !m_rules.listed || m_rules.listed(record); }

    [[nodiscard]] const Sort* SortOf(int sortId) const {
        if (sortId < 0 || static_cast<std::size_t>(sortId) >= m_rules.sorts.size()) {
            return nullptr;
        }
        return &m_rules.sorts[static_cast<std::size_t>(sortId)];
    }

    void OrderView(const Sort& sort) {
        if (!sort.key) {
            return;
        }
        m_keyed.clear();
        m_keyed.reserve(m_view.size());
        for (std::size_t i = 0; i < m_view.size(); ++i) {
            m_keyed.push_back({sort.key(*m_view[i]), i});
        }
        // Place by place by hand: the array's own operators go through memcmp at every comparison.
        std::sort(m_keyed.begin(), m_keyed.end(), [](const Keyed& a, const Keyed& b) {
            for (std::size_t k = 0; k < a.key.size(); ++k) {
                if (a.key[k] != b.key[k]) {
                    return a.key[k] < b.key[k];
                }
            }
            return a.at < b.at;
        });
        List ordered;
        ordered.reserve(m_view.size());
        for (const Keyed& k : m_keyed) {
            ordered.push_back(std::move(m_view[k.at]));
        }
        m_view = std::move(ordered);
    }

    static int IndexOf(const List& list, const T& record) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == &record) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    Rules m_rules;
    std::vector<Keyed> m_keyed;  // scratch of OrderView, kept to spare an allocation per sort
    List m_master;
    List m_view;
    List m_selection;
    IdSet m_selectedIds;
};

}  // namespace dg
