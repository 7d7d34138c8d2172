#include "engine/core/Pool.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Pool& Pool::Get() { return World::Get().GetSystem<Pool>(); }

GameObject* Pool::Spawn(const Template& source, const glm::vec3& position, const glm::quat& rotation) {
    for (Instance& instance : instances_) {
        if (!instance.idle || instance.templateName != source.name) continue;
        GameObject* object = instance.object.Get();
        if (!object) continue;
        instance.idle = false;
        Transform& transform = object->transform();
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        object->SetActive(true);  // enabled hooks run on every take
        return object;
    }
    GameObject* object = world().Instantiate(source, position, rotation);
    if (!object) return nullptr;
    object->SetActive(true);
    instances_.push_back({Handle<GameObject>(object), source.name, false});
    return object;
}

void Pool::Despawn(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    for (Instance& instance : instances_) {
        if (instance.object.Get() != object) continue;
        if (!instance.idle) {
            instance.idle = true;
            object->SetActive(false);  // ends its routines; field values are kept
        }
        return;
    }
    world().Destroy(object);  // never handed out by the pool
}

int Pool::IdleCount(const Template& source) const {
    return int(std::count_if(instances_.begin(), instances_.end(), [&](const Instance& instance) {
        return instance.idle && instance.templateName == source.name && instance.object;
    }));
}

bool Pool::IsSpawned(const GameObject* object) const {
    for (const Instance& instance : instances_)
        if (instance.object.Get() == object) return !instance.idle;
    return false;
}

void Pool::OnSceneUnload() { instances_.clear(); }

}  // namespace engine
