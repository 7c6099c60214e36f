#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace dg {

class GameObject;

// The ordered children of an object, or the roots of the scene; it owns them. Each object knows its
// place in the list, so finding it costs nothing. Taking an object out leaves a hole that is closed
// the next time the list is read: a frame that destroys or moves away thousands of siblings pays one
// pass over the list, not one per sibling. Readers never see a hole.
class ChildList {
public:
    using Owned = std::unique_ptr<GameObject>;

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    [[nodiscard]] std::size_t Size() const;
    [[nodiscard]] bool Empty() const { return Size() == 0; }
    [[nodiscard]] GameObject* At(std::size_t index) const;
    [[nodiscard]] GameObject* Back() const;
    // For range loops. Adding to or taking from the list invalidates it.
    [[nodiscard]] const std::vector<Owned>& Items() const;

    void PushBack(Owned object);
    // Takes `object` out of the list (nullptr when it is not in it).
    Owned Take(GameObject* object);
    [[nodiscard]] std::size_t IndexOf(const GameObject* object) const;
    // Moves the child at `from` to `to`, shifting the ones between.
    void Move(std::size_t from, std::size_t to);

private:
    void Compact() const;
    void Renumber(std::size_t from) const;

    // Mutable: closing the holes changes nothing a reader can see.
    mutable std::vector<Owned> m_items;
    mutable std::size_t m_holes = 0;
};

}  // namespace dg
