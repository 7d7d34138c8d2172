/*
 * Turns each health change into slider, fill colour and number writes, either through a routine of
 * its own or at once when the object is inactive. Routines that overlap share the animation
 * counters and one record of postponed writes. A routine consults the counters every frame to
 * decide whether to write or only to record, and whatever ends the routines early must flush that
 * record first.
 */
#include "units/HealthBar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {
using engine::mathf::Clamp01;

constexpr float kPi = 3.14159265358979f;
}  // namespace

void HealthBar::Start() {
    if (currentHealthText) currentHealthText->gameObject().SetActive(healthTextActive);
    if (slider) slider->gameObject().SetActive(healthBar_Type == HealthBarType::Visible);
}

void HealthBar::HealthBarActive(float maxHelath, float currentHelth, float damage, bool damageAnimActive) {
    active = false;
    // A heal passes a negative damage, so it does not reveal a HalfVisible slider that is still
    // hidden.
    if (slider && (damage > 0.0f || healthBar_Type == HealthBarType::Visible))
        slider->gameObject().SetActive(true);
    if (gameObject().activeInHierarchy()) {
        StartRoutine(HealthAnimation(maxHelath, currentHelth, damage, damageAnimActive));
        return;
    }
    // A hidden bar has no animation to play, but it must show the right health when it appears
    // (the wall's bar is hidden while its health is set for the run).
    const float target = currentHelth - damage;
    ShowTarget(maxHelath, target);
    if (sliderImage) sliderImage->color = FillColor(maxHelath != 0.0f ? target / maxHelath : 0.0f);
}

// The flush comes before the stop, since the routine that would have made the later write is about
// to end.
void HealthBar::StopCoroutine() {
    FlushSkipped();
    StopAllRoutines();
}

void HealthBar::OnDisable() { FlushSkipped(); }  // hiding stops the animations

glm::vec4 HealthBar::FillColor(float f) const {
    // The two halves meet at the middle colour at 0.5: 0.75 is an even mix of middle and maximum,
    // 0.25 an even mix of minimum and middle.
    if (f > 0.5f) return glm::mix(middleHealthColor, maxHealthColor, Clamp01((f - 0.5f) * 2.0f));
    return glm::mix(minHealthColor, middleHealthColor, Clamp01(f * 2.0f));
}

void HealthBar::ShowNumber(float value, const glm::vec4* color) {
    if (!healthTextActive || !currentHealthText) return;
    // Written only when it reads otherwise: an animation often shows one number for several frames.
    char digits[24];
    // Rounding up keeps a unit with 0.2 health at "1", so "0" appears only when nothing is left.
    // to_chars adds no terminator, hence the view with an explicit length.
    const char* end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(std::ceil(value))).ptr;
    const std::string_view number(digits, size_t(end - digits));
    if (currentHealthText->text != number) currentHealthText->text.assign(number);
    if (color) currentHealthText->color = *color;
}

uint32_t HealthBar::BeginAnimation() {
    const uint64_t frame = world().time().frameCount;
    // Only the first start in a frame moves settled_. If 1 and 2 began earlier and 3 and 4 begin
    // now, settled_ stays 2 for this frame.
    if (latestFrame_ != frame) {
        settled_ = animations_;
        latestFrame_ = frame;
    }
    return ++animations_;
}

bool HealthBar::Overwritten(uint32_t number) const {
    // In the frame of the newest start only animations up to settled_ count as later writers; from
    // the next frame on all do. With 1 and 2 old and 3 and 4 new, number 2 still writes in this
    // frame and is overwritten from the next.
    const uint32_t newest = latestFrame_ < world().time().frameCount ? animations_ : settled_;
    return newest > number;
}

void HealthBar::FlushSkipped() {
    if (skipped_.number) ShowNumber(skipped_.numberValue, nullptr);
    if (skipped_.slider && slider) slider->SetValue(skipped_.sliderValue);
    if (skipped_.fill && sliderImage) sliderImage->color = FillColor(skipped_.fillValue);
    skipped_ = SkippedWrites{};
}

engine::Routine HealthBar::HealthAnimation(float maxHealth, float currentHealth, float damage, bool damageAnim) {
    const uint32_t number = BeginAnimation();
    float shown = currentHealth;
    const float target = currentHealth - damage;
    float c = 0.0f;
    const float speed = 5.0f;
    for (;;) {
        const float dt = world().deltaTime();
        c = Clamp01(c + speed * dt);
        // Each frame closes a share of the remaining gap: from 100 toward 80 at dt = 0.02 it shows
        // 96, then 92.8. About two points of the gap are left when c reaches 1, which is why the
        // end state is written separately.
        shown += (target - shown) * Clamp01(10.0f * dt);
        const float f = maxHealth != 0.0f ? shown / maxHealth : 0.0f;
        // A tinted animation never leaves its writes out, because an untinted newer one does not
        // write the number's colour.
        if (!damageAnim && Overwritten(number)) {
            // Number, slider and fill are all written again later in this frame.
            skipped_ = {true, true, true, f, f, shown};
        } else {
            if (damageAnim) {
                // The factor 5 with the clamp makes the number fully red for most of the run; at c
                // = 1 the sine is back at zero and the tint at white.
                const glm::vec4 tint = glm::mix(glm::vec4(1, 1, 1, 1), glm::vec4(1, 0, 0, 1),
                                                Clamp01(5.0f * std::fabs(std::sin(kPi * c))));
                ShowNumber(shown, &tint);
            } else {
                ShowNumber(shown, nullptr);
            }
            if (slider) slider->SetValue(f);
            if (sliderImage) sliderImage->color = FillColor(f);
            skipped_ = SkippedWrites{};  // every field written after them
        }
        co_await engine::NextFrame{};
        if (c >= 1.0f) break;
    }
    // The end state replaces the recorded slider and number but leaves a recorded fill alone, just
    // as a direct end state does.
    if (Overwritten(number)) {
        skipped_.slider = skipped_.number = true;
        skipped_.sliderValue = maxHealth != 0.0f ? target / maxHealth : 0.0f;
        skipped_.numberValue = target;
        co_return;
    }
    // The flush must come before the target is shown, or the older recorded values would replace
    // it.
    FlushSkipped();  // the end state leaves the fill as an earlier write made it
    ShowTarget(maxHealth, target);
}

void HealthBar::ShowTarget(float maxHealth, float target) {
    if (slider) slider->SetValue(maxHealth != 0.0f ? target / maxHealth : 0.0f);
    ShowNumber(target, nullptr);
}
