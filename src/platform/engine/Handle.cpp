/*
 * Hands out generation-checked handles for engine objects from a table of slots. Allocate reuses
 * the most recently freed slot or appends a new one, Release empties the slot and moves its
 * generation on, and Resolve returns the object only while the generations match. The table, free
 * list and live count are shared by the whole process.
 */
#include "platform/engine/Handle.h"

#include <vector>

namespace dg {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    std::uint32_t generation = 1;
};

std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<std::uint32_t>& FreeList() {
    static std::vector<std::uint32_t> freeList;
    return freeList;
}

std::size_t& Live() {
    static std::size_t live = 0;
    return live;
}

}  // namespace

Handle HandleRegistry::Allocate(EngineObject* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    std::uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    ++Live();
    return Handle{index, slots[index].generation};
}

void HandleRegistry::Release(Handle handle) {
    auto& slots = Slots();
    if (handle.IsNull() || handle.index >= slots.size() ||
        slots[handle.index].generation != handle.generation) {
        return;
    }
    Slot& slot = slots[handle.index];
    slot.object = nullptr;
    // Makes every outstanding copy stale: after {3, 1} is released, slot 3 holds generation 2, so
    // the old handle resolves to null and a second Release of it returns early. On wrap-around 0
    // is skipped, as it marks a null handle.
    ++slot.generation;
    if (slot.generation == 0) {
        slot.generation = 1;
    }
    FreeList().push_back(handle.index);
    --Live();
}

EngineObject* HandleRegistry::Resolve(Handle handle) {
    auto& slots = Slots();
    if (handle.IsNull() || handle.index >= slots.size()) {
        return nullptr;
    }
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t HandleRegistry::LiveCount() {
    return Live();
}

}  // namespace dg
