/*
 * Moves a pickup along one of two routes that both end in Flight. With shake, Begin starts
 * Scatter, Shake and Follow side by side: Scatter moves the whole object, Shake jitters the
 * anchor, Follow drags the sprite after it, and Shake then runs Flight. Without shake, WaitThenFly
 * leads to Flight alone. Credit goes through the OnFlightStart and OnArrival hooks, and Flight
 * ends by despawning the object.
 */
#include "flow/RewardPickup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/UIManager.h"
#include "units/PlayerController.h"
#include "units/PlayerStates.h"

void RewardPickup::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

bool RewardPickup::LevelLost() {
    // The fail panel and the dead base count only while winFailActive is set; until then the
    // answer is false whatever they show.
    if (!Globals::winFailActive) return false;
    if (const UIManager* ui = UIManager::Instance)
        if (const engine::GameObject* panel = ui->failPanelGO.Get())
            if (panel->activeInHierarchy()) return true;
    const PlayerController* base = PlayerController::Instance;
    return base && base->currentBehaviour == PlayerStates::dead;
}

glm::vec3 RewardPickup::TargetPoint() const {
    return MoneyManager::UIPosToWorld(targetTR.Get(), transform().position());
}

void RewardPickup::Begin(const Style& style, bool shake, bool small) {
    style_ = style;
    if (engine::Transform* sprite = spriteTR.Get()) {
        const float scale = small ? style.smallScale : style.normalScale;
        if (scale > 0.0f) sprite->SetLocalScale(glm::vec3(scale));
    }
    if (shake) {
        // Scatter has to end before Flight, as both write the object's position: at rate 6 it
        // takes about 0.17 s of the default 1 s duration.
        StartRoutine(Scatter(small ? style.smallScatter : style.normalScatter, style.scatterSpeed));
        StartRoutine(Shake());
        StartRoutine(Follow());
    } else {
        StartRoutine(WaitThenFly(style.waitsWithoutShake));
    }
}

engine::Routine RewardPickup::Scatter(float range, float rate) {
    engine::Random& random = world().random();
    const glm::vec3 p = transform().position();
    const glm::vec3 q = p + glm::vec3(random.Range(-range, range), random.Range(-range, range), 0.0f);
    float c = 0.0f;
    do {
        c = engine::mathf::Clamp01(c + rate * world().deltaTime());
        transform().SetPosition(glm::mix(p, q, c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}

engine::Routine RewardPickup::Shake() {
    engine::Random& random = world().random();
    float elapsed = 0.0f;
    float timer = 0.0f;
    while (elapsed < duration) {
        elapsed += world().deltaTime();
        timer += world().deltaTime();
        if (timer > shakePeriod) {
            timer = 0.0f;
            if (engine::Transform* anchor = spriteFollowTR.Get())
                anchor->SetLocalPosition({random.Range(-shakeBond.x, shakeBond.x),
                                          random.Range(-shakeBond.y, shakeBond.y), 0.0f});
        }
        co_await engine::NextFrame{};
    }
    co_await Flight();
}

engine::Routine RewardPickup::Follow() {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += world().deltaTime();
        engine::Transform* sprite = spriteTR.Get();
        const engine::Transform* anchor = spriteFollowTR.Get();
        if (sprite && anchor) {
            // The clamp keeps a long frame from overshooting: at _speed 10, a frame of 0.2 s gives
            // 2, which is held to 1 and lands on the anchor.
            const float step = std::clamp(world().deltaTime() * _speed, 0.0f, 1.0f);
            sprite->SetPosition(glm::mix(sprite->position(), anchor->position(), step));
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine RewardPickup::WaitThenFly(bool wait) {
    if (wait) co_await engine::WaitForSeconds(kStillWait);
    co_await Flight();
}

engine::Routine RewardPickup::Flight() {
    OnFlightStart();
    const glm::vec3 start = transform().position();
    const float topSpeed = world().random().Range(kTopSpeedMin, kTopSpeedMax);
    const engine::Transform* sprite = spriteTR.Get();
    const glm::vec3 startScale = sprite ? sprite->localScale() : glm::vec3(1.0f);
    float c = 0.0f;
    float s = 1.0f;
    while (c < 1.0f) {
        c += kFlightRate * s * world().deltaTime();
        // Speed grows with progress from 1 to topSpeed; a flight takes roughly 0.9 s at top speed
        // 2 and 0.4 s at 8.
        s = 1.0f + (topSpeed - 1.0f) * engine::mathf::Clamp01(c);
        const glm::vec3 target = TargetPoint();
        const float t = engine::mathf::Clamp01(c);
        const glm::vec3 along = start + (target - start) * (t * t);
        // Y moves linearly while x and z use the square of t, which bends the path: at t = 0.5 the
        // pickup has covered half the height but a quarter of the rest.
        transform().SetPosition({along.x, start.y + (target.y - start.y) * t, along.z});
        if (style_.flightScale > 0.0f)
            if (engine::Transform* scaled = spriteTR.Get())
                scaled->SetLocalScale(glm::mix(startScale, glm::vec3(style_.flightScale), t));
        co_await engine::NextFrame{};
    }
    // The target may have moved during the last awaited frame, so it is read once more before
    // arrival.
    transform().SetPosition(TargetPoint());
    OnArrival();
    Despawn();
}
