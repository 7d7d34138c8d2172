/*
 * Splits the knock in two: the pop and the soldier's impulse happen at once, while the visual's
 * recoil is returned as a routine for the caller to start.
 */
#include "board/SoldierKnock.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "flow/OpenElasticManuel.h"
#include "units/Soldier.h"

namespace {

// Lasts about 1/6 s: k follows half a sine wave, reaching 1 at c = 0.5 and 0 at both ends. The
// flag behind hitActive must outlive the routine, and is set again even if the visual disappears.
engine::Routine Recoil(engine::Handle<engine::Transform> visual, glm::vec2 d, float distance, bool* hitActive) {
    const glm::vec2 rest = visual ? glm::vec2(visual->localPosition()) : glm::vec2(0.0f);
    for (float c = 0.0f; c < 1.0f;) {
        c = engine::mathf::Clamp01(c + 6.0f * engine::DeltaTime());
        if (!visual) break;
        const float k = engine::mathf::Clamp01(std::sin(std::numbers::pi_v<float> * c));
        visual->SetLocalPosition({glm::mix(rest, rest + distance * d, k), 0.0f});
        if (c < 1.0f) co_await engine::NextFrame{};
    }
    if (visual) visual->SetLocalPosition({rest, 0.0f});
    *hitActive = true;
}

}  // namespace

engine::Routine SoldierKnock(Soldier& soldier, engine::Transform& visual, float distance, bool* hitActive) {
    if (auto* pop = visual.gameObject().GetComponent<OpenElasticManuel>()) pop->ScaleAnimation();
    *hitActive = false;
    // With the soldier at (0, 2) and the visual at (0, 0), d is (0, -1): the soldier is pushed up
    // and the visual moves down.
    const glm::vec2 d = engine::mathf::Normalized(glm::vec2(visual.position()) - glm::vec2(soldier.transform().position()));
    soldier.SoldierImpulse(-d, 1.0f);
    return Recoil(engine::Handle<engine::Transform>(&visual), d, distance, hitActive);
}
