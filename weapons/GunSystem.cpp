#include "weapons/GunSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/GameEventSystem.h"
#include "flow/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/GameObject.h"
#include "units/AIHealthController.h"
#include "units/Enemy.h"

float GunSystem::AttackInterval() const {
    // The cooldown over 1 + the percents, which is 1 / (r + r x percents / 100) with r the base
    // rate, written so that a cooldown of 0 gives an interval of 0 (the rate form gives NaN).
    const float percents = Globals::attackSpeedUpgradeValue + Globals::attackSpeedAbility;
    return attackCooldown * Globals::attackCooldownFactor / (1.0f + percents / 100.0f);
}

bool GunSystem::LaunchPoint(glm::vec3* at) {
    if (const engine::Transform* launch = projectileSpawnPosTR.Get()) {
        *at = launch->position();
        return true;
    }
    if (!missingLaunchLogged_) engine::Log::Error("gun '", gameObject().name(), "' has no launch point; it cannot fire");
    missingLaunchLogged_ = true;
    return false;
}

void GunSystem::TimerAction::operator()() const {
    GunSystem* self = gun.Get();
    // Each copy of the step runs in turn; a step that empties OnUpdate ends the rest.
    for (int i = 0; self && i < self->timerSteps_ && self->OnUpdate; ++i) self->Attacking();
}

void GunSystem::Attacking() {
    if (Globals::battleGateOpen()) attackCooldowmTimer += world().deltaTime();
    const float interval = AttackInterval();
    if (attackCooldowmTimer > interval) {
        attackCooldowmTimer = 0.0f;
        glm::vec3 launch;
        if (LaunchPoint(&launch)) AttackSpesific(interval, launch);
    }
}

void GunSystem::GunStart() {
    attackCooldowmTimer = 0.0f;
    // The step names the gun by handle, so a copy of this action never drives a gun that is gone.
    if (OnUpdate.target<TimerAction>()) {
        ++timerSteps_;
    } else {
        timerSteps_ = 1;
        TimerAction step{engine::Handle<GunSystem>(this)};
        if (OnUpdate)
            OnUpdate = [previous = std::move(OnUpdate), step] {
                previous();
                step();
            };
        else
            OnUpdate = step;
    }
    if (strongestWeapon)
        if (engine::GameObject* held = strongWeaponProjectileGO.Get()) held->SetActive(true);
}

void GunSystem::GunStop() { OnUpdate = nullptr; }

void GunSystem::ManuelAttack() {
    glm::vec3 launch;
    if (LaunchPoint(&launch)) AttackSpesific(0.0f, launch);
}

void GunSystem::RegisterGun() {
    GameEventSystem::GunStart.Add(this, &GunSystem::GunStart);
    GameEventSystem::GunStop.Add(this, &GunSystem::GunStop);
}

void GunSystem::RemoveGun() {
    GameEventSystem::GunStart.Remove(this, &GunSystem::GunStart);
    GameEventSystem::GunStop.Remove(this, &GunSystem::GunStop);
}

void GunSystem::AfterDestroy() { RemoveGun(); }

void GunSystem::Update() {
    // A step may replace OnUpdate while it runs, so a copy of it is what runs. The timer step
    // alone, the usual content, is copied as itself rather than through a new std::function.
    if (const TimerAction* timer = OnUpdate.target<TimerAction>()) {
        const TimerAction step = *timer;
        step();
        return;
    }
    if (!OnUpdate) return;
    const std::function<void()> step = OnUpdate;
    step();
}

void GunSystem::OverkillGuard(engine::Transform* target, float dealt) {
    if (!target) return;
    Enemy* enemy = target->gameObject().GetComponent<Enemy>();
    const AIHealthController* health = target->gameObject().GetComponent<AIHealthController>();
    if (enemy && health && dealt > health->currentHealth) enemy->isTargetable = false;
}

void GunSystem::TurnToTargetRotation(engine::Transform* targetTr) {
    engine::Transform* base = gunBaseTR.Get();
    if (!targetTr || !base) return;
    const glm::vec3 t = targetTr->position();
    const glm::vec3 b = base->position();
    const float angle = engine::mathf::Atan2Deg(t.x - b.x, t.y + 5.0f - b.y) * 0.5f;
    const glm::vec3 now = base->eulerAngles();
    StartRoutine(TurnBase(base->rotation(), engine::EulerToQuat({now.x, angle, now.z})));
}

engine::Routine GunSystem::TurnBase(glm::quat from, glm::quat to) {
    constexpr float kTurnRate = 8.0f;  // 1/s: the base turns in 1/8 s
    float c = 0.0f;
    do {
        c += kTurnRate * world().deltaTime();
        if (engine::Transform* base = gunBaseTR.Get()) base->SetRotation(glm::slerp(from, to, engine::mathf::Clamp01(c)));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}
