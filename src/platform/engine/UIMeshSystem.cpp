/*
 * Keeps a list of graphics and rebuilds the stale ones once per pass. Each graphic stores its own
 * slot, so leaving needs no search. Unregister only nulls the slot, and the next pass closes the
 * gaps before it iterates.
 */
#include "platform/engine/UIMeshSystem.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/Graphic.h"

namespace dg {

void UIMeshSystem::Register(Graphic& graphic) {
    if (graphic.m_system == this) {
        return;
    }
    graphic.m_system = this;
    graphic.m_slot = m_graphics.size();
    m_graphics.push_back(&graphic);
    ++m_count;
}

void UIMeshSystem::Unregister(Graphic& graphic) {
    if (graphic.m_system != this) {
        return;
    }
    if (graphic.m_slot < m_graphics.size() && m_graphics[graphic.m_slot] == &graphic) {
        // Erasing here would shift later graphics, breaking their stored slots and the index of a
        // pass in progress.
        m_graphics[graphic.m_slot] = nullptr;
        m_hasHoles = true;
        --m_count;
    }
    graphic.m_system = nullptr;
}

void UIMeshSystem::Compact() {
    std::erase(m_graphics, nullptr);
    for (std::size_t i = 0; i < m_graphics.size(); ++i) {
        m_graphics[i]->m_slot = i;
    }
    m_hasHoles = false;
}

void UIMeshSystem::RebuildDirty() {
    if (m_hasHoles) {
        Compact();
    }
    m_rebuiltLastPass = 0;
    // Graphics made during the pass wait for the next one; ones destroyed during it leave holes.
    const std::size_t count = m_graphics.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time, since a registration during a rebuild may reallocate the
        // vector.
        Graphic* g = m_graphics[i];
        if (!g || !g->IsActiveAndEnabled()) {
            continue;
        }
        // Resizing sets no flag here, so the size is compared with the one last built.
        if (!g->m_dirty && !(g->GetTransform().SizeDelta() == g->m_builtSize)) {
            g->m_dirty = true;
        }
        if (g->m_dirty) {
            g->Rebuild();
            ++m_rebuiltLastPass;
        }
    }
}

}  // namespace dg
