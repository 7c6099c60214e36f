#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/TriggerContact.h"

namespace dg {
namespace {

constexpr float NONE = -std::numeric_limits<float>::infinity();

bool Overlap(const BoxCollider2D::Bounds& p, const BoxCollider2D::Bounds& q) {
    return p.minX < q.maxX && q.minX < p.maxX && p.minY < q.maxY && q.minY < p.maxY;
}

bool Receives(const GameObject& o) {
    return !o.IsDestroying() && o.ActiveInHierarchy();
}

BoxCollider2D* Resolve(Handle h) {
    return static_cast<BoxCollider2D*>(HandleRegistry::Resolve(h));
}

bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

// Drops `contact` from `collider`'s list in constant time, fixing the place of the one moved into it.
void Unlink(BoxCollider2D* collider, std::vector<TriggerContact*>& list, std::size_t slot) {
    TriggerContact* moved = list.back();
    list[slot] = moved;
    (moved->a == collider ? moved->slotA : moved->slotB) = slot;
    list.pop_back();
}

// Max-tree over the boxes in order of their lower edge: each leaf holds the upper edge of an active box
// (NONE when inactive), each inner node the highest of its leaves.
class UpperEdgeTree {
public:
    UpperEdgeTree(std::vector<float>& nodes, std::size_t count) : m_nodes(nodes) {
        m_size = 1;
        while (m_size < count) {
            m_size *= 2;
        }
        m_nodes.assign(2 * m_size, NONE);
    }
    void Set(std::size_t position, float value) {
        std::size_t node = m_size + position;
        m_nodes[node] = value;
        for (node /= 2; node >= 1; node /= 2) {
            m_nodes[node] = std::max(m_nodes[2 * node], m_nodes[2 * node + 1]);
        }
    }
    // Every position below `end` whose leaf is above `floor`, visiting only branches that hold one.
    template <class F>
    void Collect(std::size_t end, float floor, F&& report) const {
        Collect(1, 0, m_size, end, floor, report);
    }

private:
    template <class F>
    void Collect(std::size_t node, std::size_t lo, std::size_t hi, std::size_t end, float floor,
                 F& report) const {
        if (lo >= end || !(m_nodes[node] > floor)) {
            return;
        }
        if (hi - lo == 1) {
            report(lo);
            return;
        }
        const std::size_t mid = (lo + hi) / 2;
        Collect(2 * node, lo, mid, end, floor, report);
        Collect(2 * node + 1, mid, hi, end, floor, report);
    }

    std::vector<float>& m_nodes;
    std::size_t m_size = 1;
};

}  // namespace

// ------------------------------------------------------------------------------------------- colliders

BoxCollider2D::Bounds BoxCollider2D::WorldBounds() const {
    const Transform& t = GetTransform();
    Vec3 p = t.Position();
    Vec3 s = t.LossyScale();
    float cx = p.x + offset.x * s.x;
    float cy = p.y + offset.y * s.y;
    float hw = std::fabs(size.x * s.x) * 0.5f;
    float hh = std::fabs(size.y * s.y) * 0.5f;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

void BoxCollider2D::OnEnable() {
    GetEngine().Physics().Register(this);
}

void BoxCollider2D::OnDisable() {
    GetEngine().Physics().Unregister(this);
}

void Rigidbody2D::OnEnable() {
    GetEngine().Physics().Register(this);
}

void Rigidbody2D::OnDisable() {
    GetEngine().Physics().Unregister(this);
}

// ------------------------------------------------------------------------------------------- physics

Physics2D::Physics2D() {
    ResetLayerMatrix();
}

Physics2D::~Physics2D() = default;

void Physics2D::ResetLayerMatrix() {
    m_matrix.fill(0xFFFFFFFFu);
}

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT) {
        return;
    }
    auto bitA = 1u << static_cast<unsigned>(layerA);
    auto bitB = 1u << static_cast<unsigned>(layerB);
    if (collide) {
        m_matrix[static_cast<std::size_t>(layerA)] |= bitB;
        m_matrix[static_cast<std::size_t>(layerB)] |= bitA;
    } else {
        m_matrix[static_cast<std::size_t>(layerA)] &= ~bitB;
        m_matrix[static_cast<std::size_t>(layerB)] &= ~bitA;
    }
}

