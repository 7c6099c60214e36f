#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dg {

// The identifiers of a box's selected records, for the selection tests every tap, select-all and bulk
// sale make. Open addressing over one flat array: a test is a hash and, nearly always, one probe into
// contiguous memory, so testing every record of a box of thousands stays cheap.
//
// It holds no strings of its own but points at the identifiers of the records the selection holds;
// the box model erases an identifier before the record leaves its selection, and no identifier of a
// record changes after it was made.
class IdSet {
public:
    [[nodiscard]] bool Contains(std::string_view id) const;
    // False when the identifier was there already.
    bool Insert(const std::string& id);
    // False when it was not there.
    bool Erase(std::string_view id);
    void Clear();
    void Reserve(std::size_t count);
    [[nodiscard]] std::size_t Size() const { return m_size; }

private:
    struct Slot {
        std::size_t hash = 0;
        const std::string* id = nullptr;  // nullptr: free
    };

    [[nodiscard]] std::size_t Find(std::string_view id, std::size_t hash) const;
    void Grow(std::size_t slots);
    [[nodiscard]] std::size_t Mask() const { return m_slots.size() - 1; }

    std::vector<Slot> m_slots;  // a power of two in size, at most half full
    std::size_t m_size = 0;
};

}  // namespace dg
