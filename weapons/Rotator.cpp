/*
 * Applies a turn scaled by frame time to the object and its exact opposite to each listed
 * transform still existing.
 */
#include "weapons/Rotator.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void Rotator::Update() {
    const float degrees = rotateSpeed * world().deltaTime();
    transform().Rotate({0.0f, 0.0f, degrees});
    for (const auto& entry : posListTR)
        if (engine::Transform* piece = entry.Get()) piece->Rotate({0.0f, 0.0f, -degrees});
}