bool Physics2D::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= LAYER_COUNT || layerB < 0 || layerB >= LAYER_COUNT) {
        return false;
    }
    return (m_matrix[static_cast<std::size_t>(layerA)] >> static_cast<unsigned>(layerB)) & 1u;
}

void Physics2D::Register(BoxCollider2D* collider) {
    if (collider->m_physicsSlot != BoxCollider2D::UNREGISTERED) {
        return;
    }
    collider->m_physicsSlot = m_colliders.size();
    m_colliders.push_back(collider);
}

void Physics2D::Unregister(BoxCollider2D* collider) {
    const std::size_t slot = collider->m_physicsSlot;
    if (slot == BoxCollider2D::UNREGISTERED) {
        return;
    }
    m_colliders[slot] = m_colliders.back();
    m_colliders[slot]->m_physicsSlot = slot;
    m_colliders.pop_back();
    collider->m_physicsSlot = BoxCollider2D::UNREGISTERED;
    // Exits for every contact it had, now, in pair order. Each contact ends before its handlers run, so
    // a handler that disables further colliders cannot end it twice.
    std::vector<TriggerContact*> ending = collider->m_contacts;
    std::sort(ending.begin(), ending.end(), [](const TriggerContact* x, const TriggerContact* y) {
        return KeyLess(x->orderA, x->orderB, y->orderA, y->orderB);
    });
    for (TriggerContact* contact : ending) {
        if (!contact->ended) {
            End(*contact);
            DeliverExit(*contact);
        }
    }
}

void Physics2D::Register(Rigidbody2D* body) {
    if (body->m_physicsSlot != Rigidbody2D::UNREGISTERED) {
        return;
    }
    if (!m_bodies.empty() && m_bodies.back() && m_bodies.back()->CreationOrder() > body->CreationOrder()) {
        m_bodiesUntidy = true;  // an older body enabled again: sorted back in at the next step
    }
    body->m_physicsSlot = m_bodies.size();
    m_bodies.push_back(body);
}

void Physics2D::Unregister(Rigidbody2D* body) {
    if (body->m_physicsSlot == Rigidbody2D::UNREGISTERED) {
        return;
    }
    m_bodies[body->m_physicsSlot] = nullptr;
    body->m_physicsSlot = Rigidbody2D::UNREGISTERED;
    m_bodiesUntidy = true;
}

bool Physics2D::Eligible(const BoxCollider2D& a, const BoxCollider2D& b) const {
    if (!a.isTrigger && !b.isTrigger) {
        return false;
    }
    if (&a.GetGameObject() == &b.GetGameObject()) {
        return false;
    }
    return LayersCollide(a.GetGameObject().Layer(), b.GetGameObject().Layer());
}

bool Physics2D::StillTouching(const TriggerContact& contact) const {
    const BoxCollider2D* a = Resolve(contact.handleA);
    const BoxCollider2D* b = Resolve(contact.handleB);
    return a && b && a->m_physicsSlot != BoxCollider2D::UNREGISTERED &&
           b->m_physicsSlot != BoxCollider2D::UNREGISTERED && Eligible(*a, *b) &&
           Overlap(a->WorldBounds(), b->WorldBounds());
}

bool Physics2D::AreOverlapping(const BoxCollider2D& a, const BoxCollider2D& b) const {
    const auto& contacts = a.m_contacts.size() <= b.m_contacts.size() ? a.m_contacts : b.m_contacts;
    return std::any_of(contacts.begin(), contacts.end(), [&](const TriggerContact* c) {
        return (c->a == &a && c->b == &b) || (c->a == &b && c->b == &a);
    });
}

