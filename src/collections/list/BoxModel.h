#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "collections/list/BoxRecord.h"
#include "collections/list/BoxRules.h"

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

    BoxModel() = default;
    explicit BoxModel(Rules rules) : m_rules(std::move(rules)) {}

    void SetRules(Rules rules) { m_rules = std::move(rules); }
    [[nodiscard]] const Rules& GetRules() const { return m_rules; }

    // ---- master list ----------------------------------------------------------------------------

    [[nodiscard]] const List& Master() const { return m_master; }
    // A box's loaded records. The view and the selection start empty; apply the choices next.
    void SetMaster(List records) {
        m_master = std::move(records);
        m_view.clear();
        m_selection.clear();
        m_selectedIds.clear();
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
        if (sortId < 0 || static_cast<std::size_t>(sortId) >= m_rules.sorts.size()) {
            return;
        }
        const typename Rules::Sort& sort = m_rules.sorts[static_cast<std::size_t>(sortId)];
        switch (sort.kind) {
            case Rules::Sort::Kind::Acquisition:
                ApplyFilter(filterId);
                break;
            case Rules::Sort::Kind::Newest:
                ApplyFilter(filterId);
                std::reverse(m_view.begin(), m_view.end());
                break;
            case Rules::Sort::Kind::Ordered:
                if (sort.less) {
                    std::sort(m_view.begin(), m_view.end(),
                              [&less = sort.less](const Ptr& a, const Ptr& b) { return less(*a, *b); });
                }
                break;
            case Rules::Sort::Kind::Unchanged:
                break;
        }
    }

    // Filter, then sort: after loading, adding or removing, and after a filter choice.
    void Refresh(int filterId, int sortId) {
        ApplyFilter(filterId);
        ApplySort(sortId, filterId);
    }

    // A view chosen by the window itself (fusion shows the base's copies), as given.
    void ShowOnly(List records) { m_view = std::move(records); }

    // ---- selection ------------------------------------------------------------------------------

    [[nodiscard]] const List& Selection() const requires BoxRecord<T> { return m_selection; }
    [[nodiscard]] bool IsSelected(std::string_view id) const requires BoxRecord<T> {
        return m_selectedIds.find(id) != m_selectedIds.end();
    }

    // The record whose detail opens (or the base of a fusion) becomes the selection's only element,
    // unticked.
    void SelectOnly(Ptr record) requires BoxRecord<T> {
        ClearSelection();
        if (record) {
            m_selectedIds.insert(record->m_ID);
            m_selection.push_back(std::move(record));
        }
    }

    // Appends the record and ticks it; false when a record with its identifier is already selected.
    bool Tick(const Ptr& record) requires BoxRecord<T> {
        if (!record || !m_selectedIds.insert(record->m_ID).second) {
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
        if (m_selectedIds.erase(id) == 0) {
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
        std::unordered_set<std::string, IdHash, std::equal_to<>> leaving;
        for (const Ptr& record : m_view) {
            if (IsSelected(record->m_ID)) {
                leaving.insert(record->m_ID);
                record->m_Colect = false;
            }
        }
        if (leaving.empty()) {
            return 0;
        }
        std::erase_if(m_selection, [&](const Ptr& s) {
            if (leaving.find(s->m_ID) == leaving.end()) {
                return false;
            }
            s->m_Colect = false;
            return true;
        });
        for (const std::string& id : leaving) {
            m_selectedIds.erase(id);
        }
        return static_cast<int>(leaving.size());
    }

    // Every selected record is unticked, shown or not, and the selection is emptied.
    void ClearSelection() requires BoxRecord<T> {
        for (const Ptr& record : m_selection) {
            record->m_Colect = false;
        }
        m_selection.clear();
        m_selectedIds.clear();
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
            m_selectedIds.erase(r->m_ID);
            return true;
        });
        return before - m_master.size();
    }

    // A sale: every selected record leaves the box, and the selection is empty.
    std::size_t RemoveSelected() requires BoxRecord<T> {
        if (m_selection.empty()) {
            return 0;
        }
        const std::unordered_set<std::string, IdHash, std::equal_to<>> ids = std::move(m_selectedIds);
        m_selectedIds.clear();
        m_selection.clear();
        const auto gone = [&](const Ptr& r) { return ids.find(r->m_ID) != ids.end(); };
        const std::size_t before = m_master.size();
        std::erase_if(m_master, gone);
        std::erase_if(m_view, gone);
        return before - m_master.size();
    }

    // The records with these identifiers leave the box (an identifier no record carries is ignored).
    std::size_t RemoveIds(const std::vector<std::string>& idList) requires BoxRecord<T> {
        const std::unordered_set<std::string, IdHash, std::equal_to<>> ids(idList.begin(), idList.end());
        return RemoveIf([&](const T& r) { return ids.find(r.m_ID) != ids.end(); });
    }

private:
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    [[nodiscard]] bool Listed(const T& record) const { return !m_rules.listed || m_rules.listed(record); }

    static int IndexOf(const List& list, const T& record) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == &record) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    Rules m_rules;
    List m_master;
    List m_view;
    List m_selection;
    std::unordered_set<std::string, IdHash, std::equal_to<>> m_selectedIds;
};

}  // namespace dg
