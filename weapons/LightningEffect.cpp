#include "weapons/LightningEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"

void LightningEffect::EffectActive(engine::Transform* targetPoint) {
    // A bolt with nothing to aim at would stay on the field for good: it goes back at once.
    if (!targetPoint) {
        Despawn();
        return;
    }
    const glm::vec3 own = transform().position();
    const glm::vec3 target = targetPoint->position();
    const glm::vec3 d = engine::mathf::Normalized(target - own);
    transform().SetRotation(engine::mathf::LookRotation({d.x, d.y, 0.0f}));
    glm::vec3 scale = transform().localScale();
    scale.x = 0.5f * glm::distance(own, target + glm::vec3(0.0f, 0.0f, -0.5f));
    transform().SetLocalScale(scale);
    StartRoutine(Show());
}

void LightningEffect::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

engine::Routine LightningEffect::Show() {
    co_await engine::WaitForSeconds(kShowSeconds);
    Despawn();
}