TriggerContact* Physics2D::Begin(const Pair& pair) {
    std::unique_ptr<TriggerContact> contact;
    if (m_spare.empty()) {
        contact = std::make_unique<TriggerContact>();
    } else {
        contact = std::move(m_spare.back());
        m_spare.pop_back();
        *contact = TriggerContact{};
    }
    contact->a = pair.a;
    contact->b = pair.b;
    contact->handleA = pair.a->GetHandle();
    contact->handleB = pair.b->GetHandle();
    contact->orderA = pair.a->CreationOrder();
    contact->orderB = pair.b->CreationOrder();
    contact->slotA = pair.a->m_contacts.size();
    pair.a->m_contacts.push_back(contact.get());
    contact->slotB = pair.b->m_contacts.size();
    pair.b->m_contacts.push_back(contact.get());
    ++m_liveContacts;
    m_begun.push_back(std::move(contact));
    return m_begun.back().get();
}

void Physics2D::End(TriggerContact& contact) {
    contact.ended = true;
    Unlink(contact.a, contact.a->m_contacts, contact.slotA);
    Unlink(contact.b, contact.b->m_contacts, contact.slotB);
    --m_liveContacts;
}

void Physics2D::DeliverEnter(TriggerContact& contact) {
    DeliverEnter(contact, true);
    if (!contact.ended) {
        DeliverEnter(contact, false);
    }
}

void Physics2D::DeliverEnter(TriggerContact& contact, bool sideA) {
    TriggerContact::Side& side = sideA ? contact.sideA : contact.sideB;
    BoxCollider2D* self = Resolve(sideA ? contact.handleA : contact.handleB);
    if (side.complete || !self) {
        return;
    }
    // The list is copied first: a handler may add components or disable itself. (Enters are never
    // delivered from inside an enter handler, so one scratch list serves.)
    GameObject& o = self->GetGameObject();
    std::vector<Handle>& handles = m_deliveryScratch;
    handles.clear();
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        handles.push_back(o.ComponentAt(i)->GetHandle());
    }
    for (Handle h : handles) {
        if (side.Has(h)) {
            continue;
        }
        // An earlier handler may have disabled, moved, re-layered or torn down either side.
        if (contact.ended || !StillTouching(contact)) {
            return;
        }
        auto* c = static_cast<Component*>(HandleRegistry::Resolve(h));
        if (!c || !c->IsActiveAndEnabled() || !Receives(o)) {
            continue;
        }
        side.Add(h);
        c->OnTriggerEnter2D(*Resolve(sideA ? contact.handleB : contact.handleA));
    }
    side.complete = true;
}

void Physics2D::DeliverExit(TriggerContact& contact) {
    for (bool sideA : {true, false}) {
        const TriggerContact::Side& side = sideA ? contact.sideA : contact.sideB;
        for (std::size_t i = 0; i < side.count; ++i) {
            BoxCollider2D* other = Resolve(sideA ? contact.handleB : contact.handleA);
            auto* c = static_cast<Component*>(HandleRegistry::Resolve(side.At(i)));
            if (!other) {
                return;
            }
            if (c && c->IsActiveAndEnabled() && Receives(c->GetGameObject())) {
                c->OnTriggerExit2D(*other);
            }
        }
    }
}

void Physics2D::Step(float dt) {
    Integrate(dt);
    TriggerPass();
}

void Physics2D::Integrate(float dt) {
    if (m_bodiesUntidy) {
        std::erase(m_bodies, nullptr);
        std::sort(m_bodies.begin(), m_bodies.end(), [](const Rigidbody2D* x, const Rigidbody2D* y) {
            return x->CreationOrder() < y->CreationOrder();
        });
        for (std::size_t i = 0; i < m_bodies.size(); ++i) {
            m_bodies[i]->m_physicsSlot = i;
        }
        m_bodiesUntidy = false;
    }
    // Nothing here calls game code, so the list stays as it is.
    for (Rigidbody2D* body : m_bodies) {
        if (body->velocity.x == 0.0f && body->velocity.y == 0.0f) {
            continue;
        }
        Transform& t = body->GetTransform();
        Vec3 p = t.Position();
        p.x += body->velocity.x * dt;
        p.y += body->velocity.y * dt;
        t.SetPosition(p);
    }
}

