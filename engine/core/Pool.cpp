/*
 * Keeps two linked records: lists_ holds the idle instances of each template name, and owned_
 * tells, by object slot, which list an instance belongs to and whether it is idle. Spawn takes
 * from the list, or instantiates and records a new instance. Despawn uses that record to find the
 * list to put the instance back on.
 */
#include "engine/core/Pool.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Pool& Pool::Get() { return World::Get().GetSystem<Pool>(); }

Pool::Owned* Pool::Find(const GameObject* object) {
    if (!object) return nullptr;
    const uint32_t slot = object->SlotIndex();
    if (slot >= owned_.size()) return nullptr;
    Owned& owned = owned_[slot];
    // Slots are reused, so the generation must match too: a record made at generation 1 does not
    // answer for an object that now holds the slot at generation 2.
    if (!owned.list || owned.generation != object->SlotGeneration()) return nullptr;
    return &owned;
}

const Pool::Owned* Pool::Find(const GameObject* object) const { return const_cast<Pool*>(this)->Find(object); }

GameObject* Pool::Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation) {
    auto list = lists_.find(source.name);
    if (list == lists_.end()) list = lists_.emplace(source.name, FreeList{}).first;
    FreeList& idle = list->second;
    while (!idle.empty()) {
        std::pop_heap(idle.begin(), idle.end(), MadeLater);
        GameObject* object = idle.back().object.Get();
        idle.pop_back();
        if (!object) continue;  // destroyed by someone else: dropped
        Find(object)->idle = false;
        Transform& transform = object->transform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        object->SetActive(true);  // enabled hooks run on every take
        return object;
    }
    GameObject* object = world().Instantiate(source, position, rotation);
    if (!object) return nullptr;
    object->SetActive(true);
    const uint32_t slot = object->SlotIndex();
    if (slot >= owned_.size()) owned_.resize(size_t(slot) + 1);
    // The list's address can be stored because std::map nodes stay put when other templates are
    // added.
    owned_[slot] = {object->SlotGeneration(), made_++, &idle, false};
    return object;
}

void Pool::Despawn(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    Owned* owned = Find(object);
    if (!owned) {
        world().Destroy(object);  // never handed out by the pool
        return;
    }
    // A second return is ignored; otherwise the list would hold the object twice and two takes
    // could share it.
    if (owned->idle) return;
    owned->idle = true;
    owned->list->push_back({owned->made, Handle<GameObject>(object)});
    std::push_heap(owned->list->begin(), owned->list->end(), MadeLater);
    object->SetActive(false);  // ends its routines; field values are kept
}

int Pool::IdleCount(const Template& source) const {
    auto list = lists_.find(source.name);
    if (list == lists_.end()) return 0;
    // Entries whose object is gone stay in the list until Spawn meets them, so the list's size
    // alone would count too many.
    return int(std::count_if(list->second.begin(), list->second.end(),
                             [](const Idle& entry) { return bool(entry.object); }));
}

bool Pool::IsSpawned(const GameObject* object) const {
    const Owned* owned = Find(object);
    return owned && !owned->idle;
}

void Pool::OnSceneUnload() {
    // Both are cleared together, as the records in owned_ point at lists inside lists_.
    lists_.clear();
    owned_.clear();
}

}  // namespace engine
