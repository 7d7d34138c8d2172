/*
 * Drives a HUD icon with routines that share its transform, its recorded rest pose and the
 * entering_ flag. Enabling starts Entry, which flies the icon in and records the pose at the end.
 * A trigger starts Fill, which feeds the images and then, unless an entry is under way, runs the
 * hop and the pulse side by side; one writes position and the other scale, so they do not collide.
 */
#include "weapons/WeaponCooldown.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "weapons/WeaponCooldownManager.h"

namespace {
constexpr float kEntryApproachRate = 4.0f;  // fraction of the way per second in the first glide
constexpr float kEntryPhaseSeconds = 1.0f;  // length of each of the two glides
}  // namespace

void WeaponCooldown::OnCreate() {
    if (const engine::Transform* icon = itemIconTR.Get()) {
        firstPosition = icon->localPosition();
        firstScale = icon->localScale();
    }
}

void WeaponCooldown::OnEnable() { StartRoutine(Entry()); }

void WeaponCooldown::SetFill(float amount) {
    fill_ = amount;
    for (const auto& entry : cooldownImageList)
        if (engine::Image* image = entry.Get()) image->fillAmount = amount;
}

void WeaponCooldown::CooldownTrigger(float cooldownTime) { StartRoutine(Fill(cooldownTime)); }

engine::Routine WeaponCooldown::Fill(float cooldownTime) {
    // 1 / T with T = 0 is infinite, and infinity times a zero frame time is NaN: no time to fill
    // means full at once.
    const bool atOnce = !(cooldownTime > 0.0f);
    const float speed = atOnce ? 0.0f : 1.0f / cooldownTime;
    float counter = 0.0f;
    while (counter < 1.0f) {
        // A cooldown of 2 s at 0.1 s a frame adds 0.05 each time. The counter may pass 1 on the
        // last frame, so the images get a clamped value.
        counter = atOnce ? 1.0f : counter + speed * world().deltaTime();
        SetFill(engine::mathf::Clamp01(counter));
        co_await engine::NextFrame{};
    }
    if (entering_) co_return;
    OpenScale(firstPos, lastPos, duration, engine::Ease::OutElastic);
    StartRoutine(Pulse());
}

engine::TweenHandle WeaponCooldown::OpenScale(float value, float lastValue, float hopDuration, engine::Ease ease) {
    return engine::TweenFloat(this, value, lastValue, hopDuration, ease, [this](float height) {
        if (engine::Transform* icon = itemIconTR.Get()) icon->SetLocalPosition(firstPosition + glm::vec3(0.0f, height, 0.0f));
    });
}

engine::Routine WeaponCooldown::Pulse() {
    // Without a positive rate the pulse would never end.
    if (!(scaleSpeed > 0.0f)) co_return;
    float counter = 0.0f;
    while (counter < 1.0f) {
        counter += scaleSpeed * world().deltaTime();
        // With scaleFactor 1.2 the icon is 1.2 times its rest size at counter 0.5. Scaling from
        // firstScale, not from the current scale, keeps the frames from compounding.
        if (engine::Transform* icon = itemIconTR.Get())
            icon->SetLocalScale(firstScale * (1.0f + (scaleFactor - 1.0f) * std::abs(std::sin(engine::mathf::kPi * counter))));
        co_await engine::NextFrame{};
    }
}

engine::Routine WeaponCooldown::Entry() {
    engine::Transform* icon = itemIconTR.Get();
    if (!icon) co_return;
    entering_ = true;
    if (const WeaponCooldownManager* panel = WeaponCooldownManager::Instance)
        if (engine::Transform* flyIn = panel->itemIconFirstPosTR.Get()) {
            icon->SetParent(flyIn, true);
            icon->SetLocalPosition(glm::vec3(0.0f));
        }
    co_await engine::NextFrame{};
    // The icon may be destroyed while the routine is suspended, so the handle is read again after
    // a wait instead of keeping the old pointer.
    if (!(icon = itemIconTR.Get())) co_return;
    icon->SetParent(&transform(), true);
    const WeaponCooldownManager* panel = WeaponCooldownManager::Instance;
    const int index = panel ? panel->IndexOf(this) : -1;
    // The third icon, index 2, waits 0.4 + 0.2 = 0.6 s; one that is not listed has index -1 and
    // waits 0.3 s.
    co_await engine::WaitForSeconds(kEntryWaitSeconds + kEntryStaggerSeconds * float(index));
    float counter = 0.0f;
    while (counter < kEntryPhaseSeconds) {
        const float dt = world().deltaTime();
        counter += dt;
        if (engine::Transform* moving = itemIconTR.Get())
            moving->SetLocalPosition(glm::mix(moving->localPosition(), glm::vec3(0.0f), engine::mathf::Clamp01(kEntryApproachRate * dt)));
        co_await engine::NextFrame{};
    }
    // The second glide mixes from this fixed point, so it ends exactly at zero. Its counter serves
    // directly as the mix weight because the phase lasts 1 s.
    const glm::vec3 reached = itemIconTR ? itemIconTR->localPosition() : glm::vec3(0.0f);
    counter = 0.0f;
    while (counter < kEntryPhaseSeconds) {
        counter += world().deltaTime();
        if (engine::Transform* moving = itemIconTR.Get())
            moving->SetLocalPosition(glm::mix(reached, glm::vec3(0.0f), engine::mathf::Clamp01(counter)));
        co_await engine::NextFrame{};
    }
    if (const engine::Transform* rest = itemIconTR.Get()) {
        // The pose is recorded before entering_ is cleared, so a later hop or pulse starts from
        // the settled icon.
        firstPosition = rest->localPosition();
        firstScale = rest->localScale();
    }
    entering_ = false;
}