void Physics2D::FindOverlaps() {
    auto& entries = m_entries;
    entries.clear();
    for (BoxCollider2D* c : m_colliders) {
        const BoxCollider2D::Bounds b = c->WorldBounds();
        // A NaN edge overlaps nothing, and would break the sorts below.
        if (!std::isnan(b.minX) && !std::isnan(b.maxX) && !std::isnan(b.minY) && !std::isnan(b.maxY)) {
            entries.push_back({c, b});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.bounds.minX != y.bounds.minX) {
            return x.bounds.minX < y.bounds.minX;
        }
        return x.collider->CreationOrder() < y.collider->CreationOrder();
    });
    m_overlaps.clear();
    // The plain sweep along x is the cheapest for a scene laid out along x, as the battle is. Boxes that
    // share x ranges without touching (a column) would make it quadratic, so past a few dozen misses per
    // box it gives way to the sweep that also orders by y.
    if (!SweepAlongX(32 * entries.size() + 64)) {
        m_overlaps.clear();
        SweepAlongXAndY();
    }
    std::sort(m_overlaps.begin(), m_overlaps.end(), [](const Pair& x, const Pair& y) {
        return KeyLess(x.a->CreationOrder(), x.b->CreationOrder(), y.a->CreationOrder(),
                       y.b->CreationOrder());
    });
}

void Physics2D::Report(const Entry& p, const Entry& q) {
    if (Eligible(*p.collider, *q.collider)) {
        BoxCollider2D* x = p.collider;
        BoxCollider2D* y = q.collider;
        m_overlaps.push_back(x->CreationOrder() < y->CreationOrder() ? Pair{x, y} : Pair{y, x});
    }
}

bool Physics2D::SweepAlongX(std::size_t missBudget) {
    const auto& entries = m_entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size() && entries[j].bounds.minX < entries[i].bounds.maxX;
             ++j) {
            if (Overlap(entries[i].bounds, entries[j].bounds)) {
                Report(entries[i], entries[j]);
            } else if (missBudget-- == 0) {
                return false;
            }
        }
    }
    return true;
}

void Physics2D::SweepAlongXAndY() {
    // Along x, keeping the boxes the sweep is inside of in a tree ordered by their lower edge, so each
    // box meets only the boxes it overlaps on both axes: n log n plus the overlaps, however they lie.
    const auto& entries = m_entries;
    const auto n = static_cast<std::uint32_t>(entries.size());
    m_byMaxX.resize(n);
    m_byMinY.resize(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        m_byMaxX[i] = i;
        m_byMinY[i] = i;
    }
    std::sort(m_byMaxX.begin(), m_byMaxX.end(), [&](std::uint32_t x, std::uint32_t y) {
        return entries[x].bounds.maxX < entries[y].bounds.maxX;
    });
    std::sort(m_byMinY.begin(), m_byMinY.end(), [&](std::uint32_t x, std::uint32_t y) {
        return entries[x].bounds.minY < entries[y].bounds.minY;
    });
    auto& positionOf = m_positionY;  // an entry's leaf in the tree
    positionOf.resize(n);
    for (std::uint32_t p = 0; p < n; ++p) {
        positionOf[m_byMinY[p]] = p;
    }
    m_retired.assign(n, false);
    UpperEdgeTree tree(m_tree, n);

    std::uint32_t retire = 0;
    for (std::uint32_t j = 0; j < n; ++j) {
        const Entry& box = entries[j];
        // Boxes that end at or before this one begins can meet nothing from here on.
        while (retire < n && entries[m_byMaxX[retire]].bounds.maxX <= box.bounds.minX) {
            const std::uint32_t gone = m_byMaxX[retire++];
            m_retired[gone] = true;
            tree.Set(positionOf[gone], NONE);
        }
        // Active boxes whose lower edge is below this one's upper edge and whose upper edge is above its
        // lower edge.
        const auto end = static_cast<std::size_t>(
            std::lower_bound(m_byMinY.begin(), m_byMinY.end(), box.bounds.maxY,
                             [&](std::uint32_t x, float v) { return entries[x].bounds.minY < v; }) -
            m_byMinY.begin());
        tree.Collect(end, box.bounds.minY, [&](std::size_t position) {
            const Entry& other = entries[m_byMinY[position]];
            if (Overlap(box.bounds, other.bounds)) {
                Report(box, other);
            }
        });
        if (!m_retired[j]) {
            tree.Set(positionOf[j], box.bounds.maxY);
        }
    }
}

