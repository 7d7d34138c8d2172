#include "weapons/DestroyerBoundary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider3D.h"

void DestroyerBoundary::OnTriggerEnter(engine::Collider3D& other) {
    // The collider may sit on a child of the pooled object: the nearest pooled ancestor goes back.
    engine::Pool& pool = engine::Pool::Get();
    for (engine::Transform* at = &other.transform(); at; at = at->parent())
        if (pool.IsSpawned(&at->gameObject())) {
            pool.Despawn(&at->gameObject());
            return;
        }
}
