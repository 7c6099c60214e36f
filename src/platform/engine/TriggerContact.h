#pragma once

#include <array>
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
    // The components that received the enter, in delivery order. Most objects have a handful, kept in
    // place; contacts come and go every step and should not cost an allocation each.
    struct Side {
        static constexpr std::size_t IN_PLACE = 6;
        std::array<Handle, IN_PLACE> first{};
        std::vector<Handle> more;
        std::size_t count = 0;
        bool complete = false;  // every component that could hear it has

        [[nodiscard]] Handle At(std::size_t i) const { return i < IN_PLACE ? first[i] : more[i - IN_PLACE]; }
        [[nodiscard]] bool Has(Handle h) const {
            for (std::size_t i = 0; i < count; ++i) {
                if (At(i) == h) {
                    return true;
                }
            }
            return false;
        }
        void Add(Handle h) {
            if (count < IN_PLACE) {
                first[count] = h;
            } else {
                more.push_back(h);
            }
            ++count;
        }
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
