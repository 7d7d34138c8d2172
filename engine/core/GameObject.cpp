/*
 * Builds scene objects, attaches their components and carries active and destroyed state through
 * the transform tree. The constructor and Attach both fill in a component's back pointers and draw
 * its order number from one counter in the world. Hooks are left to the world, which hears of a
 * new component or a change of active state only while the object is live and not destroyed.
 */
#include "engine/core/GameObject.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The cast is unchecked, so this cloner belongs only with the transform entry made by the
// constructor.
std::unique_ptr<Component> CloneTransform(const Component& source) {
    return static_cast<const Transform&>(source).Copy();
}
}  // namespace

GameObject::GameObject(World& world, std::string name, std::unique_ptr<Transform> transform)
    : world_(&world), name_(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    transform_ = transform.get();
    transform_->owner_ = this;
    transform_->world_ = &world;
    transform_->transform_ = transform_;
    transform_->order_ = world.nextOrder_++;
    transform_->created_ = true;
    // Read before the pointer is moved into the entry below, since typeid needs the object.
    const uint32_t kind = KindOf(typeid(*transform));
    components_.reserve(4);  // most objects have a few: one allocation, not one per doubling
    components_.push_back({std::move(transform), &CloneTransform, kind});
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* at = transform_; at; at = at->parent())
        if (!at->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_->children()) child->gameObject().SetLayerRecursively(layer);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> list;
    list.reserve(components_.size());
    for (const auto& entry : components_) list.push_back(entry.component.get());
    return list;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    // Taken before the flag flips, as hooks depend on the whole chain: under an inactive parent
    // both readings are false and neither tree call runs.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    HierarchyActiveChanged(wasActive);
}

void GameObject::HierarchyActiveChanged(bool wasActive) {
    if (!live_ || IsDestroyed()) return;
    const bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) world_->DeactivateTree(*this);
    if (!wasActive && nowActive) world_->ActivateTree(*this);
}

uint32_t GameObject::KindOf(const std::type_info& type) {
    // Every new object asks for its transform's class, one of a few: the last four asked are
    // kept by address, so the common case needs no hash of the class name.
    struct Seen {
        const std::type_info* type;
        uint32_t kind;
    };
    static Seen seen[4] = {};
    static size_t nextSeen = 0;
    for (const Seen& entry : seen)
        if (entry.type == &type) return entry.kind;
    static std::unordered_map<std::type_index, uint32_t>& kinds = *new std::unordered_map<std::type_index, uint32_t>;
    // The size is read before the insert, so classes get 0, 1, 2 as they are first met, and a
    // known class keeps its number.
    const uint32_t kind = kinds.emplace(type, uint32_t(kinds.size())).first->second;
    // Replaces the oldest of the four slots; a class pushed out gets the same number back from the
    // map.
    seen[nextSeen++ % 4] = {&type, kind};
    return kind;
}

void GameObject::Attach(std::unique_ptr<Component> component, Cloner clone, uint8_t frameHooks, uint32_t kind) {
    Component* raw = component.get();
    raw->owner_ = this;
    raw->world_ = world_;
    raw->transform_ = transform_;
    raw->frameHooks_ = frameHooks;
    raw->order_ = world_->nextOrder_++;
    components_.push_back({std::move(component), clone, kind});
    // Comes last, so the world receives a component that is already linked and listed.
    if (live_ && !IsDestroyed()) world_->AdoptComponent(*raw);
}

void GameObject::MarkTreeDestroyed() {
    if (IsDestroyed()) return;
    MarkDestroyed();
    for (auto& entry : components_) {
        entry.component->MarkDestroyed();
        world_->routines().StopAll(*entry.component);
    }
    for (Transform* child : transform_->children()) child->gameObject().MarkTreeDestroyed();
}

}  // namespace engine