void Physics2D::TriggerPass() {
    // Ended contacts go back to the pool.
    std::size_t kept = 0;
    for (auto& c : m_contacts) {
        if (c->ended) {
            m_spare.push_back(std::move(c));
        } else {
            m_contacts[kept++] = std::move(c);
        }
    }
    m_contacts.resize(kept);
    FindOverlaps();

    // Old contacts against this step's overlaps, both in pair order.
    m_exits.clear();
    m_enters.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < m_contacts.size() || j < m_overlaps.size()) {
        TriggerContact* old = i < m_contacts.size() ? m_contacts[i].get() : nullptr;
        const Pair* now = j < m_overlaps.size() ? &m_overlaps[j] : nullptr;
        if (old &&
            (!now || KeyLess(old->orderA, old->orderB, now->a->CreationOrder(), now->b->CreationOrder()))) {
            m_exits.push_back(old);
            ++i;
        } else if (now && (!old || KeyLess(now->a->CreationOrder(), now->b->CreationOrder(), old->orderA,
                                           old->orderB))) {
            m_enters.push_back({now->a->GetHandle(), now->b->GetHandle(), nullptr});
            ++j;
        } else {
            if (!old->sideA.complete || !old->sideB.complete) {
                m_enters.push_back({old->handleA, old->handleB, old});
            }
            ++i;
            ++j;
        }
    }

    for (TriggerContact* contact : m_exits) {
        if (!contact->ended) {  // a handler may already have ended it
            End(*contact);
            DeliverExit(*contact);
        }
    }
    for (const EnterWork& work : m_enters) {
        if (work.owed) {
            if (!work.owed->ended && StillTouching(*work.owed)) {
                DeliverEnter(*work.owed);
            }
            continue;
        }
        // A handler earlier in this pass may have disabled, moved or re-layered either side.
        BoxCollider2D* a = Resolve(work.a);
        BoxCollider2D* b = Resolve(work.b);
        if (!a || !b || a->m_physicsSlot == BoxCollider2D::UNREGISTERED ||
            b->m_physicsSlot == BoxCollider2D::UNREGISTERED || !Eligible(*a, *b) ||
            !Overlap(a->WorldBounds(), b->WorldBounds())) {
            continue;
        }
        DeliverEnter(*Begin({a, b}));
    }

    // The contacts begun in this pass came in pair order: merge them in.
    if (!m_begun.empty()) {
        m_merged.clear();
        std::merge(std::make_move_iterator(m_contacts.begin()), std::make_move_iterator(m_contacts.end()),
                   std::make_move_iterator(m_begun.begin()), std::make_move_iterator(m_begun.end()),
                   std::back_inserter(m_merged), [](const auto& x, const auto& y) {
                       return KeyLess(x->orderA, x->orderB, y->orderA, y->orderB);
                   });
        m_contacts.swap(m_merged);
        m_begun.clear();
    }
}

}  // namespace dg
