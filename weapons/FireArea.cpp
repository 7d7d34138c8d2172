/*
 * Grows a patch of fire to full size, opens a series of short damage windows, shrinks it and
 * returns it to the pool. The routine and the trigger callback share one flag: contacts burn only
 * while the routine holds it true.
 */
#include "weapons/FireArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics2d/Collider2D.h"
#include "flow/Globals.h"
#include "units/IDamageable.h"
#include "weapons/BulletSpawnManager.h"

void FireArea::FireStart() {
    damageActive = true;
    StartRoutine(Fire());
}

void FireArea::Despawn() { engine::Pool::Get().Despawn(&gameObject()); }

engine::Routine FireArea::Fire() {
    damageActive = false;
    float c = 0.0f;
    do {
        // Clamping makes the last step land on exactly 1, which both ends the loop and sets the
        // full scale.
        c = engine::mathf::Clamp01(c + kScaleRate * world().deltaTime());
        transform().SetLocalScale(glm::vec3(c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
    for (int window = 0; window < kWindows; ++window) {
        damageActive = true;
        // The window stays open until the routine resumes on the next frame, then the gap passes
        // with damage off.
        co_await engine::NextFrame{};
        damageActive = false;
        co_await engine::WaitForSeconds(kWindowGap);
    }
    c = 0.0f;
    do {
        c = engine::mathf::Clamp01(c + kScaleRate * world().deltaTime());
        transform().SetLocalScale(glm::vec3(1.0f - c));
        co_await engine::NextFrame{};
    } while (c < 1.0f);
    Despawn();
}

void FireArea::OnTriggerStay2D(engine::Collider2D& other) {
    if (!damageActive) return;
    IDamageable* damageable = DamageableOf(other.gameObject());
    if (!damageable) return;
    // The global value is a percentage bonus: damage 20 with a value of 50 burns for 30. The full
    // amount is dealt, while the number shown drops the fraction, so 12.5 appears as 12.
    const float burn = _damage + Globals::fireBallValue * _damage / 100.0f;
    damageable->GetDamage(burn, &transform(), 0, 0);
    if (BulletSpawnManager* spawner = BulletSpawnManager::Instance)
        spawner->DamagePointSpawn(other.transform().position(), int(std::trunc(burn)), true, false);
}
