/*
 * Shows a long list with few row views. ReloadData turns the source's row heights into running
 * offsets, VisibleRange searches those offsets for the rows in view, and Layout recycles the rows
 * that left and asks the source for the missing ones. The source answers by calling back into
 * GetCellView, which reaches TakeCellView and the pool. Because that callback runs in the middle
 * of a pass, reloads and layouts requested during it are noted and run once the pass has ended.
 */
#include "platform/engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/IListViewDataSource.h"

namespace dg {

void ListView::SetDataSource(IListViewDataSource* source) {
    m_source = source;
    // A source that is not an engine object has no handle to check, so the raw pointer is used as
    // it is: the caller must clear it before that source dies.
    auto* object = dynamic_cast<EngineObject*>(source);
    m_sourceTracked = object != nullptr;
    m_sourceHandle = object ? object->GetHandle() : Handle{};
}

IListViewDataSource* ListView::DataSource() const {
    if (m_sourceTracked && HandleRegistry::Resolve(m_sourceHandle) == nullptr) {
        return nullptr;
    }
    return m_source;
}

GameObject* ListView::Content() {
    if (GameObject* content = m_content.Get(); content && !content->IsDestroying()) {
        return content;
    }
    GameObject* content = GetEngine().CreateObject("Content", &GetGameObject());
    m_content = content;
    return content;
}

void ListView::SetContent(GameObject* content) {
    m_content = content;
}

float ListView::ViewportHeight() const {
    return std::max(0.0f, GetTransform().SizeDelta().y);
}

float ListView::MaxScrollOffset() const {
    return std::max(0.0f, ContentHeight() - ViewportHeight());
}

void ListView::SetMargin(float margin) {
    m_margin = std::isnan(margin) ? 0.0f : std::max(0.0f, margin);
    Layout(false);
}

float ListView::RowTop(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= NumberOfCells()) {
        return 0.0f;
    }
    return m_rowStarts[static_cast<std::size_t>(dataIndex)];
}

void ListView::SetScrollOffset(float offset) {
    offset = std::isnan(offset) ? 0.0f : std::clamp(offset, 0.0f, MaxScrollOffset());
    if (offset == m_scrollOffset) {
        return;
    }
    m_scrollOffset = offset;
    Layout(false);
}

void ListView::ReloadData(ScrollPolicy policy) {
    if (IsDestroying()) {
        return;
    }
    if (m_inLayout) {
        // Several requests may arrive in one pass, and they collapse into one reload. ToStart wins
        // over Keep whatever their order, so a later Keep can't cancel a jump to the top.
        if (!m_reloadPending || policy == ScrollPolicy::ToStart) {
            m_pendingPolicy = policy;
        }
        m_reloadPending = true;
        return;
    }
    IListViewDataSource* source = DataSource();
    const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
    // One entry more than there are rows: heights 40, 60 and 50 give 0, 40, 100, 150. The last
    // entry is the content height, and an empty list still holds a single 0, which ContentHeight
    // relies on.
    m_rowStarts.assign(static_cast<std::size_t>(count) + 1, 0.0f);
    for (int i = 0; i < count; ++i) {
        float h = source->GetCellViewSize(*this, i);
        if (!(h > 0.0f) || std::isinf(h)) {
            h = 0.0f;  // a negative, NaN or endless row would break the layout; it takes no room
        }
        const auto at = static_cast<std::size_t>(i);
        m_rowStarts[at + 1] = m_rowStarts[at] + h;
    }
    if (policy == ScrollPolicy::ToStart) {
        m_scrollOffset = 0.0f;
    }
    m_scrollOffset = std::clamp(m_scrollOffset, 0.0f, MaxScrollOffset());
    Layout(true);
}

// Returns a half-open range. With five rows of 100, a viewport of 150, no margin and offset 120,
// the edges are 120 and 270: the first row bottom past 120 is row 1's (200), the first start at or
// past 270 is row 3's (300), so the result is {1, 3} and rows 1 and 2 are shown.
std::pair<int, int> ListView::VisibleRange() const {
    const float top = m_scrollOffset - m_margin;
    const float bottom = m_scrollOffset + ViewportHeight() + m_margin;
    const auto begin = m_rowStarts.begin();
    const auto lastStart = m_rowStarts.end() - 1;
    // First row whose bottom lies below the top edge; first row that starts at or past the bottom edge.
    const int first = static_cast<int>(std::upper_bound(begin + 1, m_rowStarts.end(), top) - (begin + 1));
    const int last = static_cast<int>(std::lower_bound(begin, lastStart, bottom) - begin);
    // Rows without height in a viewport of height 0 can make the second search stop before the
    // first; the range then becomes empty, not reversed.
    return {first, std::max(first, last)};
}

// The view stays under its parent, hidden, and is filed under the key it was given when
// instantiated, so the next request for the same type finds it.
void ListView::Recycle(ListViewCell& cell) {
    cell.m_dataIndex = -1;
    cell.m_cellIndex = -1;
    cell.GetGameObject().SetActive(false);
    m_pool[cell.m_poolKey].push_back(Ref<ListViewCell>(&cell));
}

