/*
 * Owns the objects and systems of a world and takes components through creation, enabling, start,
 * frame hooks and destruction. Objects made between BeginBuild and EndBuild get their hooks when
 * the outermost build closes. Frame then drives input, fixed steps, updates, routines, tweens and
 * late updates in that order. Destroy marks and queues its target; CollectGarbage later runs the
 * closing hooks and frees the memory. The hook lists, their running bits and the slots stored in
 * the components describe the same thing and must change together.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <bit>

#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
// How far ahead of the running hook the next components are fetched into the cache.
constexpr size_t kHookAhead = 6;

// The object and its descendants, parents first; with `activeOnly`, descendants hidden by
// their own flag are left out (the root is always in).
void Preorder(GameObject& object, std::vector<GameObject*>& out, bool activeOnly, bool isRoot = true) {
    // Returning here cuts off the whole branch, so children of a destroyed or hidden object are
    // not visited either.
    if (object.IsDestroyed() || (activeOnly && !isRoot && !object.activeSelf())) return;
    out.push_back(&object);
    for (Transform* child : object.transform().children()) Preorder(child->gameObject(), out, activeOnly, false);
}
}  // namespace

World::World()
    : routines_(std::make_unique<RoutineScheduler>(*this)), tweens_(std::make_unique<TweenRunner>()) {
    PrepareHeap();
    // Worlds can nest: the one that was current is remembered and comes back when this one is
    // destroyed.
    previous_ = current_;
    current_ = this;
}

World::~World() {
    // Objects go first, since their closing hooks and CollectGarbage still use the routines,
    // tweens and systems released below.
    DestroyEverything();
    routines_->Clear();
    tweens_->Clear();
    // The shared list holds raw pointers into systems_, so it is dropped before the systems are.
    systemList_.reset();
    systems_.clear();
    systemBySlot_.clear();
    if (current_ == this) current_ = previous_;
}


void World::AddSystem(size_t slot, std::unique_ptr<System> system) {
    System* raw = system.get();
    if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
    systemBySlot_[slot] = raw;
    // upper_bound places a system after those of equal order: adding order 10 to 0, 10, 10, 20
    // inserts at index 3, so ties run in the order they were added.
    auto at = std::upper_bound(systems_.begin(), systems_.end(), raw->Order(),
                               [](int order, const std::unique_ptr<System>& s) { return order < s->Order(); });
    systems_.insert(at, std::move(system));
    // Systems made during a phase join from the next phase on, and none runs twice: a phase walks
    // the list it started with.
    auto list = std::make_shared<std::vector<System*>>();
    list->reserve(systems_.size());
    for (const auto& made : systems_) list->push_back(made.get());
    systemList_ = std::move(list);
}


// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name, Transform* parent, std::unique_ptr<Transform> transform) {
    auto object = std::make_unique<GameObject>(*this, name, std::move(transform));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    if (parent) raw->transform().SetParent(parent, false);
    // An object made during a build stays not live until EndBuild; until then EnableComponent
    // refuses its components and Find passes over it.
    if (building())
        building_.push_back(raw);
    else
        raw->live_ = true;
    return raw;
}

// Builds nest by count. A template instantiated inside a scene build goes from depth 1 to 2 and
// back to 1, so its EndBuild returns early and its hooks wait for the scene's. Each call needs a
// matching EndBuild, also when the builder yields nothing.
void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // The lists come from the scratch pair of this nesting depth (a hook below may build again).
    const ScratchLease scratch(*this);
    std::vector<GameObject*>& made = *scratch.objects;
    // Leaves building_ empty before any hook runs, so a hook can start a build of its own.
    made.swap(building_);
    std::vector<Component*>& fresh = *scratch.components;
    for (GameObject* object : made) {
        if (object->IsDestroyed()) continue;
        // The whole batch is made live before the first hook, so a creation hook can already find
        // the other new objects by name.
        object->live_ = true;
        for (auto& entry : object->components_)
            if (entry.component.get() != &object->transform()) fresh.push_back(entry.component.get());
    }
    // Hooks follow the components' order numbers across the whole batch instead of going object by
    // object.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const Component* a, const Component* b) { return a->order_ < b->order_; });
    // Components of inactive objects are listed too; their running bit stays clear until they are
    // enabled.
    for (Component* component : fresh) AddHooked(*component);
    // Every creation hook of the new tree, then every enabled hook.
    for (Component* component : fresh) {
        // Checked per component at its turn, because an earlier creation hook may have destroyed
        // it, hidden its object or already had it created through ActivateTree.
        if (component->IsDestroyed() || component->created_ || !component->owner_->activeInHierarchy()) continue;
        component->RunCreate();
    }
    for (Component* component : fresh) EnableComponent(*component);
}

// Index 0 is FixedUpdate, 1 is Update and 2 is LateUpdate, matching the RunHook calls. The slot is
// stored in the component so that SetRunning can reach its bit without a search.
void World::AddHooked(Component& component) {
    for (int hook = 0; hook < 3; ++hook)
        if (component.frameHooks_ & (1 << hook)) {
            const size_t slot = hooked_[hook].size();
            component.hookSlots_[hook] = uint32_t(slot);
            hooked_[hook].push_back(&component);
            // A new word is opened at each multiple of 64: the 65th component gets slot 64, which
            // is bit 0 of word 1.
            if (slot % 64 == 0) hookedRunning_[hook].push_back(0);
            if (component.running_) hookedRunning_[hook][slot / 64] |= uint64_t(1) << (slot % 64);
        }
}

// The flag and its bit in each hook list change here together; setting running_ alone would leave
// RunHook with a stale bit.
void World::SetRunning(Component& component, bool running) {
    component.running_ = running;
    for (int hook = 0; hook < 3; ++hook) {
        const uint32_t slot = component.hookSlots_[hook];
        if (slot == Component::kNoHookSlot) continue;
        uint64_t& word = hookedRunning_[hook][slot / 64];
        const uint64_t bit = uint64_t(1) << (slot % 64);
        word = running ? word | bit : word & ~bit;
    }
}

// After entries left the hook lists: each component's places and flags again.
void World::RenumberHooked() {
    for (int hook = 0; hook < 3; ++hook) {
        const std::vector<Component*>& list = hooked_[hook];
        std::vector<uint64_t>& running = hookedRunning_[hook];
        // Rounds up to whole words: 64 entries need one, 65 need two, none need none. The bits are
        // cleared first and rebuilt from the running_ flags.
        running.assign((list.size() + 63) / 64, 0);
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->hookSlots_[hook] = uint32_t(i);
            if (list[i]->running_) running[i / 64] |= uint64_t(1) << (i % 64);
        }
    }
}

// Components added while the hook runs wait for the next round. The running bits are read
// afresh after every call: a hook may stop or start the components after it, or load a scene.
template <void (Component::*Call)()> void World::RunHook(int hook) {
    const std::vector<Component*>& list = hooked_[hook];
    const std::vector<uint64_t>& running = hookedRunning_[hook];
    // Taken once, so components appended by the hook lie beyond it. The lists themselves are read
    // by index each time, as an append may move their storage.
    const size_t count = list.size();
    for (size_t base = 0; base < count; base += 64) {
        uint64_t after = ~uint64_t(0);  // the bits of this word not yet visited
        for (;;) {
            const size_t end = std::min(count, list.size());  // a hook may load a scene, emptying the list
            if (base >= end) return;
            const uint64_t bits = running[base / 64] & after;
            if (!bits) break;
            // The lowest set bit is the lowest slot, so components run in list order and stopped
            // ones cost nothing.
            const int bit = std::countr_zero(bits);
            const size_t i = base + size_t(bit);
            // A component added during this round can share the last word. With a count of 10, a
            // new one in slot 10 may have its bit set, and the walk ends there.
            if (i >= end) return;
            // Clears this bit and those below it: for bit 3 the low four bits become 0. Shifting
            // ~1 by the bit keeps the shift under 64 even for bit 63, where the mask becomes 0. A
            // component already passed and then restarted is therefore not visited again this
            // round.
            after = ~uint64_t(1) << bit;
            // The components are all over the heap: ask for one a few places on ahead of time.
            const size_t next = i + kHookAhead;
            if (next < end && (running[next / 64] >> (next % 64)) & 1) PrefetchWide(list[next]);
            Component* component = list[i];
            // A component enabled in the middle of a phase is running but not yet started; it gets
            // no frame hook before Start.
            if (component->running_ && component->started_ && !component->IsDestroyed()) (component->*Call)();
        }
    }
}

// Takes a component straight through creation and enabling, without a build. On an inactive object
// it is just listed; ActivateTree creates it later because created_ is still unset.
void World::AdoptComponent(Component& component) {
    AddHooked(component);
    if (!component.owner_->activeInHierarchy()) return;
    component.RunCreate();
    EnableComponent(component);
}

// Can be called freely: a component that is already running, switched off, destroyed, not created,
// or on an object that is not live or not active is left alone.
void World::EnableComponent(Component& component) {
    if (component.running_ || !component.enabled_ || component.IsDestroyed() || !component.created_) return;
    if (!component.owner_->live_ || !component.owner_->activeInHierarchy()) return;
    SetRunning(component, true);
    // Start happens once in a component's life, so enabling it again does not queue it, and
    // pendingStart_ keeps it from standing in the queue twice.
    if (!component.started_ && !component.pendingStart_) {
        component.pendingStart_ = true;
        pendingStarts_.push_back(&component);
    }
    component.OnEnable();
}

void World::DisableComponent(Component& component) {
    if (!component.running_) return;
    // Cleared before the hook, so disabling the component again from OnDisable returns at the
    // check above. A start still queued is skipped by RunPendingStarts while the component is not
    // running.
    SetRunning(component, false);
    component.OnDisable();
}

// Lends out one pair of lists per nesting depth, emptied but with their capacity kept. The pairs
// sit behind unique_ptr, so growing scratch_ for an inner lease does not move the lists an outer
// one is using. Leases must end in reverse order, which local variables ensure.
World::ScratchLease::ScratchLease(World& world) : world_(world) {
    if (world.scratchDepth_ == world.scratch_.size()) world.scratch_.push_back(std::make_unique<Scratch>());
    Scratch& lists = *world.scratch_[world.scratchDepth_++];
    lists.objects.clear();
    lists.components.clear();
    objects = &lists.objects;
    components = &lists.components;
}

World::ScratchLease::~ScratchLease() { --world_.scratchDepth_; }

// Creates what has not been created yet, then enables, in two passes as EndBuild does, so an
// enable hook finds the creation hooks of the tree already run. Order here is that of the tree,
// parents first, not that of order_.
void World::ActivateTree(GameObject& root) {
    const ScratchLease scratch(*this);
    std::vector<GameObject*>& tree = *scratch.objects;
    Preorder(root, tree, true);
    std::vector<Component*>& list = *scratch.components;
    for (GameObject* object : tree)
        for (auto& entry : object->components_)
            if (entry.component.get() != &object->transform()) list.push_back(entry.component.get());
    for (Component* component : list) {
        if (component->IsDestroyed() || component->created_ || !component->owner_->activeInHierarchy()) continue;
        component->RunCreate();
    }
    for (Component* component : list) EnableComponent(*component);
}

void World::DeactivateTree(GameObject& root) {
    const ScratchLease scratch(*this);
    std::vector<GameObject*>& tree = *scratch.objects;
    Preorder(root, tree, true);
    for (GameObject* object : tree)
        for (auto& entry : object->components_) {
            Component& component = *entry.component;
            // Routines stop for each component visited, including one that is not running and for
            // which DisableComponent does nothing.
            routines_->StopAll(component);
            DisableComponent(component);
        }
}

GameObject* World::Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    const TemplateBuilder* builder = Templates::Find(source.name);
    if (!builder) {
        Log::Error("Instantiate: unknown template \"", source.name, "\"");
        return nullptr;
    }
    // The root is parented and placed before EndBuild, so its creation hooks already see the final
    // parent and pose.
    BeginBuild();
    GameObject* root = (*builder)(*this);
    if (root) {
        if (parent) root->transform().SetParent(parent, false);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    EndBuild();
    return root;
}

// Leaves the root in the pose its builder gave it, whereas the other overload sets position and
// rotation.
GameObject* World::Instantiate(const Template& source, Transform* parent) {
    const TemplateBuilder* builder = Templates::Find(source.name);
    if (!builder) {
        Log::Error("Instantiate: unknown template \"", source.name, "\"");
        return nullptr;
    }
    BeginBuild();
    GameObject* root = (*builder)(*this);
    if (root && parent) root->transform().SetParent(parent, false);
    EndBuild();
    return root;
}

// Works in two passes over the same tree. The first reserves a slot for each part and maps the old
// slot and generation to the new ones; the second builds the copies with that map active. Both
// must visit objects and components in the same order, because the reserved slots are matched by
// index alone.
GameObject* World::Clone(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    if (original.IsDestroyed()) return nullptr;
    std::vector<GameObject*> tree;
    // Hidden descendants are copied too. Parents come first, so a child's parent copy exists by
    // the time the child is attached.
    Preorder(const_cast<GameObject&>(original), tree, false);
    // Reserve a slot for every object and component of the copy, so that handles copied along
    // with the field values can be pointed at the copy's own parts.
    std::unordered_map<uint64_t, HandleRemap::Target> remap;
    struct Planned {
        uint32_t slot, generation;
    };
    std::vector<Planned> objectSlots, componentSlots;
    for (GameObject* object : tree) {
        Planned planned{};
        planned.slot = ObjectSlots::Reserve(planned.generation);
        objectSlots.push_back(planned);
        remap[HandleRemap::Key(object->SlotIndex(), object->SlotGeneration())] = {planned.slot, planned.generation};
        // Covers the transform and even destroyed components, so that componentIndex stays in step
        // with the second pass.
        for (auto& entry : object->components_) {
            Planned part{};
            part.slot = ObjectSlots::Reserve(part.generation);
            componentSlots.push_back(part);
            remap[HandleRemap::Key(entry.component->SlotIndex(), entry.component->SlotGeneration())] = {
                part.slot, part.generation};
        }
    }
    HandleRemap::active = &remap;
    BeginBuild();
    std::map<const GameObject*, GameObject*> copies;
    size_t objectIndex = 0, componentIndex = 0;
    GameObject* root = nullptr;
    for (GameObject* object : tree) {
        const auto& entries = object->components_;
        // The transform first: the object is built around it.
        ObjectSlots::SetNextReserved(componentSlots[componentIndex].slot, componentSlots[componentIndex].generation);
        // Entry 0 must be the transform; the static_cast below relies on it.
        std::unique_ptr<Component> transformCopy = entries[0].clone(*entries[0].component);
        ++componentIndex;
        std::unique_ptr<Transform> transform(static_cast<Transform*>(transformCopy.release()));
        ObjectSlots::SetNextReserved(objectSlots[objectIndex].slot, objectSlots[objectIndex].generation);
        ++objectIndex;
        auto made = std::make_unique<GameObject>(*this, object->name(), std::move(transform));
        GameObject* copy = made.get();
        objects_.push_back(std::move(made));
        building_.push_back(copy);
        copy->tag_ = object->tag_;
        copy->layer_ = object->layer_;
        copy->activeSelf_ = object->activeSelf_;
        copies[object] = copy;
        if (object != &original) {
            GameObject* parentCopy = copies[&object->transform().parent()->gameObject()];
            copy->transform().SetParent(&parentCopy->transform(), false);
        } else {
            root = copy;
        }
        for (size_t i = 1; i < entries.size(); ++i, ++componentIndex) {
            const auto& entry = entries[i];
            if (entry.component->IsDestroyed()) {
                // A destroyed component is not copied, so the slot reserved for it is given back.
                ObjectSlots::Release(componentSlots[componentIndex].slot);
                continue;
            }
            ObjectSlots::SetNextReserved(componentSlots[componentIndex].slot,
                                         componentSlots[componentIndex].generation);
            std::unique_ptr<Component> part = entry.clone ? entry.clone(*entry.component) : nullptr;
            if (!part) {
                // The announced slot was not used. It is withdrawn before its release, so the next
                // object made does not take it.
                ObjectSlots::SetNextReserved(0, 0);
                ObjectSlots::Release(componentSlots[componentIndex].slot);
                Log::Warning("Clone: a component of \"", object->name(), "\" cannot be copied; left out");
                continue;
            }
            part->owner_ = copy;
            part->world_ = this;
            part->transform_ = &copy->transform();
            // Fresh numbers are handed out in tree order, so EndBuild runs the copies' hooks in
            // that order rather than by the originals' numbers.
            part->order_ = nextOrder_++;
            part->frameHooks_ = entry.component->frameHooks_;  // the same class
            copy->components_.push_back({std::move(part), entry.clone, entry.kind});
        }
    }
    // Switched off before EndBuild, so hooks of the copy run without the map, which dies with this
    // call.
    HandleRemap::active = nullptr;
    root->transform().SetParent(parent, false);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    EndBuild();
    return root;
}

void World::Destroy(Object* target, float delaySeconds) {
    if (!target || target->IsDestroyed()) return;
    if (delaySeconds > 0.0f) {
        // Kept by slot and generation because the target may be gone before its time. The due time
        // counts scaled seconds: at time 10 a delay of 2 is due at 12, and a time scale of 0 holds
        // it back.
        delayed_.push_back({target->SlotIndex(), target->SlotGeneration(), time_.time + delaySeconds});
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // Marked at once, so hooks and searches skip the tree from now on, while its memory stays
        // until CollectGarbage.
        object->MarkTreeDestroyed();
        doomed_.push_back(object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        // An object always needs its transform, so a request for the transform alone is refused
        // before anything is marked.
        if (component->owner_ && component == &component->owner_->transform()) {
            Log::Warning("Destroy: a transform cannot be destroyed on its own; destroy its object");
            return;
        }
        component->MarkDestroyed();
        routines_->StopAll(*component);
        doomed_.push_back(component);
    }
}

GameObject* World::Find(const std::string& name) const {
    // Returns the first match in creation order, whether active or not.
    for (const auto& object : objects_)
        if (!object->IsDestroyed() && object->live_ && object->name() == name) return object.get();
    return nullptr;
}

// Unlike Find, this also lists objects whose build is still open.
std::vector<GameObject*> World::Objects() const {
    std::vector<GameObject*> list;
    for (const auto& object : objects_)
        if (!object->IsDestroyed()) list.push_back(object.get());
    return list;
}

// ---------------------------------------------------------------- frame

void World::RunPendingStarts() {
    // Repeats because a Start may enable further components; these form the next batch and start
    // in the same call. Priorities are therefore compared within a batch, not across batches.
    while (!pendingStarts_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStarts_);
        std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
            const int pa = a->StartPriority(), pb = b->StartPriority();
            return pa != pb ? pa < pb : a->order_ < b->order_;
        });
        for (Component* component : batch) {
            component->pendingStart_ = false;
            // Its pending flag is already cleared, so a component disabled while waiting can be
            // queued again when it is next enabled.
            if (component->IsDestroyed() || !component->running_ || component->started_) continue;
            component->started_ = true;
            component->Start();
        }
    }
}

void World::RunFixedStep() {
    time_.inFixedStep = true;
    RunPendingStarts();
    RunHook<&Component::FixedUpdate>(0);
    const auto systems = SystemSnapshot();
    for (System* system : *systems) system->FixedStep(time_.fixedDeltaTime);
    // Contacts go out in a second loop, after each system has stepped, so a handler sees the step
    // finished everywhere.
    for (System* system : *systems) system->DeliverContacts();
    time_.inFixedStep = false;
}

void World::Frame(float realSeconds) {
    current_ = this;
    time_.frameCount++;
    // A long stall counts as maximumDeltaTime at most, which also limits the fixed steps that
    // follow; a negative time counts as 0.
    time_.unscaledDeltaTime = std::clamp(realSeconds, 0.0f, time_.maximumDeltaTime);
    time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
    time_.time += time_.deltaTime;

    // 1. input
    Input::Sample();
    const auto inputSystems = SystemSnapshot();  // held: a hook may add a system
    for (System* system : *inputSystems) system->OnInput();

    // 2. fixed steps
    fixedAccumulator_ += time_.deltaTime;
    // The remainder carries over: with steps of 0.02, a frame of 0.05 runs two and keeps 0.01, and
    // the next such frame runs three. The small tolerance keeps rounding from putting off a step
    // that is due.
    while (fixedAccumulator_ >= double(time_.fixedDeltaTime) - 1e-7) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        RunFixedStep();
    }

    // 3. updates
    RunPendingStarts();
    // A component first enabled by an Update hook has not started yet, so it also misses this
    // frame's LateUpdate.
    RunHook<&Component::Update>(1);

    // 4. routines, 5. tweens
    routines_->ResumeAll();
    tweens_->Advance(time_.deltaTime, time_.frameCount);

    // 6. late updates
    RunHook<&Component::LateUpdate>(2);

    // 7. deferred destruction, then a requested scene load
    CollectGarbage();
    const auto endSystems = SystemSnapshot();
    for (System* system : *endSystems) system->EndFrame();
    if (!pendingScene_.empty()) {
        std::string scene;
        // Emptied before loading, so a scene requested while this one is built is kept for the
        // next frame.
        scene.swap(pendingScene_);
        LoadSceneNow(scene);
    }
    routines_->Sweep();
}

void World::CollectGarbage() {
    // Delayed destroys that are due.
    if (!delayed_.empty()) {
        std::vector<DelayedDestroy> waiting;
        std::vector<DelayedDestroy> due;
        for (const DelayedDestroy& entry : delayed_)
            (time_.time >= entry.at - 1e-6 ? due : waiting).push_back(entry);
        // An entry whose target no longer resolves is simply dropped.
        delayed_.swap(waiting);
        for (const DelayedDestroy& entry : due)
            if (Object* target = ObjectSlots::Resolve(entry.slot, entry.generation)) Destroy(target);
    }
    // Closing hooks may destroy more, which lands in doomed_ and is handled by the next round.
    while (!doomed_.empty()) {
        std::vector<Object*> batch;
        batch.swap(doomed_);
        // Hooks first (they may destroy more), then memory.
        std::vector<Component*> parts;
        std::vector<GameObject*> objects;
        for (Object* target : batch) {
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                std::vector<GameObject*> tree;
                std::vector<GameObject*> stack{object};
                while (!stack.empty()) {
                    GameObject* at = stack.back();
                    stack.pop_back();
                    // When a child and its parent are both queued, the subtree is collected once.
                    if (at->pendingFree_) continue;
                    at->pendingFree_ = true;
                    tree.push_back(at);
                    for (Transform* child : at->transform().children()) stack.push_back(&child->gameObject());
                }
                for (GameObject* at : tree)
                    for (auto& entry : at->components_) parts.push_back(entry.component.get());
                objects.push_back(object);
            } else {
                parts.push_back(static_cast<Component*>(target));
            }
        }
        // Disable hooks of the whole batch come before its first destroy hook, and nothing has
        // been freed at either point.
        for (Component* part : parts) {
            if (part->running_) {
                SetRunning(*part, false);
                part->OnDisable();
            }
        }
        for (Component* part : parts)
            if (part->created_ && part != &part->owner_->transform()) part->RunDestroy();
        tweens_->DropDead();
        // Free: components removed alone, then whole objects.
        std::vector<Component*> lone;
        for (Object* target : batch)
            if (!dynamic_cast<GameObject*>(target)) lone.push_back(static_cast<Component*>(target));
        for (Component* part : lone) {
            if (part->owner_->pendingFree_) continue;  // goes with its object
            auto& list = part->owner_->components_;
            // The raw pointers must leave these lists before the entry that owns the component is
            // erased below.
            for (auto& hooked : hooked_) hooked.erase(std::remove(hooked.begin(), hooked.end(), part), hooked.end());
            pendingStarts_.erase(std::remove(pendingStarts_.begin(), pendingStarts_.end(), part),
                                 pendingStarts_.end());
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [part](const GameObject::Entry& e) { return e.component.get() == part; }),
                       list.end());
        }
        // The surviving parent would otherwise keep a pointer to a freed child.
        for (GameObject* object : objects) Unlink(*object);
        // Drop freed components from the per-frame lists and free the objects.
        auto dead = [](const Component* c) { return c->owner_->pendingFree_; };
        // The test reads the component's owner, so these lists must be filtered before objects_
        // frees the objects.
        for (auto& hooked : hooked_) hooked.erase(std::remove_if(hooked.begin(), hooked.end(), dead), hooked.end());
        pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), dead), pendingStarts_.end());
        building_.erase(std::remove_if(building_.begin(), building_.end(),
                                       [](const GameObject* o) { return o->pendingFree_; }),
                        building_.end());
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [](const std::unique_ptr<GameObject>& o) { return o->pendingFree_; }),
                       objects_.end());
        // Erasing moved the later entries down, so stored slots and running bits no longer match
        // until this is done.
        RenumberHooked();
    }
}

void World::Unlink(GameObject& object) {
    Transform& transform = object.transform();
    if (Transform* parent = transform.parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform), siblings.end());
        transform.parent_ = nullptr;
        ++Transform::hierarchyVersion_;
        transform.Touch();  // its world pose is now its local one
    }
}

void World::DestroyEverything() {
    // Only roots are queued, since marking and collecting both cover their descendants.
    for (auto& object : objects_)
        if (!object->transform().parent() && !object->IsDestroyed()) {
            object->MarkTreeDestroyed();
            doomed_.push_back(object.get());
        }
    // Objects already marked but not yet freed.
    for (auto& object : objects_)
        if (object->IsDestroyed() && !object->pendingFree_ && !object->transform().parent())
            if (std::find(doomed_.begin(), doomed_.end(), object.get()) == doomed_.end())
                doomed_.push_back(object.get());
    // Delayed requests are dropped because their targets are going now anyway.
    delayed_.clear();
    CollectGarbage();
    routines_->Sweep();
}

bool World::LoadScene(const std::string& name) {
    if (!Scenes::Find(name)) {
        Log::Error("LoadScene: unknown scene \"", name, "\"");
        return false;
    }
    // Just notes the name; Frame loads it after the late updates. A later request replaces an
    // earlier one, while an unknown name leaves it standing.
    pendingScene_ = name;
    return true;
}

bool World::LoadSceneNow(const std::string& name) {
    const SceneBuilder* builder = Scenes::Find(name);
    if (!builder) {
        Log::Error("LoadScene: unknown scene \"", name, "\"");
        return false;
    }
    const auto systems = SystemSnapshot();
    // Systems outlive the scene and are told while its objects still exist.
    for (System* system : *systems) system->OnSceneUnload();
    DestroyEverything();
    // Also removes tweens bound to no object, which DropDead leaves running.
    tweens_->Clear();
    routines_->Clear();
    // Time left over from the old scene must not trigger a fixed step in the new one.
    fixedAccumulator_ = 0.0;
    sceneName_ = name;
    // The build brackets the whole scene, so its objects are all in place before the first
    // creation hook.
    BeginBuild();
    (*builder)(*this);
    EndBuild();
    return true;
}

// ---------------------------------------------------------------- shortcuts

GameObject* Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    return World::Get().Instantiate(source, position, rotation, parent);
}
void Destroy(Object* target, float delaySeconds) { World::Get().Destroy(target, delaySeconds); }
float DeltaTime() { return World::Get().deltaTime(); }

}  // namespace engine
