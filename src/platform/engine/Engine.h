#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimatorSystem.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/ChildList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "platform/engine/TweenSystem.h"
#include "platform/engine/UIMeshSystem.h"

namespace dg {

// The engine: one scene tree, its clocks and the systems that run it, stepped frame by frame by a
// driver (the headless runner, a test, later a window). Single-threaded; other threads reach it only
// through the main-thread queue.
//
// Frame order (Step):
//   1. main-thread queue (backend answers, posts from other threads), then asset instantiations that
//      are due, then the pending scene load advances
//   2. input edges of this frame; application pause events go to every active component
//   3. fixed steps of 0.02 s of scaled time from the accumulator; for each: pending Starts,
//      FixedUpdate in creation order, then the physics (bodies integrate, trigger pass)
//   4. pending Starts, queued button presses, then Update in creation order
//   5. delayed calls that are due
//   6. tweens advance
//   7. animators advance and fire their events
//   8. dirty UI graphics rebuild their meshes (mesh effects run here)
//   9. deferred destroys, then an allowed scene switch
// A time-scale write applies from the next frame.
//
// Fixed steps are not capped: a long frame (or a high time scale) runs every step its scaled time
// owes, 0.02 s each, so game time never silently falls behind; a frame of 0.5 s at scale 4 runs 100.
//
// When a new component first runs. Starts run at two points of a frame: at the beginning of each fixed
// step, and at the beginning of step 4. A component that becomes active and enabled (created, activated
// or enabled) starts at the first such point after that moment, and from then on gets FixedUpdate and
// Update. So one created before the updates begin (a main-thread task, an asset completion, an input
// edge, a FixedUpdate or a Start inside a fixed step) starts and updates in that same frame, at the next
// fixed step still to come or else at step 4; one created from step 4 on (a Start run there, a button
// press, Update, a delayed call, a tween, an animator event, OnDestroy, the scene switch) first starts
// and updates in the next frame. A component never gets FixedUpdate in the fixed step that created it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- frames
    // A negative or non-finite delta counts as 0.
    void Step(double realDelta);
    // Steps frames of `frameDelta` until `seconds` of real time have passed.
    void RunFor(double seconds, double frameDelta = 1.0 / 60.0);

    [[nodiscard]] const Time& GetTime() const { return m_time; }
    // Applies from the next frame. Negative values read as 0; NaN and infinity are ignored (either would
    // poison the clocks and the fixed-step accumulator for the rest of the run).
    void SetTimeScale(float scale);
    [[nodiscard]] float TimeScale() const { return m_time.m_pendingTimeScale; }

    // --- objects
    // A live object: its components get Awake as they are added (unless inside a construction batch).
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, GameObject* parent, Vec3 worldPosition);
    // Deferred to the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Destroys every root now (scene switch, tear-down).
    void DestroyScene();

    // First root of that name, then the rest of a slash-separated path. Finds inactive objects too.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    [[nodiscard]] std::size_t RootCount() const { return m_roots.Size(); }
    [[nodiscard]] GameObject* Root(std::size_t index) const { return m_roots.At(index); }
    [[nodiscard]] std::size_t LiveComponentCount() const;

    // Everything created between Begin and End gets Awake (all of it, active or not) and then
    // OnEnable at End, so no component of a new tree runs before the whole tree exists. Nests. What
    // those Awakes add joins the batch (Awake after the rest, OnEnable with them); an Instantiate
    // inside an Awake is a batch of its own and returns its tree awoken and enabled.
    void BeginConstruction();
    void EndConstruction();

    // --- systems
    [[nodiscard]] MainThreadQueue& Queue() { return m_queue; }
    [[nodiscard]] Scheduler& GetScheduler() { return m_scheduler; }
    [[nodiscard]] TweenSystem& Tweens() { return m_tweens; }
    [[nodiscard]] AnimatorSystem& Animators() { return m_animators; }
    [[nodiscard]] Physics2D& Physics() { return m_physics; }
    [[nodiscard]] UIMeshSystem& UIMeshes() { return m_uiMeshes; }
    [[nodiscard]] Input& GetInput() { return m_input; }
    [[nodiscard]] AssetRegistry& Assets() { return m_assets; }
    [[nodiscard]] SceneManager& Scenes() { return m_scenes; }

private:
    friend class GameObject;
    friend class Component;

    void RegisterComponent(Component* component);
    void RunAwakeBatch(std::vector<Handle> batch);
    void NotifyEnable(Component* component);
    void NotifyDisable(Component* component);
    void RunPendingStarts();
    void RunFixedStep();
    void RunPresses();
    void RunUpdates();
    void DispatchApplicationPause(bool paused);
    void ProcessDestroys();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    static void CollectSubtree(GameObject* object, std::vector<GameObject*>& out);
    void ForgetComponent(Component* component);
    void CompactComponents();
    std::unique_ptr<GameObject> DetachFromParent(GameObject* object);

    Time m_time;
    MainThreadQueue m_queue;
    Scheduler m_scheduler{m_time};
    TweenSystem m_tweens{m_time};
    AnimatorSystem m_animators;
    Physics2D m_physics;
    UIMeshSystem m_uiMeshes;
    Input m_input;
    AssetRegistry m_assets{*this};
    SceneManager m_scenes{*this};

    ChildList m_roots;
    std::vector<Component*> m_components;  // creation order; nulled when destroyed, compacted at step 9
    std::vector<Handle> m_startQueue;      // enabled, not yet started
    std::vector<Handle> m_pendingAwake;    // created inside the construction batch being built
    std::vector<Handle>* m_awakeBatch = nullptr;  // the batch whose Awakes are running
    std::vector<Handle> m_destroyQueue;
    std::vector<Handle> m_componentDestroyQueue;
    std::uint64_t m_nextCreationOrder = 1;
    int m_constructionDepth = 0;
    bool m_componentsDirty = false;
};

}  // namespace dg
