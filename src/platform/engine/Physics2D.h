#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Math.h"

namespace dg {

class BoxCollider2D;
class Rigidbody2D;

// The battle needs no solver: bodies move by their velocity, and trigger overlaps of axis-aligned boxes
// raise enter and exit events. Each fixed step integrates the bodies, then compares the overlapping pairs
// with those of the previous step: exits first, then enters, each in collider order.
//
// A collider that is disabled, or whose object is deactivated or destroyed, sends one exit per current
// overlap at that moment; one enabled while overlapping enters at the next step. Events reach the active,
// enabled components on each collider's object (not those of an object being destroyed).
class Physics2D {
public:
    static constexpr int LAYER_COUNT = 32;

    Physics2D();

    void SetLayerCollision(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
    void ResetLayerMatrix();

    // Engine only: one fixed step.
    void Step(float dt);

    [[nodiscard]] std::size_t ColliderCount() const { return m_colliders.size(); }
    [[nodiscard]] std::size_t OverlapCount() const { return m_pairs.size(); }
    [[nodiscard]] bool AreOverlapping(const BoxCollider2D& a, const BoxCollider2D& b) const;

private:
    friend class BoxCollider2D;
    friend class Rigidbody2D;

    struct Pair {
        BoxCollider2D* a;  // lower collider order first
        BoxCollider2D* b;
        friend bool operator==(const Pair&, const Pair&) = default;
    };

    void Register(BoxCollider2D* collider);
    void Unregister(BoxCollider2D* collider);
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Integrate(float dt);
    void TriggerPass();
    [[nodiscard]] bool Eligible(const BoxCollider2D& a, const BoxCollider2D& b) const;
    static bool PairLess(const Pair& x, const Pair& y);
    static Pair MakePair(BoxCollider2D* x, BoxCollider2D* y);
    bool RemovePair(const Pair& p);
    static void SendEnter(const Pair& p);
    static void SendExit(const Pair& p);

    std::array<std::uint32_t, LAYER_COUNT> m_matrix{};
    std::vector<BoxCollider2D*> m_colliders;  // collider order
    std::vector<Rigidbody2D*> m_bodies;       // creation order
    std::vector<Pair> m_pairs;                // sorted, overlapping as of the last pass
    struct Entry {
        BoxCollider2D* collider;
        BoxCollider2D::Bounds bounds;
    };
    std::vector<Entry> m_entries;  // scratch of the trigger pass
    std::vector<Pair> m_scratch;
    std::vector<Pair> m_exits;
    std::vector<Pair> m_enters;
};

}  // namespace dg
