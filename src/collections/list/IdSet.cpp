/*
 * Keeps a hash table of borrowed string pointers, where Find gives either the slot holding an id
 * or the free slot where it would go, and Contains, Insert and Erase act on that answer. Insert
 * grows the table first, so a free slot always exists and the probe ends. Erase closes the gap it
 * makes, which keeps each run of taken slots unbroken for later probes. The caller's strings must
 * outlive their entries and keep their text, because the stored hash is never worked out again.
 */
#include "collections/list/IdSet.h"

#include <functional>
#include <utility>

namespace dg {
namespace {

constexpr std::size_t FIRST_SLOTS = 16;

std::size_t HashOf(std::string_view id) {
    return std::hash<std::string_view>{}(id);
}

}  // namespace

std::size_t IdSet::Find(std::string_view id, std::size_t hash) const {
    // Linear probing ends at the first free slot: the table is never full.
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
        const Slot& slot = m_slots[at];
        // The stored hash is compared first, so the text behind the pointer is read only when the
        // full hashes agree, not merely the slot positions.
        if (slot.id == nullptr || (slot.hash == hash && *slot.id == id)) {
            return at;
        }
    }
}

bool IdSet::Contains(std::string_view id) const {
    if (m_size == 0) {
        return false;
    }
    return m_slots[Find(id, HashOf(id))].id != nullptr;
}

bool IdSet::Insert(const std::string& id) {
    // Growth comes before the probe: on an empty table Mask() would wrap, and growing later would
    // leave `slot` dangling. With 16 slots the ninth entry grows it, as 9 x 2 = 18 is more than
    // 16. A duplicate can trigger the growth too.
    if ((m_size + 1) * 2 > m_slots.size()) {
        Grow(m_slots.empty() ? FIRST_SLOTS : m_slots.size() * 2);
    }
    const std::size_t hash = HashOf(id);
    Slot& slot = m_slots[Find(id, hash)];
    if (slot.id != nullptr) {
        return false;
    }
    slot = {hash, &id};
    ++m_size;
    return true;
}

bool IdSet::Erase(std::string_view id) {
    if (m_size == 0) {
        return false;
    }
    std::size_t hole = Find(id, HashOf(id));
    if (m_slots[hole].id == nullptr) {
        return false;
    }
    // Backward shift: every later entry of the run that may sit in the hole moves up, so no marker of
    // a removed entry is ever left to probe past.
    for (std::size_t at = (hole + 1) & Mask(); m_slots[at].id != nullptr; at = (at + 1) & Mask()) {
        const std::size_t home = m_slots[at].hash & Mask();
        // An entry may not move ahead of its home slot, or a probe from home would miss it. With
        // the hole at 3 and `at` at 5, home 3 moves but home 4 stays. The second form covers a run
        // that wraps: hole 15, `at` 1, home 15 moves, home 0 stays.
        const bool movable = hole <= at ? (home <= hole || home > at) : (home <= hole && home > at);
        if (movable) {
            m_slots[hole] = m_slots[at];
            hole = at;
        }
    }
    m_slots[hole] = {};
    --m_size;
    return true;
}

void IdSet::Clear() {
    if (m_size == 0) {
        return;
    }
    // Only the entries go; the slots stay allocated for the next selection.
    for (Slot& slot : m_slots) {
        slot = {};
    }
    m_size = 0;
}

void IdSet::Reserve(std::size_t count) {
    std::size_t slots = m_slots.empty() ? FIRST_SLOTS : m_slots.size();
    // Doubling keeps the size a power of two, which Mask() relies on: 100 ids ask for 200 slots
    // and get 256.
    while (slots < count * 2) {
        slots *= 2;
    }
    if (slots > m_slots.size()) {
        Grow(slots);
    }
}

void IdSet::Grow(std::size_t slots) {
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slots));
    for (const Slot& slot : old) {
        if (slot.id != nullptr) {
            // Positions depend on the mask, so each entry is placed anew from its stored hash. No
            // text is compared, since the old table held no duplicates.
            std::size_t at = slot.hash & Mask();
            while (m_slots[at].id != nullptr) {
                at = (at + 1) & Mask();
            }
            m_slots[at] = slot;
        }
    }
}

}  // namespace dg
