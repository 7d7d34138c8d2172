#pragma once
// Answers questions about templates without bringing them to life: the first ask for a template
// makes one copy of it under a hidden holder object (so none of its components is created,
// enabled or started) and keeps its component T; later asks return that copy. A template whose
// copy has no T is not kept: the copy is destroyed and nullptr returned.

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
class PrototypeCache {
public:
    /// The T of `source`'s copy, kept under a hidden holder `holderName` below `owner`.
    const T* Get(World& world, Transform& owner, const Template& source, const char* holderName) {
        if (!source.valid()) return nullptr;
        if (auto found = byName_.find(source.name); found != byName_.end())
            if (T* known = found->second.Get()) return known;
        if (!holder_) {
            GameObject* holder = world.CreateObject(holderName, &owner);
            holder->SetActive(false);
            holder_ = holder;
        }
        GameObject* copy = world.Instantiate(source, &holder_->transform());
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (!component) {
            if (copy) world.Destroy(copy);
            return nullptr;
        }
        byName_[source.name] = component;
        return component;
    }

private:
    Handle<GameObject> holder_;
    std::map<std::string, Handle<T>> byName_;
};

}  // namespace engine