ListViewCell* ListView::TakeCellView(std::type_index key, const Prefab& cellTemplate, Finder find) {
    auto& pool = m_pool[key];
    while (!pool.empty()) {
        Ref<ListViewCell> ref = pool.back();
        pool.pop_back();
        // Pooled views can be destroyed from outside, so dead entries are dropped here until a
        // live one turns up.
        if (ListViewCell* cell = ref.Get(); cell && !cell->IsDestroying()) {
            cell->GetGameObject().SetActive(true);
            return cell;
        }
    }
    GameObject* object = GetEngine().Instantiate(cellTemplate, Content());
    ListViewCell* cell = find(*object);
    if (!cell) {
        // Without this, each request with an unsuitable template would leave another stray object
        // under the content.
        GetEngine().Destroy(object);
        return nullptr;
    }
    ++m_instantiated;
    cell->m_poolKey = key;
    object->SetActive(true);
    return cell;
}

void ListView::Layout(bool rebindAll) {
    if (IsDestroying()) {
        return;  // its rows go with it; nothing new is made under a dying object
    }
    if (m_inLayout) {
        m_layoutPending = true;
        return;
    }
    m_inLayout = true;
    const auto [first, last] = VisibleRange();

    // Rows that left the view (or all of them on a reload) go back to the pool first, so the rows
    // coming in reuse them.
    std::vector<std::pair<int, Ref<ListViewCell>>> kept;
    for (auto& [index, ref] : m_active) {
        ListViewCell* cell = ref.Get();
        if (!cell || cell->IsDestroying()) {
            continue;
        }
        if (rebindAll || index < first || index >= last) {
            Recycle(*cell);
        } else {
            kept.emplace_back(index, ref);
        }
    }
    m_active.clear();

    IListViewDataSource* source = DataSource();
    const float width = GetTransform().SizeDelta().x;
    std::size_t k = 0;
    for (int i = first; i < last; ++i) {
        // Merges the kept rows with the new ones. It works with a single cursor because m_active,
        // and so kept, is in ascending order and holds only rows inside the range.
        if (k < kept.size() && kept[k].first == i) {
            m_active.push_back(kept[k++]);
            continue;
        }
        ListViewCell* cell = source ? source->GetCellView(*this, i, i) : nullptr;
        // The row keeps its space but gets no entry in m_active, so the next pass asks the source
        // for it again.
        if (!cell) {
            continue;
        }
        cell->m_dataIndex = i;
        cell->m_cellIndex = i;
        const auto at = static_cast<std::size_t>(i);
        Transform& rect = cell->GetTransform();
        // Rows run downwards, hence the minus; the content moves up by the scroll offset. A row
        // top of 300 at offset 250 ends up at -300 + 250 = -50, which is 50 below the viewport's
        // top.
        rect.SetAnchoredPosition({0.0f, -m_rowStarts[at]});
        rect.SetSizeDelta({width, m_rowStarts[at + 1] - m_rowStarts[at]});
        m_active.emplace_back(i, Ref<ListViewCell>(cell));
    }

    // Shown rows first, in row order, so a path lookup by a row's name finds the shown one and not a
    // pooled view that still carries an old name.
    GameObject* content = Content();
    std::size_t sibling = 0;
    for (auto& [index, ref] : m_active) {
        GameObject& object = ref->GetGameObject();
        if (object.Parent() == content) {
            object.SetSiblingIndex(sibling++);
        }
    }
    Transform& contentRect = content->GetTransform();
    contentRect.SetAnchoredPosition({0.0f, m_scrollOffset});
    contentRect.SetSizeDelta({width, ContentHeight()});

    m_inLayout = false;
    // A reload ends in a full layout, so it also settles a pending layout. The flags are cleared
    // before the rerun so that requests made during it are recorded afresh.
    if (m_reloadPending) {
        m_reloadPending = false;
        m_layoutPending = false;
        ReloadData(m_pendingPolicy);
    } else if (m_layoutPending) {
        m_layoutPending = false;
        Layout(false);
    }
}

void ListView::RefreshActiveCellViews() {
    // Works on a copy, since a row's refresh may scroll or reload the list and so rewrite m_active
    // during the loop.
    const auto active = m_active;
    for (const auto& [index, ref] : active) {
        if (ListViewCell* cell = ref.Get(); cell && !cell->IsDestroying()) {
            cell->RefreshCellView();
        }
    }
}

std::vector<int> ListView::ActiveDataIndexes() const {
    std::vector<int> out;
    out.reserve(m_active.size());
    for (const auto& [index, ref] : m_active) {
        if (ref.Get()) {
            out.push_back(index);
        }
    }
    return out;
}

ListViewCell* ListView::CellViewAt(int dataIndex) const {
    for (const auto& [index, ref] : m_active) {
        if (index == dataIndex) {
            return ref.Get();
        }
    }
    return nullptr;
}

std::size_t ListView::PooledCount() const {
    std::size_t n = 0;
    for (const auto& [key, refs] : m_pool) {
        for (const auto& ref : refs) {
            if (ref.Get()) {
                ++n;
            }
        }
    }
    return n;
}

}  // namespace dg
