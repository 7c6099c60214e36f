#pragma once

#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/ListViewCell.h"

namespace dg {

class IListViewDataSource;

// A virtualized vertical list over a data source. Only the rows that overlap the viewport (this
// object's rectangle height), widened by Margin on both sides, have a row view; rows that scroll out
// go back to a pool and come out again, rebound, for rows that scroll in. Row views live under the
// content object (a child "Content" made on first use, or one given with SetContent), in row order
// ahead of the pooled ones. Positions: the content's anchored y is the scroll offset; a row view's
// anchored position is (0, -top of the row), its size (viewport width, row height).
//
// It works the same while the list view is hidden: windows reload their lists before they are shown.
// ReloadData asks the source again for the row count, every row height, and a fresh view for every
// visible row; Keep holds the scroll offset (clamped to the new content), ToStart goes back to 0.
class ListView : public Component {
public:
    enum class ScrollPolicy { Keep, ToStart };

    // The source is held by handle when it is a component, so a destroyed window reads as no source.
    void SetDataSource(IListViewDataSource* source);
    [[nodiscard]] IListViewDataSource* DataSource() const;

    // For the data source inside GetCellView: a row view of type T, pooled per T, instantiated from
    // `cellTemplate` under the content when the pool is empty. Null when the template has no T.
    template <class T>
    T* GetCellView(const Prefab& cellTemplate) {
        static_assert(std::is_base_of_v<ListViewCell, T>, "a row view derives from ListViewCell");
        return static_cast<T*>(
            TakeCellView(std::type_index(typeid(T)), cellTemplate,
                         [](GameObject& o) -> ListViewCell* { return o.GetComponent<T>(); }));
    }

    void ReloadData(ScrollPolicy policy = ScrollPolicy::Keep);
    // Calls RefreshCellView on every row view shown, in row order.
    void RefreshActiveCellViews();

    [[nodiscard]] float ScrollOffset() const { return m_scrollOffset; }
    // Clamped to 0..MaxScrollOffset (NaN reads 0); rows are recycled and bound as needed.
    void SetScrollOffset(float offset);
    [[nodiscard]] float MaxScrollOffset() const;
    [[nodiscard]] float ViewportHeight() const;
    [[nodiscard]] float Margin() const { return m_margin; }
    void SetMargin(float margin);

    // As of the last reload.
    [[nodiscard]] int NumberOfCells() const { return static_cast<int>(m_rowStarts.size()) - 1; }
    [[nodiscard]] float ContentHeight() const { return m_rowStarts.back(); }
    // Top of row `dataIndex` from the content's top (0 for an index out of range).
    [[nodiscard]] float RowTop(int dataIndex) const;

    // The rows that have a view right now, ascending.
    [[nodiscard]] std::vector<int> ActiveDataIndexes() const;
    [[nodiscard]] ListViewCell* CellViewAt(int dataIndex) const;
    [[nodiscard]] std::size_t PooledCount() const;
    // Row views ever instantiated (recycling keeps this near the visible count).
    [[nodiscard]] int InstantiatedCount() const { return m_instantiated; }

    [[nodiscard]] GameObject* Content();
    void SetContent(GameObject* content);

private:
    using Finder = ListViewCell* (*)(GameObject&);

    ListViewCell* TakeCellView(std::type_index key, const Prefab& cellTemplate, Finder find);
    void Layout(bool rebindAll);
    void Recycle(ListViewCell& cell);
    [[nodiscard]] std::pair<int, int> VisibleRange() const;

    IListViewDataSource* m_source = nullptr;
    Handle m_sourceHandle;
    bool m_sourceTracked = false;

    Ref<GameObject> m_content;
    std::vector<float> m_rowStarts{0.0f};  // row i spans [m_rowStarts[i], m_rowStarts[i + 1])
    std::vector<std::pair<int, Ref<ListViewCell>>> m_active;  // ascending data index
    std::unordered_map<std::type_index, std::vector<Ref<ListViewCell>>> m_pool;
    float m_scrollOffset = 0.0f;
    float m_margin = 0.0f;
    int m_instantiated = 0;

    // A source that reloads or scrolls from inside GetCellView gets its request run after the pass.
    bool m_inLayout = false;
    bool m_reloadPending = false;
    bool m_layoutPending = false;
    ScrollPolicy m_pendingPolicy = ScrollPolicy::Keep;
};

}  // namespace dg
