#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"

namespace dg {
namespace {

bool Overlap(const BoxCollider2D::Bounds& p, const BoxCollider2D::Bounds& q) {
    return p.minX < q.maxX && q.minX < p.maxX && p.minY < q.maxY && q.minY < p.maxY;
}

bool Receives(const GameObject& o) {
    return !o.IsDestroying() && o.ActiveInHierarchy();
}

// Sends to every active, enabled component of the collider's object. The list is copied first: a handler
// may add components or disable itself.
template <class F>
void Deliver(BoxCollider2D& self, F&& call) {
    GameObject& o = self.GetGameObject();
    if (!Receives(o)) {
        return;
    }
    std::vector<Handle> handles;
    handles.reserve(o.ComponentCount());
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        handles.push_back(o.ComponentAt(i)->GetHandle());
    }
    for (Handle h : handles) {
        auto* c = static_cast<Component*>(HandleRegistry::Resolve(h));
        if (c && c->IsActiveAndEnabled() && Receives(o)) {
            call(*c);
        }
    }
}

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
    auto it = std::lower_bound(m_colliders.begin(), m_colliders.end(), collider,
                               [](const BoxCollider2D* x, const BoxCollider2D* y) {
                                   return x->CreationOrder() < y->CreationOrder();
                               });
    if (it == m_colliders.end() || *it != collider) {
        m_colliders.insert(it, collider);
    }
}

void Physics2D::Unregister(BoxCollider2D* collider) {
    std::erase(m_colliders, collider);
    // Exits for every overlap it had, now, in pair order. Each pair leaves the set before its handlers
    // run, so a handler that disables further colliders cannot see it twice.
    for (;;) {
        auto it = std::find_if(m_pairs.begin(), m_pairs.end(),
                               [collider](const Pair& p) { return p.a == collider || p.b == collider; });
        if (it == m_pairs.end()) {
            break;
        }
        Pair p = *it;
        m_pairs.erase(it);
        SendExit(p);
    }
}

void Physics2D::Register(Rigidbody2D* body) {
    auto it = std::lower_bound(
        m_bodies.begin(), m_bodies.end(), body,
        [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->CreationOrder() < y->CreationOrder(); });
    if (it == m_bodies.end() || *it != body) {
        m_bodies.insert(it, body);
    }
}

void Physics2D::Unregister(Rigidbody2D* body) {
    std::erase(m_bodies, body);
}

bool Physics2D::PairLess(const Pair& x, const Pair& y) {
    if (x.a->CreationOrder() != y.a->CreationOrder()) {
        return x.a->CreationOrder() < y.a->CreationOrder();
    }
    return x.b->CreationOrder() < y.b->CreationOrder();
}

Physics2D::Pair Physics2D::MakePair(BoxCollider2D* x, BoxCollider2D* y) {
    return x->CreationOrder() < y->CreationOrder() ? Pair{x, y} : Pair{y, x};
}

bool Physics2D::RemovePair(const Pair& p) {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), p, PairLess);
    if (it != m_pairs.end() && *it == p) {
        m_pairs.erase(it);
        return true;
    }
    return false;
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

bool Physics2D::AreOverlapping(const BoxCollider2D& a, const BoxCollider2D& b) const {
    return std::any_of(m_pairs.begin(), m_pairs.end(),
                       [&](const Pair& p) { return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a); });
}

void Physics2D::SendEnter(const Pair& p) {
    Deliver(*p.a, [&](Component& c) { c.OnTriggerEnter2D(*p.b); });
    Deliver(*p.b, [&](Component& c) { c.OnTriggerEnter2D(*p.a); });
}

void Physics2D::SendExit(const Pair& p) {
    Deliver(*p.a, [&](Component& c) { c.OnTriggerExit2D(*p.b); });
    Deliver(*p.b, [&](Component& c) { c.OnTriggerExit2D(*p.a); });
}

void Physics2D::Step(float dt) {
    Integrate(dt);
    TriggerPass();
}

void Physics2D::Integrate(float dt) {
    // Copy: nothing here calls game code, but keep the list stable anyway.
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

void Physics2D::TriggerPass() {
    // Sweep along x over the registered colliders to find the overlapping eligible pairs.
    // The scratch lists are members so a step allocates nothing once they have grown.
    auto& entries = m_entries;
    entries.clear();
    for (BoxCollider2D* c : m_colliders) {
        entries.push_back({c, c->WorldBounds()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (x.bounds.minX != y.bounds.minX) {
            return x.bounds.minX < y.bounds.minX;
        }
        return x.collider->CreationOrder() < y.collider->CreationOrder();
    });
    m_scratch.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size() && entries[j].bounds.minX < entries[i].bounds.maxX;
             ++j) {
            if (Eligible(*entries[i].collider, *entries[j].collider) &&
                Overlap(entries[i].bounds, entries[j].bounds)) {
                m_scratch.push_back(MakePair(entries[i].collider, entries[j].collider));
            }
        }
    }
    std::sort(m_scratch.begin(), m_scratch.end(), PairLess);
    const std::vector<Pair>& now = m_scratch;

    auto& exits = m_exits;
    exits.clear();
    std::set_difference(m_pairs.begin(), m_pairs.end(), now.begin(), now.end(), std::back_inserter(exits),
                        PairLess);
    auto& enters = m_enters;
    enters.clear();
    std::set_difference(now.begin(), now.end(), m_pairs.begin(), m_pairs.end(), std::back_inserter(enters),
                        PairLess);

    for (const Pair& p : exits) {
        if (RemovePair(p)) {  // a handler may already have ended it
            SendExit(p);
        }
    }
    for (const Pair& p : enters) {
        // A handler earlier in this pass may have disabled or moved either side.
        auto registered = [this](BoxCollider2D* c) {
            return std::binary_search(m_colliders.begin(), m_colliders.end(), c,
                                      [](const BoxCollider2D* x, const BoxCollider2D* y) {
                                          return x->CreationOrder() < y->CreationOrder();
                                      });
        };
        if (!registered(p.a) || !registered(p.b) || !Overlap(p.a->WorldBounds(), p.b->WorldBounds())) {
            continue;
        }
        auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), p, PairLess);
        if (it != m_pairs.end() && *it == p) {
            continue;
        }
        m_pairs.insert(it, p);
        SendEnter(p);
    }
}

}  // namespace dg
