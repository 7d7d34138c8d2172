#pragma once
// Base of every component. The engine calls the virtual hooks below; game code overrides the
// ones it needs. Hooks of a component run only while it is enabled and its object is active in
// the hierarchy, with three exceptions: creation, destroyed, and contact exits (a collider that
// is hidden still hears that its contacts ended).

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Routine;
class RoutineHandle;
class RoutineScheduler;
struct RoutineEntry;
template <class> class EnabledList;
class Collider2D;
class Collider3D;
struct Collision2D;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies the enabled flag; the rest is the engine's
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // ---- hooks ----
    /// Once, when the component first becomes live (inside Instantiate or AddComponent).
    virtual void OnCreate() {}
    /// Each time the component becomes enabled and active in the hierarchy.
    virtual void OnEnable() {}
    /// Once, just before the first physics step or update the component takes part in.
    virtual void Start() {}
    /// Every fixed step of 0.02 scaled seconds, before the physics worlds step.
    virtual void FixedUpdate() {}
    /// Every frame.
    virtual void Update() {}
    /// Every frame, after routines and tweens.
    virtual void LateUpdate() {}
    /// Each time the component stops being enabled and active in the hierarchy.
    virtual void OnDisable() {}
    /// Once, when the component's memory is about to be freed (end of the frame it was destroyed in).
    virtual void OnDestroy() {}

    // Contact hooks; `other` is the other party's collider.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter(Collider3D& other) {}
    virtual void OnTriggerExit(Collider3D& other) {}

    /// Start order: lower values start first; equal values start in creation order.
    virtual int StartPriority() const { return 0; }

protected:
    // Bookkeeping hooks for bases and mixins: BeforeCreate runs just before OnCreate and
    // AfterDestroy just after OnDestroy, so a subclass that overrides those two needs no call up.
    virtual void BeforeCreate() {}
    virtual void AfterDestroy() {}

public:

    // ---- state ----
    GameObject& gameObject() const { return *owner_; }
    /// False only while a component is being made, before it is added to an object.
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    bool enabled() const { return enabled_; }
    /// Enables or disables this component alone (its routines keep running, as they do in most engines).
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    /// Creation counter: orders updates and starts.
    uint64_t creationOrder() const { return order_; }

    // ---- routines ----
    /// Starts a routine owned by this component: it runs at once up to its first wait. Does
    /// nothing (and returns an empty handle) when the object is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();
    /// Has this component's routines that wait in WaitUntilWoken ask their predicates again.
    void WakeRoutines();

    // Shortcuts to the owning object.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::string& name() const;

    /// The per-frame hooks a component's class overrides: the world calls only those (and the 2D
    /// physics sends the every-step trigger stay only to classes that hear it).
    enum FrameHooks : uint8_t {
        kFixedUpdateHook = 1,
        kUpdateHook = 2,
        kLateUpdateHook = 4,
        kTriggerStay2DHook = 8,
        kAllFrameHooks = 15
    };
    template <class T> static constexpr uint8_t FrameHooksOf();
    /// Whether the class overrides OnTriggerStay2D (the base one does nothing).
    bool hearsTriggerStay2D() const { return frameHooks_ & kTriggerStay2DHook; }

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    template <class> friend class EnabledList;
    void RunCreate();   // marks created, then BeforeCreate and OnCreate
    void RunDestroy();  // OnDestroy, then AfterDestroy
    GameObject* owner_ = nullptr;
    World* world_ = nullptr;          // the owner's, kept here for the many calls per frame
    Transform* transform_ = nullptr;  // likewise
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool created_ = false;   // OnCreate ran
    bool started_ = false;   // Start ran
    bool running_ = false;   // OnEnable ran without a matching OnDisable
    bool pendingStart_ = false;
    uint8_t frameHooks_ = kAllFrameHooks;
    static constexpr uint32_t kNoHookSlot = ~uint32_t(0);
    uint32_t hookSlots_[3] = {kNoHookSlot, kNoHookSlot, kNoHookSlot};  // its places in the world's hook lists
    uint32_t listSlot_ = kNoHookSlot;  // its place in the world's EnabledList of its kind
    RoutineEntry* routines_ = nullptr;  // the scheduler's entries this component owns, newest first
};

// A class keeps the base's empty hook when naming it from outside still gives Component's own
// member; an override anywhere below Component (public or not) makes that false.
template <class T> concept KeepsBaseFixedUpdate = std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
template <class T> concept KeepsBaseUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T> concept KeepsBaseLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T> concept KeepsBaseTriggerStay2D =
    std::is_same_v<decltype(&T::OnTriggerStay2D), void (Component::*)(Collider2D&)>;

template <class T> constexpr uint8_t Component::FrameHooksOf() {
    return uint8_t((KeepsBaseFixedUpdate<T> ? 0 : kFixedUpdateHook) | (KeepsBaseUpdate<T> ? 0 : kUpdateHook) |
                   (KeepsBaseLateUpdate<T> ? 0 : kLateUpdateHook) |
                   (KeepsBaseTriggerStay2D<T> ? 0 : kTriggerStay2DHook));
}

}  // namespace engine
