/*
 * Advances a scene frame by frame, from clocks and queued work through input, fixed steps and
 * updates to destruction at the end. Components sit in m_components in creation order; a destroyed
 * one has its slot nulled rather than erased, so loops over the list keep their place. A new
 * component passes through Awake, NotifyEnable and the start queue, and is updated only once
 * started. The queues hold handles, so whatever was freed in the meantime resolves to null and is
 * skipped. Destroy merely queues; ProcessDestroys delivers the last callbacks and frees.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/HitTest.h"

namespace dg {
namespace {

// The accumulator holds sums of frame deltas; a step "due" at exactly 0.02 must not wait a frame
// because of rounding in that sum.
constexpr double STEP_EPSILON = 1e-9;

}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
    // Done in the body, while the members that OnDisable and OnDestroy may reach through the
    // engine still exist.
    DestroyScene();
}

// ---------------------------------------------------------------------------------------------- frame

void Engine::Step(double realDelta) {
    if (!(realDelta >= 0.0) || !std::isfinite(realDelta)) {
        realDelta = 0.0;  // one NaN would stop every clock for good
    }
    // SetTimeScale writes only the pending value; taking it over here keeps a change made in
    // mid-frame out of the deltas already computed.
    m_time.m_timeScale = m_time.m_pendingTimeScale;
    m_time.m_realDelta = realDelta;
    m_time.m_scaledDelta = realDelta * static_cast<double>(m_time.m_timeScale);
    m_time.m_realTime += realDelta;
    m_time.m_scaledTime += m_time.m_scaledDelta;
    ++m_time.m_frameCount;

    // 1
    m_queue.Drain();
    // The frame count has already gone up: a request made in frame 10 with a delay of 1 is due in
    // frame 11 and completes here in the next Step.
    m_assets.CompleteDue();
    m_scenes.AdvanceLoad();

    // 2
    for (bool paused : m_input.BeginFrame()) {
        DispatchApplicationPause(paused);
    }

    // 3
    m_time.m_fixedAccumulator += m_time.m_scaledDelta;
    // With a step of 0.02, a scaled delta of 0.05 runs two fixed steps and leaves 0.01 for the
    // next frame.
    while (m_time.m_fixedAccumulator + STEP_EPSILON >= Time::FIXED_DELTA) {
        m_time.m_fixedAccumulator -= Time::FIXED_DELTA;
        RunFixedStep();
    }
    // The epsilon can let a step run a hair early, which leaves a tiny negative rest.
    if (m_time.m_fixedAccumulator < 0.0) {
        m_time.m_fixedAccumulator = 0.0;
    }

    // 4
    RunPendingStarts();
    RunPresses();
    RunUpdates();

    // 5
    m_scheduler.RunDue();
    // 6
    m_tweens.Advance(m_time);
    // 7
    m_animators.Advance(m_time);
    // 8
    m_uiMeshes.RebuildDirty();
    // 9
    ProcessDestroys();
    m_scenes.PerformPendingSwitch();
    // Left until the loops over m_components are done: closing holes under a running index would
    // make it skip components.
    if (m_componentsDirty) {
        CompactComponents();
    }
}

// Runs whole steps and rounds up: 0.05 seconds at 0.02 per frame makes three steps. A delta of
// zero or less would never reach the end, so it runs nothing.
void Engine::RunFor(double seconds, double frameDelta) {
    if (frameDelta <= 0.0) {
        return;
    }
    double elapsed = 0.0;
    while (elapsed + STEP_EPSILON < seconds) {
        Step(frameDelta);
        elapsed += frameDelta;
    }
}

void Engine::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) {
        return;
    }
    // A negative scale becomes 0, which holds scaled time still while real time goes on.
    m_time.m_pendingTimeScale = scale < 0.0f ? 0.0f : scale;
}

void Engine::RunFixedStep() {
    m_time.m_inFixedStep = true;
    RunPendingStarts();
    // The count is fixed up front, so components created by a FixedUpdate wait for a later pass.
    // The loop goes by index because such additions may reallocate the list.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_started && c->IsActiveAndEnabled()) {
            c->FixedUpdate();
        }
    }
    m_physics.Step(static_cast<float>(Time::FIXED_DELTA));
    m_time.m_inFixedStep = false;
}

void Engine::RunUpdates() {
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (c && c->m_started && c->IsActiveAndEnabled()) {
            c->Update();
        }
    }
}

void Engine::RunPendingStarts() {
    // Starts may enable further components; those wait for the next pass.
    std::vector<Handle> queued;
    queued.swap(m_startQueue);
    std::vector<std::pair<std::uint64_t, Handle>> due;
    due.reserve(queued.size());
    for (Handle h : queued) {
        if (auto* c = static_cast<Component*>(HandleRegistry::Resolve(h))) {
            // Cleared even if the component does not start now; otherwise NotifyEnable would never
            // queue it again.
            c->m_startQueued = false;
            // One disabled since it was queued is queued again at its next OnEnable.
            if (!c->m_destroying && !c->m_started && c->m_awoken && c->IsActiveAndEnabled()) {
                due.emplace_back(c->m_creationOrder, h);
            }
        }
    }
    // The queue is in order of enabling, but starts run in order of creation: a component numbered
    // 7 that was enabled before number 3 still starts after it.
    std::sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, h] : due) {
        // An earlier Start may have disabled this one, or torn the scene down.
        auto* c = static_cast<Component*>(HandleRegistry::Resolve(h));
        if (!c || c->m_destroying || c->m_started || !c->IsActiveAndEnabled()) {
            continue;
        }
        // Set before the call, so a Start that turns its own component off and on again does not
        // queue a second Start.
        c->m_started = true;
        c->Start();
    }
}

void Engine::RunPresses() {
    for (Input::QueuedPress& press : m_input.TakePresses()) {
        GameObject* target = nullptr;
        std::string path = std::move(press.path);
        if (press.byPoint) {
            // Nothing drawn there that takes a press is a press that found nothing.
            const HitTest::Result hit = HitTest::At(DrawList::Build(*this), press.at);
            target = hit.target;
            path =
                target ? target->Path() : "@" + std::to_string(press.at.x) + "," + std::to_string(press.at.y);
        } else {
            target = Find(path);
        }
        if (!target) {
            m_input.RecordPress(std::move(path), Input::PressStatus::NotFound);
            continue;
        }
        if (!target->ActiveInHierarchy()) {
            m_input.RecordPress(std::move(path), Input::PressStatus::Inactive);
            continue;
        }
        GameObject* owner = nullptr;
        IPressable* pressable = HitTest::PressableOf(*target, owner);
        // A pressable that belongs to another object does not count; the target has to carry it
        // itself.
        if (!pressable || owner != target) {
            m_input.RecordPress(std::move(path), Input::PressStatus::NotPressable);
            continue;
        }
        if (!PressAdmitted(*target)) {
            m_input.RecordPress(std::move(path), Input::PressStatus::Refused);
            continue;
        }
        bool pressed = pressable->Press();
        // A Press that returns false is recorded with the same status as a filter's veto.
        m_input.RecordPress(std::move(path),
                            pressed ? Input::PressStatus::Pressed : Input::PressStatus::Refused);
    }
}

// A single active filter that says no refuses the press, and without filters each press is
// admitted. A filter counts from its Awake on, even before its Start.
bool Engine::PressAdmitted(const GameObject& target) const {
    for (const Component* c : m_components) {
        if (c == nullptr || c->m_destroying || !c->m_awoken || !c->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* filter = dynamic_cast<const IPressFilter*>(c); filter && !filter->Admits(target)) {
            return false;
        }
    }
    return true;
}

void Engine::DispatchApplicationPause(bool paused) {
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        // Asks for Awake but not for Start, so a component can hear of a pause before its first
        // update.
        if (c && c->m_awoken && c->IsActiveAndEnabled()) {
            c->OnApplicationPause(paused);
        }
    }
}

// -------------------------------------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        raw->m_parent = parent;
        // Under an inactive parent the child begins inactive in the hierarchy, whatever its own
        // flag says.
        raw->m_activeInHierarchy = parent->m_activeInHierarchy && raw->m_activeSelf;
        parent->m_children.PushBack(std::move(object));
    } else {
        m_roots.PushBack(std::move(object));
    }
    return raw;
}

GameObject* Engine::Instantiate(const Prefab& prefab, GameObject* parent) {
    // Until the matching EndConstruction, components the prefab adds only collect in
    // m_pendingAwake, so the first Awake finds the whole tree built.
    BeginConstruction();
    GameObject* root = CreateObject("GameObject", parent);
    if (prefab) {
        prefab(*root);
    }
    EndConstruction();
    return root;
}

GameObject* Engine::Instantiate(const Prefab& prefab, GameObject* parent, Vec3 worldPosition) {
    BeginConstruction();
    GameObject* root = CreateObject("GameObject", parent);
    if (prefab) {
        prefab(*root);
    }
    // Placed before EndConstruction, so Awake and OnEnable already see the requested position.
    root->GetTransform().SetPosition(worldPosition);
    EndConstruction();
    return root;
}

void Engine::BeginConstruction() {
    ++m_constructionDepth;
}

void Engine::EndConstruction() {
    // Only the outermost end runs the batch: at depth 2 the first call drops to 1 and returns, the
    // second reaches 0 and goes on. An end without a begin does nothing.
    if (m_constructionDepth <= 0 || --m_constructionDepth > 0) {
        return;
    }
    std::vector<Handle> batch;
    // Emptied before the batch runs, because an Awake may instantiate and fill m_pendingAwake
    // again.
    batch.swap(m_pendingAwake);
    RunAwakeBatch(std::move(batch));
}

void Engine::RunAwakeBatch(std::vector<Handle> batch) {
    // Whatever these Awakes add (a child, another component) joins this batch: it gets its Awake after
    // the rest and its OnEnable with them, never before the tree it joins has had its Awakes. A whole
    // Instantiate inside an Awake is a batch of its own and comes back ready, as it does anywhere else.
    std::vector<Handle>* outer = m_awakeBatch;
    m_awakeBatch = &batch;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const Handle h = batch[i];  // by value: an Awake may grow the batch
        auto* c = static_cast<Component*>(HandleRegistry::Resolve(h));
        if (c && !c->m_destroying && !c->m_awoken) {
            c->m_awoken = true;
            c->Awake();
        }
    }
    // The batch must stop growing before the range loop below walks it. Components added by an
    // OnEnable go to the outer batch or, without one, are awoken at once.
    m_awakeBatch = outer;
    for (Handle h : batch) {
        auto* c = static_cast<Component*>(HandleRegistry::Resolve(h));
        if (c && c->IsActiveAndEnabled()) {
            NotifyEnable(c);
        }
    }
}

void Engine::RegisterComponent(Component* component) {
    component->m_creationOrder = m_nextCreationOrder++;
    component->m_slot = m_components.size();
    m_components.push_back(component);
    // Construction is checked before the running batch, which is what gives an Instantiate inside
    // an Awake a batch of its own. With neither in progress, Awake and OnEnable run before this
    // method returns.
    if (m_constructionDepth > 0) {
        m_pendingAwake.push_back(component->GetHandle());
        return;
    }
    if (m_awakeBatch) {
        m_awakeBatch->push_back(component->GetHandle());
        return;
    }
    component->m_awoken = true;
    component->Awake();
    if (component->IsActiveAndEnabled()) {
        NotifyEnable(component);
    }
}

void Engine::NotifyEnable(Component* c) {
    if (!c->m_awoken || c->m_destroying || c->m_gameObject->m_destroying || !c->IsActiveAndEnabled()) {
        return;
    }
    // Without this, m_enabledCalled would still be set from the last time and the new OnEnable
    // would be skipped.
    if (c->m_disablePending) {
        NotifyDisable(c);  // turned back on while its deactivation was still being delivered
    }
    if (c->m_enabledCalled) {
        return;
    }
    // Set ahead of the callback, so an OnEnable that disables its own component still gets the
    // matching OnDisable.
    c->m_enabledCalled = true;
    if (!c->m_started && !c->m_startQueued) {
        c->m_startQueued = true;
        m_startQueue.push_back(c->GetHandle());
    }
    c->OnEnable();
}

void Engine::NotifyDisable(Component* c) {
    c->m_disablePending = false;
    // Answers only an OnEnable that was delivered, so destruction can call this for each
    // component, enabled or not.
    if (!c->m_enabledCalled) {
        return;
    }
    c->m_enabledCalled = false;
    c->OnDisable();
}

std::size_t Engine::LiveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(m_components.begin(), m_components.end(),
                                                  [](const Component* c) { return c != nullptr; }));
}

GameObject* Engine::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    // "/A/B/C" has lost its leading slash by now and splits into head "A" and rest "B/C".
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& root : m_roots.Items()) {
        if (root->Name() == head && !root->IsDestroying()) {
            GameObject* found = rest.empty() ? root.get() : root->Find(rest);
            // Roots may share a name, so when the rest is not found under one, the search goes on
            // to the next.
            if (found) {
                return found;
            }
        }
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------------- destroy

void Engine::Destroy(GameObject* object) {
    if (!object || object->m_destroying) {
        return;
    }
    // The object lives on until ProcessDestroys. Queuing it twice does no harm: the second handle
    // no longer resolves by then.
    object->m_destroyRequested = true;
    m_destroyQueue.push_back(object->GetHandle());
}

void Engine::Destroy(Component* component) {
    if (!component || component->m_destroying) {
        return;
    }
    m_componentDestroyQueue.push_back(component->GetHandle());
}

void Engine::ProcessDestroys() {
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        std::vector<Handle> components;
        // Swapped out because callbacks may push to the queue during the loop; their entries are
        // taken in the next round.
        components.swap(m_componentDestroyQueue);
        for (Handle h : components) {
            if (auto* c = static_cast<Component*>(HandleRegistry::Resolve(h)); c && !c->m_destroying) {
                DestroyComponentNow(c);
            }
        }
        std::vector<Handle> objects;
        objects.swap(m_destroyQueue);
        for (Handle h : objects) {
            if (auto* o = static_cast<GameObject*>(HandleRegistry::Resolve(h)); o && !o->m_destroying) {
                DestroyNow(o);
            }
        }
    }
}

void Engine::CollectSubtree(GameObject* object, std::vector<GameObject*>& out) {
    // Parents go in before their children, so DestroyNow delivers its callbacks from the top of
    // the tree down.
    out.push_back(object);
    for (const auto& child : object->m_children.Items()) {
        CollectSubtree(child.get(), out);
    }
}

// Out of the update list (its slot nulled until step 9 closes the holes).
void Engine::ForgetComponent(Component* c) {
    if (c->m_slot < m_components.size() && m_components[c->m_slot] == c) {
        m_components[c->m_slot] = nullptr;
        m_componentsDirty = true;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    NotifyDisable(c);
    c->m_destroying = true;
    // A component that never had its Awake gets no OnDestroy either.
    if (c->m_awoken) {
        c->OnDestroy();
    }
    // Has to precede the erase, which frees the component and would leave a dangling pointer in
    // m_components.
    ForgetComponent(c);
    GameObject& owner = *c->m_gameObject;
    std::erase_if(owner.m_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void Engine::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        // The whole tree is marked before the first callback, so NotifyEnable turns away whatever
        // an OnDisable tries to enable in it.
        o->m_destroying = true;
    }
    // OnDisable for everything that was enabled (colliders send their exits here), then OnDestroy.
    std::vector<Handle> handles;
    for (GameObject* o : subtree) {
        for (auto& c : o->m_components) {
            handles.push_back(c->GetHandle());
        }
    }
    for (Handle h : handles) {
        if (auto* c = static_cast<Component*>(HandleRegistry::Resolve(h))) {
            NotifyDisable(c);
        }
    }
    for (Handle h : handles) {
        if (auto* c = static_cast<Component*>(HandleRegistry::Resolve(h)); c && !c->m_destroying) {
            c->m_destroying = true;
            if (c->m_awoken) {
                c->OnDestroy();
            }
        }
    }
    for (Handle h : handles) {
        if (auto* c = static_cast<Component*>(HandleRegistry::Resolve(h))) {
            // Nulls the slots while the components still exist, since the slot number is read from
            // the component.
            ForgetComponent(c);
        }
    }
    DetachFromParent(object).reset();  // frees the subtree; handles now read as gone
}

std::unique_ptr<GameObject> Engine::DetachFromParent(GameObject* object) {
    std::unique_ptr<GameObject> owned =
        (object->m_parent ? object->m_parent->m_children : m_roots).Take(object);
    // Take gives nullptr when the list does not hold the object; the caller's reset then does
    // nothing.
    if (owned) {
        owned->m_parent = nullptr;
    }
    return owned;
}

void Engine::DestroyScene() {
    ProcessDestroys();
    // From the last root back, so the list shrinks from its end.
    while (GameObject* root = m_roots.Back()) {
        // A root already marked as destroying is only detached and freed, without a second round
        // of callbacks.
        if (root->m_destroying) {
            DetachFromParent(root).reset();
            continue;
        }
        DestroyNow(root);
        // Works off what the callbacks of this root queued before the next one is picked.
        ProcessDestroys();
    }
    CompactComponents();
}

void Engine::CompactComponents() {
    std::erase(m_components, nullptr);
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // ForgetComponent relies on slot and position agreeing. In [A, null, C], C moves from 2 to
        // 1; the erase keeps the order, so the list stays in creation order.
        m_components[i]->m_slot = i;
    }
    m_componentsDirty = false;
}

}  // namespace dg
