/*
 * Computes a shadow position from the parent's position and a cached light direction. ReadLight
 * must fill that direction before Place uses it, otherwise the shadow sits directly at the
 * parent's x and y. LateUpdate repeats Place while tracking is on, using the direction last read.
 */
#include "weapons/ShadowPosSetter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/CameraManager.h"

void ShadowPosSetter::OnEnable() { firstSize = transform().localScale(); }

void ShadowPosSetter::ReadLight() {
    directionLightTR = CameraManager::Instance ? CameraManager::Instance->directionLightTR.Get() : nullptr;
    const engine::Transform* light = directionLightTR.Get();
    directionLightDir = light ? engine::mathf::Normalized(light->forward()) : glm::vec3(0.0f);
}

void ShadowPosSetter::Place() {
    const engine::Transform* parent = parentTR.Get();
    if (!parent) return;
    const glm::vec3 at = parent->position();
    // A parent at z = -1 over ground at 0 gives 0.95; a light direction with x = 0.5 then shifts
    // the shadow by -0.95 in x.
    z_Factor = std::abs(at.z - z_Offset) - 0.05f;
    transform().SetPosition({at.x - 2.0f * directionLightDir.x * z_Factor, at.y + 2.0f * directionLightDir.y * z_Factor,
                             z_Offset});
}

void ShadowPosSetter::FirstPosCalculate() {
    ReadLight();
    if (engine::ShapeRenderer* sprite = shadowSprite.Get()) sprite->SetEnabled(true);
    Place();
    if (engine::Transform* parent = parentTR.Get()) transform().SetParent(parent, true);
}

void ShadowPosSetter::EnableDelay() { StartRoutine(Delay()); }

engine::Routine ShadowPosSetter::Delay() {
    co_await engine::WaitForSeconds(kEnableDelaySeconds);
    ReadLight();
    if (engine::ShapeRenderer* sprite = shadowSprite.Get()) sprite->SetEnabled(true);
}

void ShadowPosSetter::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

void ShadowPosSetter::LateUpdate() {
    // Tested before the parent, so a shadow that is not tracking does not despawn itself here when
    // its parent is gone.
    if (!shadowPosCalculateActive) return;
    if (!parentTR) {
        Despawn();
        return;
    }
    Place();
}
