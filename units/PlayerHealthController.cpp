/*
 * Turns hits into lost wall health and lets the wall heal again after a quiet spell. A hit is
 * rolled for dodge, cut by defence, offered to the armour, and only then taken from currentHealth.
 * BarChange takes a loss as a positive amount and a gain as a negative one, and both hits and
 * regeneration call it before they change currentHealth. Each hit also restarts the regeneration
 * routine when the wall has a regeneration value, so healing waits for a pause between hits.
 */
#include "units/PlayerHealthController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/Globals.h"
#include "flow/VibratoManager.h"
#include "units/BattleGate.h"
#include "units/HealthBar.h"
#include "units/Player.h"
#include "units/PlayerController.h"
#include "units/Ragdoll.h"
#include "units/Target.h"

namespace {
constexpr float kPi = 3.14159265358979f;
// The two bonuses are percents and are added before use: 20 and 5 give 0.25, so a maxHealth of 100
// becomes 125 in TotalHealthInitialize.
float TotalFactor() {
    return (Globals::maxHealthUpgradeValue + Globals::maxHealthAbility) / 100.0f;
}
}  // namespace

void PlayerHealthController::SpecificStart() {
    target = GetComponent<Target>();
    player = GetComponent<Player>();
    TotalHealthInitialize();
}

void PlayerHealthController::TotalHealthInitialize() {
    totalHealth = maxHealth * (1.0f + TotalFactor());
    currentHealth = totalHealth;
    BarChange(0.0f);
}

void PlayerHealthController::HealthInitialize() {
    // The percents apply to maxHealth alone, not to the level part: 100 points, level index 3 and
    // 20 percent give 100 + 30 + 20 = 150.
    totalHealth = maxHealth + 10.0f * float(Globals::currentLevelIndex) + maxHealth * TotalFactor();
    if (Player* hero = player.Get()) hero->HealthRatioCheck(totalHealth, totalHealth);
}

void PlayerHealthController::SpesificDamageResponse(engine::Transform* fromWhat, int impulse, float damage) {
    const int r = world().random().RangeInclusive(1, 100);
    if (alive) {
        float d = 0.0f;
        // A dodge sum of 20 is beaten by rolls 21 to 100, so 20 hits in 100 are dodged; at 0 every
        // hit lands and at 100 none does. A landed hit of 50 with 30 percent defence becomes 35.
        if (Globals::dodgeUpgradeValue + Globals::dodgeAbility < float(r))
            d = damage - damage * (Globals::defenseUpgradeValue + Globals::defenseAbility) / 100.0f;
        // A defence of 100 % or more must not turn a hit into a heal of the armour.
        d = std::max(d, 0.0f);
        if (!ArmorAbsorbs(d)) {
            // The comparison is strict, so a hit of 10 on 10 health takes the else branch and
            // kills.
            if (currentHealth - d > 0.0f) {
                BarChange(d);
                if (VibratoManager::Need("PlayerHealthController.SpesificDamageResponse")) VibratoManager::Instance->MediumVibration();
                currentHealth -= d;
            } else {
                // The bar moves only by what was left: 30 damage on 10 health lowers it by 10, not
                // below empty.
                BarChange(currentHealth);
                currentHealth = 0.0f;
                Death(fromWhat);
            }
            StartRoutine(RedFlash());
        }
    }
    // Every call restarts it, also on a fallen wall: the fail closes the battle gate, so such a
    // sequence never ticks before the scene reloads.
    if (Globals::wallRegenUpgradeValue > 0.0f) RestartRegeneration();
}

void PlayerHealthController::HealthRegenSpesific(float regenAmount) {
    if (currentHealth < totalHealth) HealAgainst(totalHealth, regenAmount);
}

void PlayerHealthController::SpesificDeathResponse(engine::Transform* fromWhat) {
    // Stays zero when the source is null, destroyed or at the wall's own position; the length test
    // below prevents a division by zero.
    glm::vec3 direction(0.0f);
    if (fromWhat && !fromWhat->IsDestroyed()) {
        const glm::vec3 away = transform().position() - fromWhat->position();
        const float length = glm::length(away);
        if (length > 0.00001f) direction = away / length;
    }
    if (Ragdoll* ragdoll = _ragdollToggle.Get()) ragdoll->RagdollActivateWithForce(true, direction);
    if (_healthBar) {
        _healthBar->StopCoroutine();
        _healthBar->gameObject().SetActive(false);
    }
    StopAllRoutines();
    if (PlayerController::Need("PlayerHealthController.SpesificDeathResponse")) PlayerController::Instance->PlayerDeath();
}

void PlayerHealthController::RestartRegeneration() {
    // Only one regeneration runs: the previous sequence is ended, not merely asked to end.
    StopRoutine(regenRoutine_);
    regenRoutine_ = StartRoutine(Regeneration());
}

engine::Routine PlayerHealthController::RedFlash() {
    float c = 0.0f;
    do {
        c = std::clamp(c + 5.0f * world().deltaTime(), 0.0f, 1.0f);
        if (wallSprite) {
            const float k = std::clamp(5.0f * std::fabs(std::sin(kPi * c)), 0.0f, 1.0f);
            wallSprite->color = glm::mix(glm::vec4(1, 1, 1, 1), glm::vec4(1, 0, 0, 1), k);
        }
        co_await engine::NextFrame{};
    } while (c < 1.0f);
}

engine::Routine PlayerHealthController::Regeneration() {
    regenActive = false;
    co_await engine::NextFrame{};
    regenActive = true;
    float waited = 0.0f;
    // A new hit replaces the whole routine, so this wait begins again from zero each time.
    while (waited < regenReactiveTime && regenActive) {
        waited += world().deltaTime();
        co_await engine::NextFrame{};
    }
    // Each round heals once and then waits regenPeriod. The pause is tested before the heal only;
    // the wait between heals has no pause test of its own.
    while (currentHealth < totalHealth && regenActive) {
        while (BattlePaused()) co_await engine::NextFrame{};
        // Read again in each round, so a raised upgrade counts from the next heal on.
        const float value = Globals::wallRegenUpgradeValue;
        // The last heal is trimmed: at 97 of 100 with a value of 5 the bar rises by 3 and health
        // is set to exactly 100. A heal that lands exactly on the total takes the normal path, and
        // the outer loop then ends by its own condition.
        if (currentHealth + value > totalHealth) {
            BarChange(currentHealth - totalHealth);
            regenActive = false;
            currentHealth = totalHealth;
            co_return;
        }
        BarChange(-value);
        currentHealth += value;
        float period = 0.0f;
        while (period < regenPeriod && regenActive) {
            period += world().deltaTime();
            co_await engine::NextFrame{};
        }
    }
}
