#include "flow/OpenElasticManuel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

void OpenElasticManuel::OnEnable() { ScaleAnimation(); }

void OpenElasticManuel::ScaleAnimation2_Manuel(float _firstSize1, float _lastSize1, float _duration1,
                                               float _firstSize2, float _lastSize2, float _duration2,
                                               float slotNo) {
    // The object hides at once; the stagger is counted in frames of the calling frame's length,
    // so cells given increasing slot numbers pop one frame apart.
    transform().SetLocalScale(glm::vec3(0.0f));
    const float wait = slotNo * world().deltaTime();
    StartRoutine(TwoStagePop(wait, _firstSize1, _lastSize1, _duration1, _firstSize2, _lastSize2, _duration2));
}

engine::Routine OpenElasticManuel::TwoStagePop(float wait, float firstSize1, float lastSize1, float duration1,
                                               float firstSize2, float lastSize2, float duration2) {
    co_await engine::WaitForSeconds(wait);
    OpenScale(firstSize1, lastSize1, duration1, engine::Ease::InFlash);
    co_await engine::WaitForSeconds(duration1);
    OpenScale(firstSize2, lastSize2, duration2, engine::Ease::OutElastic);
}
