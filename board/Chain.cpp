/*
 * Re-aims and re-stretches the chain picture from the current world positions each physics step,
 * keeping no state between steps.
 */
#include "board/Chain.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"

void Chain::FixedUpdate() {
    engine::Transform* chain = indicator.Get();
    const engine::Transform* target = targetPos.Get();
    if (!chain || !target) return;
    const glm::vec3 from = chain->position();
    const glm::vec3 to = target->position();
    float pitch = engine::QuatToEuler(engine::mathf::LookRotation(to - from)).x;
    // The double fmod brings the pitch into 0 to 360, so -30 becomes 330.
    pitch = std::fmod(std::fmod(pitch, 360.0f) + 360.0f, 360.0f);
    // A level target has pitch 0: to the right z is 90, to the left -90.
    const float z = from.x < to.x ? 90.0f - pitch : pitch - 90.0f;
    chain->SetRotation(engine::EulerToQuat({0.0f, 0.0f, z}));
    const float d = glm::distance(from, to);
    const glm::vec3 scale = chain->localScale();
    chain->SetLocalScale({scale.x, d, scale.z});
    if (engine::ShapeRenderer* links = indicatorMesh.Get()) links->material.tiling = {3.0f, 2.0f * d};
}
