#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"

namespace dg {

class BoxCollider2D;

// One overlap of two trigger-eligible colliders, from its enter to its exit. Each side remembers which
// of its components were told of the enter: only those are told of the exit, and a side that was not
// (yet) told of the enter gets no exit. The sort key is kept apart from the colliders so an ended
// contact can still be ordered after one of them has gone.
struct TriggerContact {
    struct Side {
        std::vector<Handle> told;  // components that received the enter, in delivery order
        bool complete = false;     // every component that could hear it has
    };

    BoxCollider2D* a = nullptr;  // the lower collider order first
    BoxCollider2D* b = nullptr;
    Handle handleA;  // a handler may tear the scene down while the contact is being delivered
    Handle handleB;
    std::uint64_t orderA = 0;
    std::uint64_t orderB = 0;
    Side sideA;
    Side sideB;
    std::size_t slotA = 0;  // places in a's and b's contact lists
    std::size_t slotB = 0;
    bool ended = false;
};

}  // namespace dg
