#pragma once
// A scene object: name, tag, layer, active flag, a transform and an ordered list of components.
// The world owns every object; an object owns its components.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

class GameObject : public Object {
public:
    GameObject(World& world, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }           ///< index into the named layers
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active.
    bool activeInHierarchy() const;
    /// Shows or hides the object: runs enabled/disabled hooks on its tree and ends routines on hide.
    void SetActive(bool active);

    /// Adds a component. On a live object its creation and enabled hooks run inside the call.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), &CloneAs<T>, Component::FrameHooksOf<T>(), KindOf<T>());
        return raw;
    }

    /// First component of type T (or implementing interface T), in the order added.
    template <class T> T* GetComponent() const {
        for (const auto& entry : components_)
            if (!entry.component->IsDestroyed())
                if (auto* found = As<T>(entry)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& entry : components_)
            if (!entry.component->IsDestroyed())
                if (auto* match = As<T>(entry)) found.push_back(match);
        return found;
    }
    /// Depth first, this object first; inactive objects skipped unless asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    /// This object first, then up the parents.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* at = transform_; at; at = at->parent())
            if (T* found = at->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    /// Every component, in the order added (destroyed ones included until freed).
    std::vector<Component*> components() const;
    /// The same list without a copy: its length, and its entry at `index` (components added
    /// later go at the end; none leaves before the end of the frame).
    size_t componentCount() const { return components_.size(); }
    Component* componentAt(size_t index) const { return components_[index].component.get(); }

    /// True once the object has been handed to the running world (creation hooks may run).
    bool live() const { return live_; }

private:
    friend class World;
    friend class Component;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    struct Entry {
        std::unique_ptr<Component> component;
        Cloner clone;
        uint32_t kind;  // the component's class, numbered by KindOf
    };
    // Component classes are numbered as they are first met; a lookup of T remembers, per
    // class, where T sits inside it (or that it does not), so each class meets dynamic_cast once.
    static uint32_t KindOf(const std::type_info& type);
    template <class T> static uint32_t KindOf() {
        static const uint32_t kind = KindOf(typeid(T));
        return kind;
    }
    static constexpr std::ptrdiff_t kCastUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kCastNone = std::numeric_limits<std::ptrdiff_t>::max();
    template <class T> static inline std::vector<std::ptrdiff_t> castOffsets_;  // by kind
    template <class T> static T* As(const Entry& entry) {
        Component* component = entry.component.get();
        std::vector<std::ptrdiff_t>& offsets = castOffsets_<T>;
        if (entry.kind >= offsets.size()) offsets.resize(entry.kind + 1, kCastUnknown);
        std::ptrdiff_t& offset = offsets[entry.kind];
        if (offset == kCastUnknown) {
            T* found = dynamic_cast<T*>(component);
            offset = found ? reinterpret_cast<const char*>(found) - reinterpret_cast<const char*>(component) : kCastNone;
            return found;
        }
        return offset == kCastNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
    template <class T> static std::unique_ptr<Component> CloneAs(const Component& source) {
        if constexpr (std::is_copy_constructible_v<T>)
            return std::make_unique<T>(static_cast<const T&>(source));
        else
            return nullptr;
    }
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& entry : components_)
            if (!entry.component->IsDestroyed())
                if (auto* match = As<T>(entry)) found.push_back(match);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren<T>(found, includeInactive);
    }
    friend class Transform;
    void Attach(std::unique_ptr<Component> component, Cloner clone, uint8_t frameHooks, uint32_t kind);
    void MarkTreeDestroyed();
    /// Runs enabled or disabled hooks after a re-parent changed whether the tree is active.
    void HierarchyActiveChanged(bool wasActive);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool live_ = false;
    bool pendingFree_ = false;
    Transform* transform_;
    std::vector<Entry> components_;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

}  // namespace engine
