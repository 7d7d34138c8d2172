#pragma once
// The landing of a pickup spawner's product, on top of its collectable base: sent to a spawn
// point, it slides there in a quarter second (to within 0.05 of the point in x and y, so products
// sent to one point do not stack exactly), pops elastically, starts bobbing and only then becomes
// touchable. The pop and the bob sit on the product's picture, a child, so they do not move the
// product itself.

#include <glm/glm.hpp>

#include "board/SpawnPos.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "flow/ElasticManuel.h"
#include "flow/UpDownAnimManuel.h"

template <class Base>
class LandingPickup : public Base {
public:
    /// Half-range of the random offset from the spawn point, world units.
    static constexpr float kLandingSpread = 0.05f;
    /// Slide speed, counter per second (a quarter second).
    static constexpr float kSlideSpeed = 4.0f;

    engine::Handle<engine::Collider2D> _collider;          ///< off until the product has landed
    engine::Handle<ElasticManuel> _elasticManuel;          ///< the landing pop
    engine::Handle<UpDownAnimManuel> _upDownAnimManuel;    ///< the bobbing after it

    /// Starts the landing slide to `targetSpawnPos`.
    void MovePos(SpawnPos* targetSpawnPos) {
        if (!targetSpawnPos) return;
        if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(false);
        engine::Random& random = this->world().random();
        const glm::vec2 end = glm::vec2(targetSpawnPos->transform().position()) +
                              glm::vec2(random.Range(-kLandingSpread, kLandingSpread),
                                        random.Range(-kLandingSpread, kLandingSpread));
        this->StartRoutine(Slide(glm::vec2(this->transform().position()), end));
    }

private:
    engine::Routine Slide(glm::vec2 start, glm::vec2 end) {
        float c = 0.0f;
        do {
            c = engine::mathf::Clamp01(c + kSlideSpeed * this->world().deltaTime());
            this->transform().SetPosition(glm::vec3(glm::mix(start, end, c), 0.0f));
            co_await engine::NextFrame{};
        } while (c < 1.0f);
        if (ElasticManuel* pop = _elasticManuel.Get()) pop->ScaleAnimation();
        if (UpDownAnimManuel* bob = _upDownAnimManuel.Get()) bob->AnimationStart();
        if (engine::Collider2D* collider = _collider.Get()) collider->SetEnabled(true);
    }
};
