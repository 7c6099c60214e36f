#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Math.h"

namespace dg {

class BoxCollider2D;
class Rigidbody2D;
struct TriggerContact;

// The battle needs no solver: bodies move by their velocity, and trigger overlaps of axis-aligned boxes
// raise enter and exit events. Each fixed step integrates the bodies, then compares the overlapping pairs
// with the contacts of the previous step: exits first, then enters, each in collider order.
//
// A pair is eligible when one of its colliders is a trigger, they sit on different objects and the layer
// matrix lets their layers see each other. A collider that is disabled, or whose object is deactivated or
// destroyed, ends each of its contacts at that moment with an exit; one enabled while overlapping enters
// at the next step. Events reach the active, enabled components on each collider's object (not those of
// an object being deactivated or destroyed: they get OnDisable instead).
//
// Handlers may change the scene while events are being delivered. The rules that keep each side's story
// straight, per contact: an exit reaches only the components that received the enter (and can still hear
// it); before each enter is delivered, to each component, the pair is checked again (both colliders still
// registered, still eligible, still overlapping) and nothing more is delivered once that fails or the
// contact has ended. A side that missed its enter that way, while the pair still overlaps at the next
// step, gets it then; a contact that stopped being eligible ends at the next step. So for each component
// and each other collider, enters and exits alternate, and after a step in which no handler changed
// anything the contacts are exactly the eligible overlapping pairs.
class Physics2D {
public:
    static constexpr int LAYER_COUNT = 32;

    Physics2D();
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    void SetLayerCollision(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
    void ResetLayerMatrix();

    // Engine only: one fixed step.
    void Step(float dt);

    [[nodiscard]] std::size_t ColliderCount() const { return m_colliders.size(); }
    [[nodiscard]] std::size_t OverlapCount() const { return m_liveContacts; }
    [[nodiscard]] bool AreOverlapping(const BoxCollider2D& a, const BoxCollider2D& b) const;

private:
    friend class BoxCollider2D;
    friend class Rigidbody2D;

    struct Pair {
        BoxCollider2D* a;  // lower collider order first
        BoxCollider2D* b;
    };
    struct Entry {
        BoxCollider2D* collider;
        BoxCollider2D::Bounds bounds;
    };

    void Register(BoxCollider2D* collider);
    void Unregister(BoxCollider2D* collider);
    void Register(Rigidbody2D* body);
    void Unregister(Rigidbody2D* body);
    void Integrate(float dt);
    void TriggerPass();
    void FindOverlaps();
    bool SweepAlongX(std::size_t missBudget);
    void SweepAlongXAndY();
    void Report(const Entry& p, const Entry& q);
    [[nodiscard]] bool Eligible(const BoxCollider2D& a, const BoxCollider2D& b) const;
    [[nodiscard]] bool StillTouching(const TriggerContact& contact) const;
    TriggerContact* Begin(const Pair& pair);
    void End(TriggerContact& contact);
    void DeliverEnter(TriggerContact& contact);
    void DeliverEnter(TriggerContact& contact, bool sideA);
    static void DeliverExit(TriggerContact& contact);

    std::array<std::uint32_t, LAYER_COUNT> m_matrix{};
    std::vector<BoxCollider2D*> m_colliders;  // registered, in no particular order
    std::vector<Rigidbody2D*> m_bodies;       // creation order once tidied; holes where bodies left
    bool m_bodiesUntidy = false;
    // By pair order. Ended contacts stay (no longer in their colliders' lists) until the next pass.
    std::vector<std::unique_ptr<TriggerContact>> m_contacts;
    std::size_t m_liveContacts = 0;

    // Scratch of the trigger pass, kept so a step allocates nothing once they have grown.
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_byMaxX;  // entries by right edge
    std::vector<std::uint32_t> m_byMinY;  // entries by lower edge
    std::vector<std::uint32_t> m_positionY;
    std::vector<float> m_tree;
    std::vector<bool> m_retired;
    std::vector<Pair> m_overlaps;
    struct EnterWork {
        Handle a;
        Handle b;
        TriggerContact* owed;  // a live contact with a side still to tell, or null for a new pair
    };
    std::vector<TriggerContact*> m_exits;
    std::vector<EnterWork> m_enters;
    std::vector<std::unique_ptr<TriggerContact>> m_begun;
    std::vector<std::unique_ptr<TriggerContact>> m_merged;
    std::vector<std::unique_ptr<TriggerContact>> m_spare;  // ended contacts, for reuse
    std::vector<Handle> m_deliveryScratch;
};

}  // namespace dg
