/*
 * Keeps an owning vector in step with the slot number stored in each object. Take leaves a null
 * behind and counts it in m_holes; the reading methods and Move call Compact first, which erases
 * the nulls and renumbers. PushBack does not compact, so until the next read a slot is an index
 * into the vector with its holes.
 */
#include "platform/engine/ChildList.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace dg {

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

std::size_t ChildList::Size() const {
    Compact();
    return m_items.size();
}

GameObject* ChildList::At(std::size_t index) const {
    Compact();
    return m_items[index].get();
}

GameObject* ChildList::Back() const {
    Compact();
    return m_items.empty() ? nullptr : m_items.back().get();
}

const std::vector<ChildList::Owned>& ChildList::Items() const {
    Compact();
    return m_items;
}

void ChildList::PushBack(Owned object) {
    object->m_slot = m_items.size();
    m_items.push_back(std::move(object));
}

ChildList::Owned ChildList::Take(GameObject* object) {
    const std::size_t slot = object->m_slot;
    // The slot may be stale or refer to another list, so the pointer stored there decides.
    if (slot >= m_items.size() || m_items[slot].get() != object) {
        return nullptr;
    }
    Owned owned = std::move(m_items[slot]);
    // Counted before the loop, which may pop this very hole: taking C from [A, null, C] raises the
    // count to 2, then pops both nulls and ends at 0 with [A].
    ++m_holes;
    // A scene torn down from its last root backwards leaves no holes at all.
    while (!m_items.empty() && !m_items.back()) {
        m_items.pop_back();
        --m_holes;
    }
    return owned;
}

std::size_t ChildList::IndexOf(const GameObject* object) const {
    Compact();
    const std::size_t slot = object->m_slot;
    // An object that is not in this list also yields 0, the same as the first child.
    return slot < m_items.size() && m_items[slot].get() == object ? slot : 0;
}

void ChildList::Move(std::size_t from, std::size_t to) {
    Compact();
    if (from >= m_items.size() || to >= m_items.size() || from == to) {
        return;
    }
    const auto first = m_items.begin();
    if (from < to) {
        // Moving 1 to 3 in [A, B, C, D] gives [A, C, D, B].
        std::rotate(first + static_cast<std::ptrdiff_t>(from), first + static_cast<std::ptrdiff_t>(from) + 1,
                    first + static_cast<std::ptrdiff_t>(to) + 1);
    } else {
        // Moving 3 to 1 in [A, B, C, D] gives [A, D, B, C].
        std::rotate(first + static_cast<std::ptrdiff_t>(to), first + static_cast<std::ptrdiff_t>(from),
                    first + static_cast<std::ptrdiff_t>(from) + 1);
    }
    // Places before the smaller index did not change.
    Renumber(std::min(from, to));
}

void ChildList::Compact() const {
    if (m_holes == 0) {
        return;
    }
    std::erase(m_items, nullptr);
    m_holes = 0;
    Renumber(0);
}

void ChildList::Renumber(std::size_t from) const {
    for (std::size_t i = from; i < m_items.size(); ++i) {
        m_items[i]->m_slot = i;
    }
}

}  // namespace dg
