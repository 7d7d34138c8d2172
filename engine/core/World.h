#pragma once
// The running game: owns every scene object, the systems, the routines and tweens, and steps
// them one frame at a time in this order:
//   1. input is sampled (systems' OnInput: pointer and UI dispatch)
//   2. fixed steps of 0.02 scaled seconds, as many as are due: physics-step hooks, each system's
//      step (2D physics, then 3D), then contact hooks
//   3. update hooks   4. routines   5. tweens   6. late-update hooks
//   7. deferred destruction, then a requested scene load
// Drawing is left to the caller. Components start just before their first physics step or update.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/System.h"

namespace engine {

class RoutineScheduler;
class TweenRunner;

/// Frame timing, in scaled seconds unless noted.
struct TimeState {
    float deltaTime = 0.0f;            ///< this frame's scaled time step
    float unscaledDeltaTime = 0.0f;    ///< this frame's real step, capped
    float fixedDeltaTime = 0.02f;      ///< one physics step
    float timeScale = 1.0f;            ///< multiplies real time
    float maximumDeltaTime = 1.0f / 3.0f;  ///< cap on one frame's real step
    double time = 0.0;                 ///< scaled seconds since the world started
    uint64_t frameCount = 0;           ///< frames stepped so far
    int targetFrameRate = 60;          ///< honoured by the window front end
    bool inFixedStep = false;          ///< true inside phase 2
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world that game code talks to (the most recently made one still alive).
    static World* Current() { return current_; }
    static World& Get() { return *current_; }

    // ---- time ----
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    float deltaTime() const { return time_.deltaTime; }

    /// Steps one frame of `realSeconds` (scaled by timeScale, capped).
    void Frame(float realSeconds);

    // ---- objects ----
    /// A new empty object (live at once unless a template or scene is being built).
    GameObject* CreateObject(const std::string& name, Transform* parent = nullptr,
                             std::unique_ptr<Transform> transform = nullptr);
    /// Builds a registered template at a world position and rotation, under an optional parent.
    /// Creation and enabled hooks of the new tree run inside the call. nullptr if unknown.
    GameObject* Instantiate(const Template& source, const glm::vec3& position = glm::vec3(0.0f),
                            const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
    /// Builds a template keeping its own local pose, under `parent`.
    GameObject* Instantiate(const Template& source, Transform* parent);
    /// Copies a live object tree with its components' field values; handles inside the tree
    /// point at the copy. Components that cannot be copied are made fresh.
    GameObject* Clone(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent = nullptr);

    /// Destroys an object (with its children) or one component at the end of this frame, or
    /// after `delaySeconds` scaled seconds. It tests as destroyed at once.
    void Destroy(Object* target, float delaySeconds = 0.0f);

    /// First live object with this name (creation order), or nullptr.
    GameObject* Find(const std::string& name) const;
    /// Every live object, in creation order.
    std::vector<GameObject*> Objects() const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_)
            if (!object->IsDestroyed() && (includeInactive || object->activeInHierarchy()))
                if (T* found = object->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_)
            if (!object->IsDestroyed() && (includeInactive || object->activeInHierarchy()))
                for (T* match : object->GetComponents<T>()) found.push_back(match);
        return found;
    }

    // ---- scenes ----
    /// Replaces every object with the named scene at the end of this frame. False if unknown.
    bool LoadScene(const std::string& name);
    /// Loads a scene now (between frames: at start-up and in tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return sceneName_; }

    // ---- services ----
    Random& random() { return random_; }
    RoutineScheduler& routines() { return *routines_; }
    TweenRunner& tweens() { return *tweens_; }

    /// The system of type T, made on first use (T needs a constructor taking World&).
    template <class T> T& GetSystem() {
        const size_t slot = SystemSlot<T>();
        if (slot < systemBySlot_.size() && systemBySlot_[slot]) return static_cast<T&>(*systemBySlot_[slot]);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        AddSystem(slot, std::move(made));
        return ref;
    }
    template <class T> T* FindSystem() const {
        const size_t slot = SystemSlot<T>();
        return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
    }

    /// True while a template or scene is being built (new objects wait to go live).
    bool building() const { return buildDepth_ > 0; }

private:
    friend class GameObject;
    friend class Component;
    void AddSystem(size_t slot, std::unique_ptr<System> system);
    // A number per system type, the same in every world: its place in systemBySlot_.
    static size_t NextSystemSlot() {
        static size_t next = 0;
        return next++;
    }
    template <class T> static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    std::shared_ptr<const std::vector<System*>> SystemSnapshot() const { return systemList_; }
    void BeginBuild();
    void EndBuild();
    void MakeLive(GameObject& object);
    void ActivateTree(GameObject& object);
    void DeactivateTree(GameObject& object);
    void AdoptComponent(Component& component);
    void AddHooked(Component& component);
    void SetRunning(Component& component, bool running);
    void RenumberHooked();
    template <void (Component::*Call)()> void RunHook(int hook);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void RunPendingStarts();
    void RunFixedStep();
    void CollectGarbage();
    void DestroyEverything();
    void FreeObject(GameObject& object);
    void Unlink(GameObject& object);

    // Lists reused by the tree walks that show and hide objects and by the end of a build, one
    // pair per nesting depth (a hook may show, hide or build another tree), so that a pooled take
    // or return allocates nothing.
    struct Scratch {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
    };
    struct ScratchLease {
        explicit ScratchLease(World& world);
        ~ScratchLease();
        ScratchLease(const ScratchLease&) = delete;
        ScratchLease& operator=(const ScratchLease&) = delete;
        World& world_;
        std::vector<GameObject*>* objects;
        std::vector<Component*>* components;
    };
    std::vector<std::unique_ptr<Scratch>> scratch_;
    size_t scratchDepth_ = 0;

    TimeState time_;
    Random random_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<std::unique_ptr<GameObject>> objects_;      // creation order
    // Live components whose class has the hook, creation order: fixed update, update, late update.
    std::vector<Component*> hooked_[3];
    // Beside each entry of hooked_, whether that component runs, one bit per entry (bit i % 64 of
    // word i / 64): the hooks skip the others 64 at a time without reading them (a pooled object
    // at rest has many).
    std::vector<uint64_t> hookedRunning_[3];
    std::vector<Component*> pendingStarts_;
    std::vector<GameObject*> building_;                      // made during the current build
    struct DelayedDestroy {
        uint32_t slot;
        uint32_t generation;
        double at;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<Object*> doomed_;                            // destroyed this frame, freed at its end
    std::vector<std::unique_ptr<System>> systems_;           // in Order()
    std::vector<System*> systemBySlot_;                      // by SystemSlot<T>(); null where none
    // systems_ as a list that phases walk; replaced, never changed, when a system is added.
    std::shared_ptr<const std::vector<System*>> systemList_ = std::make_shared<const std::vector<System*>>();
    std::string sceneName_;
    std::string pendingScene_;
    uint64_t nextOrder_ = 1;
    int buildDepth_ = 0;
    double fixedAccumulator_ = 0.0;
    World* previous_ = nullptr;
    static inline World* current_ = nullptr;  // what Current() returns
};

// Shortcuts for game code, acting on World::Get().
GameObject* Instantiate(const Template& source, const glm::vec3& position = glm::vec3(0.0f),
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0), Transform* parent = nullptr);
void Destroy(Object* target, float delaySeconds = 0.0f);
float DeltaTime();

}  // namespace engine
